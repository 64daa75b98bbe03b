#include "rules/runtime/meta/mandatory/Abdeckung.h"

#include <algorithm>
#include <bit>

namespace vaduravozu_22_0 {
namespace {

/// Only two values of a pattern can match an index: the index itself, and BELIEBIG or, for an index that is
/// BELIEBIG, 1. Bit 0 of `wahl` picks for the Usb, the others for the indices.
IdentifierImpl getMoeglichesMuster(const IdentifierImpl& feld, std::size_t wahl) {
    const int usb = (wahl & 1U) == 0 ? feld.getUsb() : BELIEBIG;
    std::vector<int> indices = feld.getIndices();
    for (int& index : indices) {
        wahl >>= 1U;
        if ((wahl & 1U) != 0) {
            index = index == BELIEBIG ? 1 : BELIEBIG;
        }
    }
    return {feld.getName(), std::move(indices), usb};
}

/// Tries every pattern of the set or looks up every possible one, whichever are fewer.
bool istAbgedeckt(const IdentifierImpl& feld, const IdentifierMenge& muster,
                  const IMetaDataValidierung& meta) {
    const auto passt = [&](const IdentifierImpl& kandidat) { return kandidat.passtAufMitEbenen(feld, meta); };
    const std::size_t positionen = feld.getIndices().size() + 1;
    if (positionen >= static_cast<std::size_t>(std::bit_width(muster.size()))) {
        return std::any_of(muster.begin(), muster.end(), passt);
    }
    for (std::size_t wahl = 0; wahl < std::size_t{1} << positionen; ++wahl) {
        const IdentifierImpl kandidat = getMoeglichesMuster(feld, wahl);
        if (muster.contains(kandidat) && passt(kandidat)) {
            return true;
        }
    }
    return false;
}

bool deckenEinesAb(const IdentifierMenge& muster, const IdentifierMenge& felder,
                   const IMetaDataValidierung& meta) {
    return std::any_of(felder.begin(), felder.end(),
                       [&](const IdentifierImpl& feld) { return istAbgedeckt(feld, muster, meta); });
}

}  // namespace

bool deckenAb(const IdentifierMenge& muster, const IdentifierMenge& felder,
              const IMetaDataValidierung& meta) {
    return std::all_of(felder.begin(), felder.end(),
                       [&](const IdentifierImpl& feld) { return istAbgedeckt(feld, muster, meta); });
}

bool ueberschneidet(const IdentifierMenge& a, const IdentifierMenge& b, const IMetaDataValidierung& meta) {
    return deckenEinesAb(a, b, meta) || deckenEinesAb(b, a, meta);
}

}  // namespace vaduravozu_22_0
