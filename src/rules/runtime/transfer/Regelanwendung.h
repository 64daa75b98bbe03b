#pragma once

#include "rules/base/meta/IMetaZuordnung.h"
#include "rules/runtime/transfer/Zuordnungsquelle.h"

namespace vaduravozu_22_0 {

/// Spreads one rule over those index values of `anwendungen` for which the source has values, and answers its
/// assignments by ascending group number. Throws std::runtime_error for a value that its target does not
/// accept, and where the rule names a variant, group, position or field that does not exist.
Zuordnungsgruppe baueZuordnungsgruppe(const Zuordnungsregel& regel, const Anwendungen& anwendungen,
                                      const IdentifierWerteMap& quellWerte);

}  // namespace vaduravozu_22_0
