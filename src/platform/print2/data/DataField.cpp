/*
 * Turns a field record into named properties and gives the field a data item that holds them. The
 * properties are copies, made once at construction.
 */
#include "platform/print2/data/DataField.h"

#include "platform/print2/Names.h"

namespace tarvik::print2 {
namespace {

std::vector<PropertyInfo> propertiesOf(const FieldRecord& record) {
    using Set = DataItemSetTarvikData2;
    std::vector<PropertyInfo> properties;
    const auto add = [&](std::string_view name, const auto& value) {
        properties.push_back({std::string(name), value});
    };
    add(Set::PROPERTY_FELDKENNUNG, record.kennung);
    add(Set::PROPERTY_WERT, record.wert);
    add(Set::PROPERTY_KENNZAHL, record.kennzahl);
    // A bool would stay a bool inside the boost::any, so flags are turned into an int first: 1 for
    // an empty Kennzahl, else 0.
    add(Set::PROPERTY_KENNZAHL_IGNORIERT, static_cast<int>(record.kennzahl.empty()));
    add(Set::PROPERTY_SACHBEREICH, record.sachbereich);
    add(Set::PROPERTY_LFDNR_VORDRUCK, record.lfdNrVordruck);
    add(Set::PROPERTY_FELDFORMAT, record.feldFormatTypId);
    add(Set::PROPERTY_FORMAT, record.format);
    add(Set::PROPERTY_SONDERDRUCK, record.sonderdruck);
    add(Set::PROPERTY_ANZAHLNACHKOMMASTELLEN, record.nachkommastellen);
    add(Set::PROPERTY_ERSTE_SEITE_FELD, static_cast<int>(record.ersteSeiteFeld));
    // An absent number adds no property at all, which keeps it distinct from 0.
    if (record.mzi) {
        add(Set::PROPERTY_MZI, *record.mzi);
    }
    if (record.untersachbereich) {
        add(Set::PROPERTY_UNTERSACHBEREICH, *record.untersachbereich);
    }
    return properties;
}

}  // namespace

// The base class is built first and has taken over `record` by then, so the item must read from
// getKennung() and getRecord().
DataItemDataField::DataItemDataField(FieldRecord record)
    : DataField(std::move(record)),
      item_(std::make_unique<DataItem>(getKennung(), propertiesOf(getRecord()))) {}

}  // namespace tarvik::print2
