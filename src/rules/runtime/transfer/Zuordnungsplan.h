#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/base/meta/IMetaZuordnung.h"
#include "rules/runtime/transfer/Zielwerte.h"

namespace vaduravozu_22_0 {

/// An assignment while it may still be merged or dropped.
struct Zuordnung {
    IdentifierListe quellen;
    std::vector<Ziel> ziele;
    bool benutzerEntscheidet = false;
};

/// The assignments of one rule, by group number and then in the order in which they were added.
class Zuordnungsplan {
public:
    void fuegeHinzu(int gruppe, Zuordnung zuordnung) { zuordnungen_.emplace(gruppe, std::move(zuordnung)); }

    /// Where several assignments from the field `quellName` have the same field as their only target, their
    /// sum takes the place of the first, and the others go. Throws std::runtime_error for a sum that the
    /// target does not accept.
    void fasseZusammen(const std::string& quellName, const IMetaDatenartVZApp& zielMeta);
    /// Drops the group numbers under which no target receives a value.
    void entferneLeereGruppen();

    Zuordnungsgruppe alsGruppe() const;

private:
    using Zuordnungen = std::multimap<int, Zuordnung>;

    void ersetzeDurchSumme(const std::vector<Zuordnungen::iterator>& summanden, const IMetaFeld& zielfeld);

    Zuordnungen zuordnungen_;
};

}  // namespace vaduravozu_22_0
