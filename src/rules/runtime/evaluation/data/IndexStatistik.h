#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string_view>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/runtime/evaluation/index/Kombination.h"

namespace vaduravozu_22_0 {

/// For each Usb of a form, the running numbers of its instances.
using InstanzenJeUsb = std::map<int, std::set<int>>;

/// The largest indices and the form instances among the values of a run.
class IndexStatistik {
public:
    /// Throws std::out_of_range for a combination without an index.
    void add(const FeldInfo& feld, const Kombination& kombination);

    int getMaxZeile() const { return maxZeile_; }
    int getMaxUsb() const { return maxUsb_; }
    /// Levels count from 0 and leave out the row. At least 1.
    int getMaxIndex(std::size_t ebene) const { return ebene < maxIndizes_.size() ? maxIndizes_[ebene] : 1; }
    bool isUsbVorhanden() const { return usbVorhanden_; }
    /// Null for a form without values.
    const InstanzenJeUsb* getInstanzen(std::string_view vordruck) const;

private:
    void addInstanz(const FeldInfo& feld, int usb, int lfdNr);

    int maxZeile_ = 0;
    int maxUsb_ = 0;
    Kombination maxIndizes_;
    bool usbVorhanden_ = false;
    std::map<std::string_view, InstanzenJeUsb> vordruckInstanzen_;

    /// The instance that was added last; the next value is nearly always on the same one.
    struct {
        const FeldInfo* feld = nullptr;
        int usb = 0;
        int lfdNr = 0;
    } zuletzt_;
};

}  // namespace vaduravozu_22_0
