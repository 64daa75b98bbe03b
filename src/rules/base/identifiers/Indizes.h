#pragma once

#include <vector>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {

/// The running number of the form instance. Throws std::out_of_range for a field without indices.
inline int getErsterIndex(const IIdentifier& feld) {
    return feld.getIndices().at(0);
}

/// The row. Throws std::out_of_range for a field without indices.
inline int getLetzterIndex(const IIdentifier& feld) {
    const std::vector<int>& indices = feld.getIndices();
    return indices.at(indices.size() - 1);
}

/// Appends the Usb, then every index.
void getAlleIndizes(const IIdentifier& feld, std::vector<int>& ziel);
/// Appends the Usb, then every index but the last. Throws std::out_of_range for a field without indices.
void getIndizesOhneLetzten(const IIdentifier& feld, std::vector<int>& ziel);

}  // namespace vaduravozu_22_0
