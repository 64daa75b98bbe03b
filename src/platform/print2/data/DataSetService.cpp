/*
 * Fetches the service from a format state and files fields under the last part of their path, so
 * "a/X" and "b/X" share one entry.
 */
#include "platform/print2/data/DataSetService.h"

namespace tarvik::print2 {

const DataSetServiceTarvikDataImpl* DataSetServiceTarvikDataImpl::of(const FormatState& state) {
    return dynamic_cast<const DataSetServiceTarvikDataImpl*>(state.getService(NAME));
}

const DataField* DataSetServiceTarvikDataImpl::findDataField(std::string_view feldId) const {
    const auto entry = fields_.find(feldId);
    return entry == fields_.end() ? nullptr : entry->second.get();
}

void DataSetServiceTarvikDataImpl::addDataField(std::unique_ptr<DataField> field) {
    // Copied while `field` still owns the text that fieldName views.
    std::string name(fieldName(field->getKennung()));
    fields_.insert_or_assign(std::move(name), std::move(field));
}

}  // namespace tarvik::print2
