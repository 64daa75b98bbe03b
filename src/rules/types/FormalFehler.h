#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/types/IFormatDefinition.h"

/// How the formats word and report a finding.
namespace vaduravozu_22_0 {

/// Records the finding unless `stumm`. TOLERIERT for a test identification number, else FEHLER.
Pruefergebnis meldeFormalFehler(IErgebnis& ergebnis, std::string_view fehlerKey, const IIdentifier& feld,
                                std::string_view text, bool stumm);
/// Reports `vorlage` for the context's field, with the field's designation filled in.
Pruefergebnis meldeFormalFehlerFuerFeld(std::string_view fehlerKey, std::string_view vorlage,
                                        const PruefKontext& kontext);

struct Platzhalter {
    std::string_view name;
    std::string_view wert;
};

/// The template in the context's wording, with the given placeholders filled in their order.
std::string formalFehlertext(int fehlerNummer, const PruefKontext& kontext,
                             std::initializer_list<Platzhalter> platzhalter = {});
std::string_view vordefiniertFehlertext(std::string_view fehlerKey, int fehlerId,
                                        const PruefKontext& kontext);
std::string feldBezeichnung(const PruefKontext& kontext);
std::string ersetzeFeldname(std::string_view vorlage, const PruefKontext& kontext);

/// Reports a text that is too short or too long. A limit below 1 is none.
Pruefergebnis pruefeTextLaenge(const PruefKontext& kontext, int minLaenge, int maxLaenge);

}  // namespace vaduravozu_22_0
