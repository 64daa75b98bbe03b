#pragma once

#include <optional>

#include "rules/base/meta/IMetaZuordnung.h"
#include "rules/runtime/transfer/ZuordnungsRegistratur.h"

/// The two steps of a transfer from a source data type into its target. Both look only at the rules that
/// name one of the given source fields.
namespace vaduravozu_22_0 {

/// Validates the source fields into `ergebnis`, and answers the target fields whose present values the second
/// step needs; they belong to the source's rules. The set is empty where `ergebnis` holds a wrong value, and
/// there is none where no rule is concerned. `logger` may be null.
std::optional<IdentifierZeiger> ermittleBenoetigteZielFelder(const ZuordnungsRegistratur::Eintrag& datenart,
                                                             const IDaten& quellFelder, IErgebnis& ergebnis,
                                                             ILogger* logger);

/// One group for each rule that assigns something. Throws for a value that is invalid on either side.
Zuordnungsgruppen berechneEinfuelldaten(const Zuordnungsquelle& quelle, const IdentifierWerteMap& quellWerte,
                                        const IdentifierWerteMap& zielWerte);

}  // namespace vaduravozu_22_0
