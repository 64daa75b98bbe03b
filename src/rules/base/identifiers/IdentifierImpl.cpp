/*
 * Implements the identifier value and its matching as a pattern. Both matching methods share one
 * comparison and differ only in the callback that may still accept a level whose indices differ.
 * Equality and order look at the same three members, which sets and maps keyed by identifiers rely
 * on.
 */
#include "rules/base/identifiers/IdentifierImpl.h"

#include <stdexcept>
#include <utility>

#include "rules/base/IMetaDataValidierung.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {
namespace {

/// `toleriert` gets the last word on each level whose indices do not match.
template <typename Toleriert>
bool passt(const IdentifierImpl& muster, const IIdentifier& feld, Toleriert toleriert) {
    const std::vector<int>& soll = muster.getIndices();
    const std::vector<int>& ist = feld.getIndices();
    // With equal sizes ensured here, the loop and the callbacks can use one level number for both
    // index lists.
    if (muster.getName() != feld.getName() || soll.size() != ist.size()
        || (muster.getUsb() != BELIEBIG && muster.getUsb() != feld.getUsb())) {
        return false;
    }
    for (std::size_t ebene = 0; ebene < soll.size(); ++ebene) {
        // BELIEBIG is a wildcard on the pattern's side only. The pattern [1, BELIEBIG] matches [1,
        // 7], but [1, 7] does not match [1, BELIEBIG] unless the callback allows it.
        if (soll[ebene] != BELIEBIG && soll[ebene] != ist[ebene] && !toleriert(ebene)) {
            return false;
        }
    }
    return true;
}

}  // namespace

IdentifierImpl::IdentifierImpl(std::string name, std::vector<int> indices, int usb)
    : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}

// The braces make a list of the two values. Parentheses would make index1 copies of index2.
IdentifierImpl::IdentifierImpl(std::string name, int index1, int index2, int usb)
    : name_(std::move(name)), indices_{index1, index2}, usb_(usb) {}

IdentifierImpl::IdentifierImpl(const IIdentifier& other)
    : name_(other.getName()), indices_(other.getIndices()), usb_(other.getUsb()) {}

IdentifierImpl IdentifierImpl::ausKombination(std::string name, std::span<const int> kombination) {
    if (kombination.empty()) {
        throw std::out_of_range("Leere Indexkombination fuer Feld " + name);
    }
    // The Usb comes first: [4, 1, 3] becomes Usb 4 with the indices [1, 3]. This is the layout
    // that getAlleIndizes writes.
    return {std::move(name), std::vector<int>(kombination.begin() + 1, kombination.end()),
            kombination.front()};
}

IdentifierImpl IdentifierImpl::nurName(std::string name) {
    return {std::move(name), std::vector<int>(), KEIN_USB};
}

const std::string& IdentifierImpl::getIndexLieferung() const {
    // One static text serves all instances, so the returned reference does not depend on this
    // object's lifetime.
    static const tarvik::util::ProcessWide<std::string> lieferung(INDEX_LIEFERUNG_DEFAULT);
    return *lieferung;
}

std::unique_ptr<IIdentifier> IdentifierImpl::clone() const {
    return std::make_unique<IdentifierImpl>(*this);
}

bool IdentifierImpl::passtAuf(const IIdentifier& other) const {
    return passt(*this, other, [](std::size_t /*ebene*/) { return false; });
}

bool IdentifierImpl::passtAufMitEbenen(const IIdentifier& other, const IMetaDataValidierung& meta) const {
    return passt(*this, other, [&](std::size_t ebene) {
        // Checked before the metadata is asked, which spares the lookup for ordinary mismatches.
        if (indices_[ebene] != 1 || other.getIndices()[ebene] != BELIEBIG) {
            return false;
        }
        // The second value is the level's highest index. If it is 1, BELIEBIG can only mean row 1;
        // if it is 5, the mismatch stands.
        const auto& ebenen = meta.getPfadeUndMaxIndices(name_);
        return ebene < ebenen.size() && ebenen[ebene].second == 1;
    });
}

bool IdentifierImpl::operator==(const IdentifierImpl& other) const {
    return usb_ == other.usb_ && name_ == other.name_ && indices_ == other.indices_;
}

bool IdentifierImpl::operator<(const IdentifierImpl& other) const {
    if (const int namen = name_.compare(other.name_); namen != 0) {
        return namen < 0;
    }
    // Indices compare lexicographically, so [1] comes before [1, 2].
    return usb_ != other.usb_ ? usb_ < other.usb_ : indices_ < other.indices_;
}

}  // namespace vaduravozu_22_0
