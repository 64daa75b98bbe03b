#include "rules/base/identifiers/Relevanz.h"

#include <algorithm>

namespace vaduravozu_22_0 {
namespace {

constexpr std::size_t MAX_EBENEN_FUER_SUCHE = 16;

/// The pattern that matches `feld` and has BELIEBIG wherever `maske` has a bit: bit 0 for the Usb, then one
/// for each index.
IdentifierImpl alsMuster(const IIdentifier& feld, std::size_t maske) {
    const int usb = (maske & 1) != 0 ? BELIEBIG : feld.getUsb();
    std::vector<int> indices = feld.getIndices();
    for (int& index : indices) {
        maske >>= 1;
        index = (maske & 1) != 0 ? BELIEBIG : index;
    }
    return {feld.getName(), std::move(indices), usb};
}

bool passtEines(const std::set<IdentifierImpl>& muster, const IIdentifier& feld) {
    const std::size_t ebenen = feld.getIndices().size();
    const std::size_t moegliche = ebenen <= MAX_EBENEN_FUER_SUCHE ? std::size_t{2} << ebenen : muster.size();
    if (muster.size() <= moegliche) {
        return std::any_of(muster.begin(), muster.end(),
                           [&feld](const IdentifierImpl& eines) { return eines.passtAuf(feld); });
    }
    // Trying every pattern on every field would be quadratic, so look up the few that could match.
    for (std::size_t maske = 0; maske < moegliche; ++maske) {
        if (muster.contains(alsMuster(feld, maske))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool istRelevantesFeld(const IIdentifier& feld, const RelevanteFelderJeName* relevanteFelder) {
    if (relevanteFelder == nullptr) {
        return true;
    }
    const auto eintrag = relevanteFelder->find(feld.getName());
    return eintrag != relevanteFelder->end() && passtEines(eintrag->second, feld);
}

}  // namespace vaduravozu_22_0
