#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "rules/base/RationalNumber.h"
#include "rules/runtime/evaluation/index/Kombination.h"

namespace vaduravozu_22_0 {

/// The values of one table row, each kind in the order of the specs. An empty field is an empty optional.
struct ZeilenWerte {
    std::vector<std::optional<std::string_view>> texte;
    std::vector<std::optional<RationalNumber>> zahlen;

    bool empty() const { return texte.empty() && zahlen.empty(); }
};

/// The rows of a table that repeat another one. A rule keeps this over all its combinations.
struct DoppelteZeilen {
    std::set<Kombination> vollstaendig;
    std::set<Kombination> mitLeerwert;
    bool berechnet = false;
};

}  // namespace vaduravozu_22_0
