#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::print2 {

struct PropertyInfo {
    std::string name;
    /// The engine's own properties hold a std::string, an int or an unsigned.
    boost::any value;
};

/// Walks the properties of an item, which must outlive it.
class PropertyInfoIterator {
public:
    explicit PropertyInfoIterator(std::span<const PropertyInfo> properties) : rest_(properties) {}

    bool hasNext() const { return !rest_.empty(); }
    /// Requires hasNext().
    const PropertyInfo& next() { return std::exchange(rest_, rest_.subspan(1)).front(); }

private:
    std::span<const PropertyInfo> rest_;
};

/// All that is known of a value, by the names of DataItemSetTarvikData2.
class TARVIK_EXPORT AbstractDataItem {
public:
    virtual ~AbstractDataItem() = default;

    virtual const std::string& getId() const = 0;
    virtual PropertyInfoIterator createPropertyInfoIterator() const = 0;
    /// Nothing where the property is missing or no text.
    std::optional<std::string_view> getStringProperty(std::string_view name) const;
};

class TARVIK_EXPORT DataItem final : public AbstractDataItem {
public:
    DataItem(std::string_view id, std::vector<PropertyInfo> properties)
        : id_(id), properties_(std::move(properties)) {}

    const std::string& getId() const override { return id_; }
    PropertyInfoIterator createPropertyInfoIterator() const override {
        return PropertyInfoIterator(properties_);
    }

private:
    std::string id_;
    std::vector<PropertyInfo> properties_;
};

}  // namespace tarvik::print2
