#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {

/// The index prefixes that occur in the data. A prefix is a Usb followed by the first indices of a field.
class IndexEbenen {
public:
    /// Records every prefix of the field, from its Usb alone to all its indices.
    void add(const IIdentifier& feld);
    /// False for the empty prefix.
    bool enthaelt(std::span<const int> prefix) const;

private:
    /// The prefixes form a tree. This maps a node and an index to the number of the child node.
    std::unordered_map<std::uint64_t, std::uint32_t> kinder_;
};

}  // namespace vaduravozu_22_0
