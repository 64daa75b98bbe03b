/*
 * Judges tax numbers, tax office numbers and state abbreviations against the reference data and
 * answers with an error id or KEIN_FEHLER. Both checks of 13-digit numbers settle the layout
 * before they call pruefeNachLandesregeln(), which cuts the value at fixed positions. There the
 * district, the negative patterns and the check digit are tested in this order, and the first
 * failure decides the id.
 */
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/types/Muster.h"
#include "rules/types/verifiers/Pruefziffernverfahren.h"
#include "rules/types/verifiers/SteuernummerVerifier.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int KEIN_FINANZAMT = -1;
constexpr std::string_view ANFANG_BUNDESSTEUERNUMMER = "911608";

Muster negativmuster(std::string_view ausdruck) {
    try {
        return Muster(ausdruck);
    } catch (const std::runtime_error&) {
        // Thrown anew so that the message names the pattern at fault.
        throw std::runtime_error(
            concat("Das Negativmuster \"", ausdruck, "\" hat eine ungültige Syntax."_latin9));
    }
}

/// Requires 13 digits.
int pruefeNachLandesregeln(std::string_view wert, int finanzamt, const IDefdatenSteuernummer& defdaten) {
    const int land = toInt(wert.substr(0, LAENGE_BUNDESLANDNUMMER));
    // The district begins after the office and the 0, at index 5: with a district length of 3,
    // 9181081508155 gives 815.
    const int bezirk = toInt(
        wert.substr(LAENGE_FINANZAMTSNUMMER + 1, defdaten.getFormatierung(land).getLaengeBezirksnummer()));
    if (bezirk == 0) {
        return ids::STEUERNUMMER_BEZIRK;
    }
    // The first match ends the loop, so a malformed pattern behind it raises no exception for this
    // value.
    for (const std::string& ausdruck : defdaten.getNegativmuster(land)) {
        if (negativmuster(ausdruck).passt(wert)) {
            return ids::STEUERNUMMER_NEGATIVMUSTER;
        }
    }
    const bool stimmt =
        stimmtPruefziffer(Ziffern(wert), defdaten.getPruefziffernverfahren(land, finanzamt, bezirk));
    return stimmt ? ids::KEIN_FEHLER : ids::STEUERNUMMER_PRUEFZIFFER;
}

}  // namespace

int pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer& defdaten) {
    // The digit test must stay in front, as it ensures that index 4 exists.
    const bool aufbau = Ziffern(wert).hatZiffern(LAENGE_STEUERNUMMER) && wert[LAENGE_FINANZAMTSNUMMER] == '0';
    const int finanzamt = aufbau ? toInt(wert.substr(0, LAENGE_FINANZAMTSNUMMER)) : KEIN_FINANZAMT;
    // Runs before the layout is judged: a malformed value asks for KEIN_FINANZAMT, and the answer
    // is then ignored.
    const bool finanzamtBekannt = defdaten.istGueltigeFinanzamtsnummer(finanzamt);
    if (!aufbau) {
        return ids::STEUERNUMMER_AUFBAU;
    }
    return finanzamtBekannt ? pruefeNachLandesregeln(wert, finanzamt, defdaten) : ids::STEUERNUMMER_FINANZAMT;
}

int pruefeBundessteuernummer(std::string_view wert, const IDefdatenSteuernummer& defdaten) {
    // The prefix already holds the 0 at index 4, and its first two digits make the state 91. No
    // office is looked up, so KEIN_FINANZAMT goes to the choice of the check digit method, and any
    // error id of the state rules becomes the single one returned here.
    const bool gueltig = Ziffern(wert).hatZiffern(LAENGE_STEUERNUMMER)
                         && wert.starts_with(ANFANG_BUNDESSTEUERNUMMER)
                         && pruefeNachLandesregeln(wert, KEIN_FINANZAMT, defdaten) == ids::KEIN_FEHLER;
    return gueltig ? ids::KEIN_FEHLER : ids::BUNDESSTEUERNUMMER_UNGUELTIG;
}

int pruefeBundesfinanzamtsnummer(std::string_view wert, const IDefdatenSteuernummer& defdaten) {
    if (!Ziffern(wert).hatZiffern(LAENGE_FINANZAMTSNUMMER)) {
        return ids::BUNDESFINANZAMTSNUMMER_AUFBAU;
    }
    return defdaten.istGueltigeFinanzamtsnummer(toInt(wert)) ? ids::KEIN_FEHLER
                                                             : ids::BUNDESFINANZAMTSNUMMER_UNBEKANNT;
}

int pruefeLaenderkuerzel(std::string_view wert, const IDefdatenSteuernummer& defdaten) {
    return defdaten.istGueltigesLaenderkuerzel(wert) ? ids::KEIN_FEHLER : ids::LAENDERKUERZEL_UNGUELTIG;
}

}  // namespace vaduravozu_22_0
