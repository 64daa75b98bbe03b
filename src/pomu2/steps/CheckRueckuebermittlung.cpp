/*
 * Checks what a declaration says about the electronic return of its assessment: the kind, the wish
 * itself, the key and the address. A single Befunde object passes through all the checks and
 * collects their findings, so one bad value does not hide the next. The wish also decides how the
 * key is judged, which is why it is read again for that check.
 */
#include "pomu2/steps/CheckRueckuebermittlung.h"

#include "pomu2/steps/Befunde.h"
#include "pomu2/steps/Kopfwerte.h"

namespace tarvik::pomu2 {
namespace {

constexpr std::size_t MAX_ART = 10;
// This is exactly what the three key fields of 999 characters hold that AnreichernESt1A fills.
constexpr std::size_t MAX_SCHLUESSEL = 2997;
constexpr std::size_t MAX_ADRESSE = 290;
/// The one manufacturer who may ask for the delivery kind PK.
constexpr int HERSTELLER_MIT_PK = 200;

void pruefeArt(std::string_view art, const iface::IVerarbeitungsParameter& parameter, Befunde& befunde) {
    // The length is measured with surrounding blanks, and only a text that fits is trimmed.
    // "INTERNET" followed by five blanks has 13 characters and therefore yields two findings, too
    // long and invalid.
    if (art.size() > MAX_ART) {
        befunde.melde(regelnummer::RUECK_ART_ZU_LANG,
                      "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen");
    } else {
        art = util::trimView(art);
    }
    // An empty kind is allowed. PK passes only if the manufacturer's id reads as the number 200.
    const bool erlaubt = art.empty() || art == "INTERNET"
                         || (art == "PK" && alsZahl(parameter.getHerstellerId()) == HERSTELLER_MIT_PK);
    if (!erlaubt) {
        befunde.melde(regelnummer::RUECK_ART_UNGUELTIG,
                      R"(Element <ArtRueckuebermittlung> ist ungleich "INTERNET")");
    }
}

void pruefeBescheid(const POMUErklDaten& erklaerung, Befunde& befunde) {
    if (util::trimView(erklaerung.getBescheid()).empty()) {
        befunde.melde(regelnummer::BESCHEID_LEER,
                      "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer");
    }
    if (bescheidWunsch(erklaerung) == Bescheid::UNGUELTIG) {
        befunde.melde(regelnummer::BESCHEID_UNGUELTIG,
                      R"(Das Attribut bescheid des Elements <Rueckuebermittlung> weder "ja" noch "nein")");
    }
}

void pruefeSchluessel(std::string_view schluessel, Bescheid bescheid,
                      const iface::IVerarbeitungsParameter& parameter, Befunde& befunde) {
    if (schluessel.size() > MAX_SCHLUESSEL) {
        befunde.melde(regelnummer::RUECK_SCHLUESSEL_ZU_LANG,
                      "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen");
    } else {
        schluessel = util::trimView(schluessel);
    }
    // A missing key is a finding only if the assessment is wanted and the transaction is
    // send-NoSig; other transactions may leave it empty.
    if (bescheid == Bescheid::JA && schluessel.empty() && parameter.getVorgang() == "send-NoSig") {
        befunde.melde(
            regelnummer::RUECK_SCHLUESSEL_FEHLT,
            "Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist");
    }
    // A wish that is neither yes nor no triggers neither of these two rules.
    if (bescheid == Bescheid::NEIN && !schluessel.empty()) {
        befunde.melde(
            regelnummer::RUECK_SCHLUESSEL_UNERWARTET,
            "Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid "
            "des Elements <Rueckuebermittlung> den Wert \"nein\" hat");
    }
}

}  // namespace

int CheckRueckuebermittlung::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    Befunde befunde(logger(), umgebung);
    pruefeArt(erklaerung.getArtRueckuebermittlung(), umgebung.parameter, befunde);
    // The attribute is examined only in declarations of the current version, but the wish is
    // passed to the key check for any version.
    if (hatAktuelleVersion(erklaerung)) {
        pruefeBescheid(erklaerung, befunde);
    }
    pruefeSchluessel(erklaerung.getSchluesselRueckuebermittlung(), bescheidWunsch(erklaerung),
                     umgebung.parameter, befunde);
    // The address is measured untrimmed: 290 characters pass, 291 do not, and an empty address is
    // fine.
    if (erklaerung.getAdresseRueckuebermittlung().size() > MAX_ADRESSE) {
        befunde.melde(regelnummer::RUECK_ADRESSE_ZU_LANG,
                      "Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen");
    }
    return befunde.code();
}

}  // namespace tarvik::pomu2
