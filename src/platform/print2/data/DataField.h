#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/print2/data/DataItem.h"

namespace tarvik::print2 {

/// One value of the block, with what the form and the template say about its field.
struct FieldRecord {
    /// The field's name or path.
    std::string kennung;
    std::string wert;
    /// Empty for none.
    std::string sachbereich;
    /// Empty for none.
    std::string kennzahl;
    /// The row, for a field that is printed row by row.
    std::optional<int> mzi;
    std::optional<int> untersachbereich;
    int lfdNrVordruck = 1;
    /// Selects the formatter.
    std::string feldFormatTypId;
    std::string format;
    std::string sonderdruck;
    /// -1 where the field states none.
    int nachkommastellen = -1;
    bool ersteSeiteFeld = false;
};

class TARVIK_EXPORT DataField {
public:
    explicit DataField(FieldRecord record) : record_(std::move(record)) {}
    virtual ~DataField() = default;

    const std::string& getKennung() const { return record_.kennung; }
    const std::string& getWert() const { return record_.wert; }
    const std::string& getFeldFormatTypId() const { return record_.feldFormatTypId; }
    bool hasSachbereich() const { return !record_.sachbereich.empty(); }
    const std::string& getSachbereich() const { return record_.sachbereich; }
    bool hasKennzahl() const { return !record_.kennzahl.empty(); }
    const std::string& getKennzahl() const { return record_.kennzahl; }
    bool hasMzi() const { return record_.mzi.has_value(); }
    /// 0 for none.
    int getMzi() const { return record_.mzi.value_or(0); }
    const FieldRecord& getRecord() const { return record_; }

private:
    FieldRecord record_;
};

/// The kind of field that the engine prints.
class TARVIK_EXPORT DataItemDataField final : public DataField {
public:
    /// With an item that holds the record as properties.
    explicit DataItemDataField(FieldRecord record);
    /// `item` may be null.
    DataItemDataField(FieldRecord record, std::unique_ptr<AbstractDataItem> item)
        : DataField(std::move(record)), item_(std::move(item)) {}

    bool hasUntersachbereich() const { return getRecord().untersachbereich.has_value(); }
    /// May be null.
    const AbstractDataItem* getDataItem() const { return item_.get(); }

private:
    std::unique_ptr<AbstractDataItem> item_;
};

}  // namespace tarvik::print2
