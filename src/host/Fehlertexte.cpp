/*
 * Gives each failed header check a German sentence that a person can act on. A constant table
 * pairs check numbers with sentences; getFehlertext walks it from the top and copies the text of
 * the first match, or builds a general sentence around a number it does not find. Nothing here is
 * written to at run time, so calls need no order and do not affect each other. The sentences come
 * out in Latin-9, not in UTF-8.
 */
#include "host/Fehlertexte.h"

#include <utility>

#include "platform/plugin2/Regelnummer.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::host {
namespace {

using namespace iface::regelnummer;

// A sentence with an umlaut or ß needs the suffix _latin9, or its UTF-8 bytes would end up among
// Latin-9 ones; plain ASCII is the same in both and goes without. The limits named here, such as
// 45 characters for AbsName, are mere text: when a check changes its limit, its sentence must be
// changed by hand. Rows may stand in any order, but a second row for the same number would never
// be reached.
constexpr std::pair<int, std::string_view> TEXTE[] = {
    {SIGNATUR_OHNE_AUTHENTIFIZIERUNG,
     "Das Signaturfeld darf nur bei einer authentifizierten Übermittlung gefüllt sein."_latin9},
    {AUTHENTIFIZIERUNG_OHNE_SIGNATUR,
     "Bei einer authentifizierten Übermittlung muss das Signaturfeld gefüllt sein."_latin9},
    {EMPFAENGER_UNZULAESSIG,
     "Der Empfänger muss angegeben werden und darf kein Bundesland (Art L) sein."_latin9},
    {STNR_LEER, "Die Steuernummer (StNr) fehlt."},
    {STNR_LAENGE, "Die Steuernummer (StNr) muss genau 13 Stellen haben."},
    {STNR_FREMDES_FINANZAMT,
     "Die Steuernummer (StNr) muss mit der Nummer des empfangenden Finanzamts beginnen."},
    {STNR_UNGUELTIG,
     "Die Steuernummer (StNr) ist ungültig: Aufbau, Finanzamt oder Prüfziffer stimmen nicht."_latin9},
    {IDNR_NICHT_ERLAUBT,
     "Bei dieser Erklärung darf der Vorsatz keine Identifikationsnummer (ID, IDEhefrau) enthalten."_latin9},
    {IDNR_LAENGE, "Die Identifikationsnummer (ID) muss genau 11 Stellen haben."},
    {IDNR_UNGUELTIG, "Die Identifikationsnummer (ID) ist ungültig."_latin9},
    {IDNR_PARTNER_LAENGE,
     "Die Identifikationsnummer des Ehe- oder Lebenspartners (IDEhefrau) muss genau 11 Stellen haben."},
    {IDNR_PARTNER_UNGUELTIG,
     "Die Identifikationsnummer des Ehe- oder Lebenspartners (IDEhefrau) ist ungültig."_latin9},
    {VERSION_LEER, "Die Version der Erklärung (version) fehlt."_latin9},
    {VERSION_UNGUELTIG, "Die Version der Erklärung (version) muss 2 sein."_latin9},
    {ABS_NAME_LEER, "Der Name des Absenders (AbsName) fehlt."},
    {ABS_NAME_ZU_LANG, "Der Name des Absenders (AbsName) darf höchstens 45 Zeichen lang sein."_latin9},
    {ABS_STR_LEER, "Die Straße des Absenders (AbsStr) fehlt."_latin9},
    {ABS_STR_ZU_LANG, "Die Straße des Absenders (AbsStr) darf höchstens 30 Zeichen lang sein."_latin9},
    {ABS_PLZ_UNGUELTIG, "Die Postleitzahl des Absenders (AbsPlz) fehlt oder besteht nicht nur aus Ziffern."},
    {ABS_PLZ_ZU_LANG, "Die Postleitzahl des Absenders (AbsPlz) darf höchstens 5 Stellen haben."_latin9},
    {ABS_ORT_LEER, "Der Ort des Absenders (AbsOrt) fehlt."},
    {ABS_ORT_ZU_LANG, "Der Ort des Absenders (AbsOrt) darf höchstens 29 Zeichen lang sein."_latin9},
    {COPYRIGHT_LEER, "Der Herstellervermerk (Copyright) fehlt."},
    {COPYRIGHT_ZU_LANG, "Der Herstellervermerk (Copyright) darf höchstens 50 Zeichen lang sein."_latin9},
    {ORD_NR_ART_LEER, "Die Art der Ordnungsnummer (ordNrArt) fehlt."},
    {ORD_NR_ART_UNGUELTIG,
     "Die Art der Ordnungsnummer (ordNrArt) muss S (Steuernummer) oder O (Neuaufnahme) sein."},
    {UNTERFALLART_LEER, "Die Unterfallart (unterfallart) fehlt."},
    {VORGANG_LEER, "Der Vorgang (vorgang) fehlt."},
    {VORGANG_UNGUELTIG, "Der Vorgang (vorgang) muss 01 sein."},
    {ZEITRAUM_LEER, "Der Veranlagungszeitraum (Zeitraum) fehlt."},
    {ZEITRAUM_LAENGE, "Der Veranlagungszeitraum (Zeitraum) muss genau 4 Stellen haben."},
    {ERSTELLDATUM_LEER, "Das Erstelldatum fehlt."},
    {ERSTELLDATUM_UNGUELTIG, "Das Erstelldatum muss ein Datum der Form JJJJMMTT sein."},
    {ERSTELLZEIT_LEER, "Die Erstellzeit fehlt."},
    {ERSTELLZEIT_UNGUELTIG, "Die Erstellzeit muss eine Uhrzeit der Form HHMMSS sein."},
    {RUECK_ART_ZU_LANG, "Die Art der Rückübermittlung darf höchstens 10 Zeichen lang sein."_latin9},
    {RUECK_ART_UNGUELTIG, "Die Art der Rückübermittlung muss INTERNET sein oder leer bleiben."_latin9},
    {BESCHEID_LEER, "Die Angabe, ob der Bescheid rückübermittelt werden soll (bescheid), fehlt."_latin9},
    {BESCHEID_UNGUELTIG,
     "Die Angabe, ob der Bescheid rückübermittelt werden soll (bescheid), muss ja oder nein lauten."_latin9},
    {RUECK_SCHLUESSEL_ZU_LANG,
     "Der Schlüssel für die Rückübermittlung darf höchstens 2997 Zeichen lang sein."_latin9},
    {RUECK_SCHLUESSEL_FEHLT,
     "Wird ohne Signatur gesendet, ist für die Rückübermittlung des Bescheids ein Schlüssel nötig."_latin9},
    {RUECK_SCHLUESSEL_UNERWARTET,
     "Ein Schlüssel für die Rückübermittlung ist nur erlaubt, wenn der Bescheid gewünscht wird."_latin9},
    {RUECK_ADRESSE_ZU_LANG,
     "Die Adresse für die Rückübermittlung darf höchstens 290 Zeichen lang sein."_latin9},
};

}  // namespace

std::string Fehlertexte::getFehlertext(int regelNummer) const {
    // The scan needs no sorted rows, so a new one can stand beside those it belongs with.
    for (const auto& [nummer, text] : TEXTE) {
        if (nummer == regelNummer) {
            // The view points at constant text; the copy gives the caller a string of its own.
            return std::string(text);
        }
    }
    // Reached for a number with no row, so a new check has a usable message before its sentence is
    // written. Were 4711 such a number, the answer would read "Die Prüfung 4711 ist
    // fehlgeschlagen." Only the first piece has an umlaut, so only it takes the suffix.
    return concat("Die Prüfung "_latin9, regelNummer, " ist fehlgeschlagen.");
}

}  // namespace tarvik::host
