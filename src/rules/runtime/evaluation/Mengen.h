#pragma once

#include <functional>
#include <set>
#include <string>

#include "rules/base/RationalNumber.h"

namespace vaduravozu_22_0 {

/// Valid numbers before invalid ones, then by value. `<` alone is no order once both kinds meet.
struct ZahlenOrdnung {
    bool operator()(const RationalNumber& a, const RationalNumber& b) const {
        return a.istUngueltig() == b.istUngueltig() ? a < b : b.istUngueltig();
    }
};

using Zahlenmenge = std::multiset<RationalNumber, ZahlenOrdnung>;
using Textmenge = std::set<std::string, std::less<>>;

}  // namespace vaduravozu_22_0
