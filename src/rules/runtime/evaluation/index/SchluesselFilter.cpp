/*
 * Tests a field key against borrowed patterns, any one of which suffices.
 */
#include "rules/runtime/evaluation/index/SchluesselFilter.h"

#include <algorithm>
#include <cstdint>

namespace vaduravozu_22_0 {

bool SchluesselFilter::enthaeltSchluessel(const FeldSchluessel& schluessel) const {
    const auto passt = [](std::uint32_t muster, std::uint32_t wert) { return muster == 0 || muster == wert; };
    // A null set passes every key, an empty set none. The name has no wildcard: a pattern with row
    // 3 and zeros elsewhere takes row 3 of its own field only.
    return muster_ == nullptr
           || std::any_of(muster_->begin(), muster_->end(), [&](const FeldSchluessel& muster) {
                  return muster.getName() == schluessel.getName()
                         && passt(muster.getZeile(), schluessel.getZeile())
                         && passt(muster.getLfdNr(), schluessel.getLfdNr())
                         && passt(muster.getUsb(), schluessel.getUsb());
              });
}

}  // namespace vaduravozu_22_0
