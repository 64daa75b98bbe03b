/*
 * Finds a text property by walking the item's properties; the answer is a view into the property
 * itself, not a copy.
 */
#include "platform/print2/data/DataItem.h"

namespace tarvik::print2 {

std::optional<std::string_view> AbstractDataItem::getStringProperty(std::string_view name) const {
    for (PropertyInfoIterator properties = createPropertyInfoIterator(); properties.hasNext();) {
        const PropertyInfo& property = properties.next();
        // On a pointer, any_cast answers null for another type instead of throwing.
        const auto* text = boost::any_cast<std::string>(&property.value);
        if (text != nullptr && property.name == name) {
            return *text;
        }
    }
    return std::nullopt;
}

}  // namespace tarvik::print2
