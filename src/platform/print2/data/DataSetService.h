#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/plugin2/IPrintDaten.h"
#include "platform/print2/FormatState.h"
#include "platform/print2/data/DataField.h"

namespace tarvik::print2 {

/// The print classes' way to the printed block.
class TARVIK_EXPORT DataSetServiceTarvikDataImpl : public BaseObject {
public:
    /// Its name in a FormatState.
    static constexpr std::string_view NAME = "DataSetServiceTarvikData";
    /// Null where `state` has no service of that name and kind.
    static const DataSetServiceTarvikDataImpl* of(const FormatState& state);

    /// `daten` may be null. The service finds only the fields that are added to it.
    explicit DataSetServiceTarvikDataImpl(const iface::IPrintDaten* daten) : daten_(daten) {}

    /// May be null.
    const iface::IPrintDaten* getPrintDaten() const { return daten_; }
    /// The field that is being printed, or null.
    const DataField* getCurrentDataField() const { return current_; }
    void setCurrentDataField(const DataField* field) { current_ = field; }

    /// The first value of the field with that name, which is a path's last part. Null where it has none.
    const DataField* findDataField(std::string_view feldId) const;
    /// Replaces an earlier field of the same name.
    void addDataField(std::unique_ptr<DataField> field);

private:
    const iface::IPrintDaten* daten_;
    const DataField* current_ = nullptr;
    std::map<std::string, std::unique_ptr<DataField>, std::less<>> fields_;
};

/// The last part of a field's path.
inline std::string_view fieldName(std::string_view kennung) {
    return kennung.substr(kennung.rfind('/') + 1);
}

}  // namespace tarvik::print2
