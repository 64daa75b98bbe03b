#pragma once

#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>

#include "pomu2/data/POMUIdentifier.h"

namespace tarvik::pomu2 {

class FeldPosition;

/// The identifiers of a block's values, each made when it is first asked for and kept as long as the block,
/// so that a reference to one names the same field however the iterator that gave it moves on.
class IdentifierAblage {
public:
    /// The identifier of the entry at `position` in the column `name`, whose text is `wert`. `wert` must be
    /// the text that the block stores, since its address, which never changes, names the entry.
    const POMUIdentifier& get(const std::string& wert, std::string_view name, const FeldPosition& position);

private:
    /// Nothing is removed before the whole goes, so the entries need not be freed one by one.
    std::pmr::monotonic_buffer_resource speicher_;
    std::pmr::unordered_map<const std::string*, POMUIdentifier> identifier_{&speicher_};
};

}  // namespace tarvik::pomu2
