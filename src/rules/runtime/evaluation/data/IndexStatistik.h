#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/runtime/evaluation/index/Kombination.h"

namespace vaduravozu_22_0 {

/// For each Usb of a form, the running numbers of its instances.
using InstanzenJeUsb = std::map<int, std::set<int>>;

/// The largest indices and the form instances among the values of a run.
class IndexStatistik {
public:
    /// For the fields of a rule set with `anzahlFelder` fields.
    explicit IndexStatistik(std::size_t anzahlFelder) : zuletztJeFeld_(anzahlFelder) {}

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
    /// A form instance.
    struct Instanz {
        int usb;
        int lfdNr;

        bool operator==(const Instanz& other) const = default;
    };

    void addInstanz(const FeldInfo& feld, const Instanz& instanz);

    int maxZeile_ = 0;
    int maxUsb_ = 0;
    Kombination maxIndizes_;
    bool usbVorhanden_ = false;
    std::map<std::string_view, InstanzenJeUsb> vordruckInstanzen_;
    /// By field number, the instance that the field's last value was on: the values of a field nearly always
    /// lie on one instance, which then needs no lookup of its form.
    std::vector<std::optional<Instanz>> zuletztJeFeld_;
};

}  // namespace vaduravozu_22_0
