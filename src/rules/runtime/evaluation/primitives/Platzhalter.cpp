#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/base/Texte.h"
#include "rules/base/identifiers/Indizes.h"
#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::string_view PERSON = "#LfdNr.AnlageNBez";
constexpr std::string_view WERT_ENDUNG = ".Wert";

constexpr std::array<std::string_view, 2> PERSONEN = {
    "steuerpflichtige Person/Ehemann/Lebenspartner(in) A",
    "Ehefrau/Lebenspartner(in) B",
};

/// "#n" is the index at position n; "#+n" and "#-n" count from the row, with n read as strtol reads it, so
/// "#+-3" counts back.
std::string indexText(std::string_view platzhalter, const IIdentifier& feld) {
    const char vorzeichen = contains(platzhalter, "+") ? '+' : '-';
    const std::vector<std::string> teile = split(platzhalter, vorzeichen);
    if (teile.size() == 1) {
        return RegelKontext::zuText(
            feld.getIndices().at(static_cast<std::size_t>(toInt(platzhalter.substr(1)))));
    }
    const std::int64_t abstand = toInt(teile[1]);
    const std::int64_t zeile = getLetzterIndex(feld) + (vorzeichen == '+' ? abstand : -abstand);
    return std::to_string(std::max<std::int64_t>(zeile, 0));
}

}  // namespace

std::string RegelKontext::ersetzePlatzhalter(std::string_view text, const IIdentifier& feld) const {
    std::string ergebnis;
    bool istPlatzhalter = false;
    for (const std::string& teil : split(text, '$')) {
        ergebnis += istPlatzhalter ? loesePlatzhalterAuf(teil, feld) : teil;
        istPlatzhalter = !istPlatzhalter;
    }
    return ergebnis;
}

std::string RegelKontext::loesePlatzhalterAuf(std::string_view platzhalter, const IIdentifier& feld) const {
    if (platzhalter.empty()) {
        return "$";
    }
    std::string inhalt = trim(platzhalter, " ");
    if (inhalt == PERSON) {
        return std::string(getPersonBezeichnung(std::max(getErsterIndex(feld), 0) - 1));
    }
    if (inhalt.starts_with('#')) {
        return indexText(inhalt, feld);
    }
    const bool nenntWert = inhalt.ends_with(WERT_ENDUNG);
    if (nenntWert) {
        inhalt.resize(inhalt.size() - WERT_ENDUNG.size());
    }
    const IdentifierImpl genannt = FeldBereich(inhalt, Kombination(feld)).identifierUntergrenze();
    if (nenntWert) {
        return anzeigeWert(genannt);
    }
    return concat('$', getDaten().getFeldBezeichner(meldeIdentifier(genannt)), '$');
}

std::string_view RegelKontext::getPersonBezeichnung(int index) {
    return PERSONEN.at(static_cast<std::size_t>(index));
}

}  // namespace vaduravozu_22_0
