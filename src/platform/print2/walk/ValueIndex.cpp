/*
 * Indexes the print data by form instance, field and row. values_ holds the values in the order of
 * the data, and byPlace_ points into it for the lookups. The renderer marks values as printed
 * through these pointers, and unprinted later reads the marks.
 */
#include "platform/print2/walk/ValueIndex.h"

#include <limits>

namespace tarvik::print2 {
namespace {

constexpr int NO_SUB_AREA = -2;
// Places are compared by instance, id and row, in this order, so these two bounds enclose the rows
// of one field.
constexpr int LOWEST_ROW = std::numeric_limits<int>::min();
constexpr int HIGHEST_ROW = std::numeric_limits<int>::max();

/// What is the same for all values of a field.
FieldRecord describeField(const iface::IPrintDaten& daten, const iface::IPrintIdentifier& field) {
    return {.kennung = field.getName(),
            .feldFormatTypId = daten.getFeldtyp(field),
            .format = daten.getFormat(field),
            .sonderdruck = daten.getSonderdruck(field),
            .nachkommastellen = daten.getNachkommastellen(field),
            .ersteSeiteFeld = daten.isErsteSeiteFeld(field)};
}

FormInstance instanceOf(const FieldRecord& record) {
    return {record.lfdNrVordruck, record.untersachbereich};
}

/// A path begins with "/" and the name of its form.
bool belongsTo(const FieldRecord& record, std::string_view form) {
    const std::string_view path = record.kennung;
    // "/A/b/c" belongs to "A" and not to "A/b". Without a second slash, npos - 1 is still large
    // enough for substr to take the rest, so "/A" belongs to "A" too.
    return path.starts_with('/') && path.substr(1, path.find('/', 1) - 1) == form;
}

}  // namespace

ValueIndex::ValueIndex(const iface::IPrintDaten& daten) {
    FieldRecord field;
    for (const auto iterator = daten.createIterator(); iterator->hasNext(); iterator->next()) {
        const iface::IPrintIdentifier& identifier = iterator->getIdentifier();
        // The description is fetched anew only when the name changes, which saves calls while
        // values of one field follow each other.
        if (identifier.getName() != field.kennung) {
            field = describeField(daten, identifier);
        }
        const std::vector<int>& indices = identifier.getIndices();
        // The first index is the number of the form and the last one the row: {2, 5} is row 5 of
        // form 2, and no indices mean 1 for both. byPlace_ keeps the address of the new element,
        // so values_ must be a container that does not move its elements when it grows.
        Value& value = values_.emplace_back(Value{field, indices.empty() ? 1 : indices.back()});
        FieldRecord& record = value.record;
        record.wert = iterator->getWert();
        record.kennzahl = daten.getKennzahl(identifier);
        record.lfdNrVordruck = indices.empty() ? 1 : indices.front();
        if (identifier.getUsb() != NO_SUB_AREA) {
            record.untersachbereich = identifier.getUsb();
        }
        // A second value of the same place is not found, and so stays unprinted.
        byPlace_.emplace(Place{instanceOf(record), fieldName(record.kennung), value.row}, &value);
    }
}

void ValueIndex::publish(DataSetServiceTarvikDataImpl& service) const {
    for (const auto& [place, value] : byPlace_) {
        const auto& [instance, id, row] = place;
        // The first place of an id in the index's order is published, then also the one in row 1
        // of the default instance, even if the id is already known to the service.
        if (service.findDataField(id) == nullptr || (instance == FormInstance() && row == 1)) {
            service.addDataField(std::make_unique<DataItemDataField>(value->record));
        }
    }
}

std::set<FormInstance> ValueIndex::instancesOf(std::string_view form) const {
    std::set<FormInstance> instances;
    for (const Value& value : values_) {
        if (belongsTo(value.record, form)) {
            instances.insert(instanceOf(value.record));
        }
    }
    return instances;
}

ValueIndex::Value* ValueIndex::find(const FormInstance& instance, std::string_view id, int row) const {
    const auto entry = byPlace_.find({instance, id, row});
    return entry == byPlace_.end() ? nullptr : entry->second;
}

bool ValueIndex::hasAnyRow(const FormInstance& instance, std::string_view id) const {
    // lower_bound yields the field's lowest row or, if it has none, the next place after it; the
    // comparison with the upper bound tells these apart. With rows 3 and 7 it stops at 3.
    const auto entry = byPlace_.lower_bound({instance, id, LOWEST_ROW});
    return entry != byPlace_.end() && entry->first <= Place{instance, id, HIGHEST_ROW};
}

// Rows 1 and 3 of one field and 2 and 3 of another give 1, 2, 3.
std::set<int> ValueIndex::rowsOf(const FormInstance& instance, const std::vector<std::string>& ids) const {
    std::set<int> rows;
    for (const std::string& id : ids) {
        const auto end = byPlace_.upper_bound({instance, id, HIGHEST_ROW});
        for (auto entry = byPlace_.lower_bound({instance, id, LOWEST_ROW}); entry != end; ++entry) {
            rows.insert(entry->second->row);
        }
    }
    return rows;
}

// Goes through values_ and not byPlace_, so second values of the same place are included, in the
// order of the data.
std::vector<ValueIndex::Value*> ValueIndex::unprinted(std::string_view form) {
    std::vector<Value*> rest;
    for (Value& value : values_) {
        if (!value.printed && belongsTo(value.record, form)) {
            rest.push_back(&value);
        }
    }
    return rest;
}

}  // namespace tarvik::print2
