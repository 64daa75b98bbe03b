/*
 * Flattens a field's Usb and indices into one list, appending to what the target already holds.
 */
#include "rules/base/identifiers/Indizes.h"

#include <stdexcept>

namespace vaduravozu_22_0 {

void getAlleIndizes(const IIdentifier& feld, std::vector<int>& ziel) {
    const std::vector<int>& indices = feld.getIndices();
    ziel.reserve(indices.size() + 1);
    ziel.push_back(feld.getUsb());
    ziel.insert(ziel.end(), indices.begin(), indices.end());
}

void getIndizesOhneLetzten(const IIdentifier& feld, std::vector<int>& ziel) {
    // Tested before anything is appended, so the target is unchanged on a throw and pop_back never
    // removes the Usb.
    if (feld.getIndices().empty()) {
        throw std::out_of_range("Kein Index fuer Feld " + feld.getName());
    }
    getAlleIndizes(feld, ziel);
    ziel.pop_back();
}

}  // namespace vaduravozu_22_0
