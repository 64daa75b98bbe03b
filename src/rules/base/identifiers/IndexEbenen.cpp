/*
 * Stores index prefixes as a tree in a single hash map, so that a lookup takes one step for each
 * prefix element.
 */
#include "rules/base/identifiers/IndexEbenen.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::uint32_t WURZEL = 0;

// The node fills the upper 32 bits. The cast to unsigned keeps a negative index from spilling into
// them.
std::uint64_t kante(std::uint32_t knoten, int index) {
    return std::uint64_t{knoten} << 32 | static_cast<std::uint32_t>(index);
}

}  // namespace

void IndexEbenen::add(const IIdentifier& feld) {
    const auto kind = [this](std::uint32_t knoten, int index) {
        // Used only if the edge is new. Numbers start at 1, so no child gets the root's 0.
        const auto neuerKnoten = static_cast<std::uint32_t>(kinder_.size() + 1);
        return kinder_.try_emplace(kante(knoten, index), neuerKnoten).first->second;
    };
    std::uint32_t knoten = kind(WURZEL, feld.getUsb());
    for (const int index : feld.getIndices()) {
        knoten = kind(knoten, index);
    }
}

bool IndexEbenen::enthaelt(std::span<const int> prefix) const {
    std::uint32_t knoten = WURZEL;
    for (const int index : prefix) {
        const auto kind = kinder_.find(kante(knoten, index));
        if (kind == kinder_.end()) {
            return false;
        }
        knoten = kind->second;
    }
    return knoten != WURZEL;
}

}  // namespace vaduravozu_22_0
