#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/base/identifiers/Indizes.h"
#include "rules/runtime/evaluation/primitives/Leser.h"
#include "rules/types/FormatDefinitionZahl.h"

namespace vaduravozu_22_0 {

std::string_view RegelKontext::wert(const IIdentifier& feld) {
    return Leser(*this).instanz(feld).text(status_);
}

std::string_view RegelKontext::wert(const Kombination& k, const FeldSpec& spec) {
    return Leser(*this).instanz(k, spec).text(status_);
}

RationalNumber RegelKontext::zahl(const IIdentifier& feld) {
    return Leser(*this).instanz(feld).zahl(status_);
}

RationalNumber RegelKontext::zahl(const Kombination& k, const FeldSpec& spec) {
    return Leser(*this).instanz(k, spec).zahl(status_);
}

std::string_view RegelKontext::wert(const FeldInfo& feld, const Kombination& ort) {
    return Leser(*this).instanzBei(feld, ort).text(status_);
}

RationalNumber RegelKontext::zahl(const FeldInfo& feld, const Kombination& ort) {
    return Leser(*this).instanzBei(feld, ort).zahl(status_);
}

FeldStatus RegelKontext::feldStatus(const FeldInfo& feld, const Kombination& ort) const {
    return Leser(*this).instanzBei(feld, ort).status();
}

Instanz RegelKontext::instanzInTeilvalidierung(std::size_t feldNummer, std::span<const int> praefix,
                                               int zeile) const {
    Kombination ort(praefix);
    ort.append(zeile);
    return Leser(*this).instanzBei(getMetaDaten().getFelder()[feldNummer], ort);
}

std::string_view RegelKontext::teilWert(const IIdentifier& feld, std::size_t anfang, std::size_t ende) {
    const std::string_view text = wert(feld);
    return text.empty() || ende > text.size() ? std::string_view() : text.substr(anfang, ende - anfang);
}

std::string_view RegelKontext::teilText(const IIdentifier& feld, std::size_t anfang, std::size_t ende) {
    try {
        return teilWert(feld, anfang, ende);
    } catch (const std::out_of_range&) {
        return {};
    }
}

RationalNumber RegelKontext::teilZahl(const IIdentifier& feld, std::size_t anfang, std::size_t ende) {
    const std::string_view teil = teilText(feld, anfang, ende);
    return std::all_of(teil.begin(), teil.end(), ascii::isDigit) ? RationalNumber(teil) : RationalNumber();
}

RationalNumber RegelKontext::laenge(const IIdentifier& feld) {
    return static_cast<std::int64_t>(wert(feld).size());
}

RationalNumber RegelKontext::ersterIndex(const IIdentifier& feld) {
    if (feldStatus(feld) != FeldStatus::GEFUELLT) {
        status_.nichtAuswertbar = true;
        return 0;
    }
    return getErsterIndex(feld);
}

std::string RegelKontext::anzeigeWert(const IIdentifier& feld) const {
    const std::string_view geliefert = validierung_.getAnzeigewert(feld);
    if (!geliefert.empty()) {
        return std::string(geliefert);
    }
    const IFormatDefinition* format = getMetaDaten().getFeld(feld.getName()).format;
    return format == nullptr ? std::string()
                             : format->getVorbelegung(getMetaDaten(), &modus_.darstellungsInformation);
}

FeldStatus RegelKontext::feldStatus(const IIdentifier& feld) const {
    return Leser(*this).instanz(feld).status();
}

bool RegelKontext::istAuswertbar(const IIdentifier& feld) const {
    return Leser(*this).instanz(feld).auswertbar();
}

bool RegelKontext::istRelevantUndFehlerfrei(const IIdentifier& feld, const ValidierungsKontext& validierung) {
    return !validierung.isFormalFehlerhaft(feld) && istRelevantesFeld(feld, validierung);
}

bool RegelKontext::istInAllenInstanzenRelevant(std::string_view name) const {
    return !istTeilvalidierung() || validierung_.isFeldInAllenInstanzenRelevant(name);
}

bool RegelKontext::istZahlBereich(const FeldBereich& bereich) const {
    return istZahlFeld(bereich.getName(), getMetaDaten());
}

}  // namespace vaduravozu_22_0
