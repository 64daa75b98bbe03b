/*
 * Stores typed values by name and looks them up along a chain of maps. The getters go through
 * find, which starts at this map and moves outward, while set writes to this map alone. An outer
 * map must outlive the inner ones.
 */
#include "platform/print2/Variables.h"

#include <utility>

namespace tarvik::print2 {

const SimplyTypedMap::Value* SimplyTypedMap::find(std::string_view name) const {
    for (const SimplyTypedMap* map = this; map != nullptr; map = map->outer_) {
        // The innermost entry wins whatever its type: an int here hides an outer text.
        if (const auto entry = map->values_.find(name); entry != map->values_.end()) {
            return &entry->second;
        }
    }
    return nullptr;
}

std::optional<std::string_view> SimplyTypedMap::getStringVariable(std::string_view name) const {
    // get_if also accepts null, so a missing name ends like a wrong type.
    if (const auto* text = std::get_if<std::string>(find(name))) {
        return *text;
    }
    return std::nullopt;
}

std::optional<int> SimplyTypedMap::getIntVariable(std::string_view name) const {
    if (const auto* number = std::get_if<int>(find(name))) {
        return *number;
    }
    return std::nullopt;
}

void SimplyTypedMap::setAll(const SimplyTypedMap& other) {
    for (const auto& [name, value] : other.values_) {
        set(name, value);
    }
}

void SimplyTypedMap::set(std::string_view name, Value value) {
    values_.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace tarvik::print2
