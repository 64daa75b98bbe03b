#pragma once

#include <set>

#include "rules/base/identifiers/FeldSchluessel.h"

namespace vaduravozu_22_0 {

/// Lets those field keys pass that match one of a set of patterns, in which the number 0 matches any.
class SchluesselFilter {
public:
    /// Borrows the patterns. Without any set, every key passes.
    explicit SchluesselFilter(const std::set<FeldSchluessel>* muster) : muster_(muster) {}

    bool enthaeltSchluessel(const FeldSchluessel& schluessel) const;

private:
    const std::set<FeldSchluessel>* muster_;
};

}  // namespace vaduravozu_22_0
