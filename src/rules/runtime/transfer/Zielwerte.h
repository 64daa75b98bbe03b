#pragma once

#include <string>
#include <vector>

#include "rules/base/meta/IMetaFeld.h"
#include "rules/runtime/transfer/Zuordnungsregel.h"

namespace vaduravozu_22_0 {

/// Field instances and the value that they receive.
struct Ziel {
    IdentifierListe felder;
    std::string wert;
};

/// What each target of `definition` receives from `quellen`, which are instances of the fields of `gruppe`.
/// That is the empty text where none of them has a value. Throws std::runtime_error for an unknown field and
/// for a value that cannot be transformed.
std::vector<Ziel> berechneZiele(const Zuordnungsregel& regel, const Quellgruppe& gruppe,
                                const ZieleinheitDefinition& definition, int zielIndex,
                                const IdentifierListe& quellen, const IdentifierWerteMap& quellWerte);

}  // namespace vaduravozu_22_0
