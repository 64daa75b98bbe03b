/*
 * Turns the number of a failed check into a message template whose placeholders, such as
 * <fieldName>, are returned unfilled. Formal checks are looked up by number alone, predefined
 * types by error key and number. QuendFehlerLookup consults its own few wordings first and hands
 * everything else to DefaultFehlerLookup, so an unknown number fails the same way in both.
 * Throughout, KEIN_FEHLER gives an empty text and a number without a template throws. fehlerLookup
 * chooses between the two variants, and callers see either one as a DefaultFehlerLookup.
 */
#include "rules/base/findings/FehlerLookup.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/base/findings/FehlerIds.h"
#include "rules/base/findings/Meldungsschluessel.h"
#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {
namespace {

using namespace meldungsschluessel;
using namespace IFeldtypVordefiniertFehlerIds;

/// The ids that share a template; the unused places hold KEIN_FEHLER.
using Ids = std::array<int, 4>;

// One template and the formal ids that lead to it. The list holds at most four ids, so a fifth
// needs a larger Ids. Fewer leave the remaining places zero: {1, 9} is stored as 1, 9, 0, 0.
struct FormalerText {
    Ids ids;
    std::string_view text;
};

// One template for a predefined type. The error key is needed besides the ids because the same
// failure can call for different texts: the two date keys for MM.JJ and TT.MM.JJ each have a row
// of their own, though the verifier ids know just one invalid date, 401.
struct VordefinierterText {
    std::string_view errorKey;
    Ids ids;  ///< none: any id
    std::string_view text;
};

// Covers the ids 1 to 68, each in exactly one row. Keep it that way when adding one: a number that
// is left out makes getFormalFehlertext throw, and a number that is repeated takes the text of the
// earlier row. Rows that contain an umlaut or ß carry the _latin9 suffix, the purely ASCII ones do
// without. No row may have an empty text, since the search reports a missing template by an empty
// view.
constexpr FormalerText FORMALE_TEXTE[] = {
    {{1, 9}, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {{2},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_latin9},
    {{3},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_latin9},
    {{4},
     "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_latin9},
    {{5},
     "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_latin9},
    {{6}, "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen."},
    {{7},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."_latin9},
    {{8, 10},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."_latin9},
    {{11, 38},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten."},
    {{12, 39},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein "
     "negatives Vorzeichen enthalten."},
    {{13, 26}, "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten."},
    {{14, 27},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives "
     "Vorzeichen enthalten."},
    {{15}, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein."_latin9},
    {{16}, "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein."},
    {{17, 28, 40}, "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."_latin9},
    {{18, 29, 41, 45}, "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {{19, 30, 42, 46}, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {{20, 31, 43},
     "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."_latin9},
    {{21, 32, 44}, "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {{22},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen ohne Punkt, Leerzeichen oder Komma eingetragen werden."_latin9},
    {{23, 35},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."_latin9},
    {{24},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_latin9},
    {{25},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_latin9},
    {{33},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_latin9},
    {{34},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_latin9},
    {{36},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_latin9},
    {{37},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_latin9},
    {{47}, "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten."_latin9},
    {{48},
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden."_latin9},
    {{49},
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden."_latin9},
    {{50},
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>)."_latin9},
    {{51},
     "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "<dateFormat>)."},
    {{52},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_latin9},
    {{53},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_latin9},
    {{54},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."_latin9},
    {{55},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden."_latin9},
    {{56}, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."_latin9},
    {{57},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden."_latin9},
    {{58},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss."_latin9},
    {{59},
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss."_latin9},
    {{60},
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."_latin9},
    {{61},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."_latin9},
    {{62},
     "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>)."_latin9},
    {{63},
     "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>)."_latin9},
    {{64},
     "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>)."_latin9},
    {{65}, "Die Untergrenze für den Beginn des Wirtschaftsjahres ist das Jahr 1960."_latin9},
    {{66},
     "Die Obergrenze für das Ende des Wirtschaftsjahres ist das Ende des aktuellen Erhebungszeitraums (aktueller Veranlagungszeitraum + 1)."_latin9},
    {{67}, "Das Wirtschaftsjahr kann maximal ein Jahr umfassen."},
    {{68},
     "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das Wirtschaftsjahr "
     "beginnt."},
};

// Holds only the formal texts whose wording differs from FORMALE_TEXTE, and ids not listed here
// fall through to that table. The rows need not be grouped as there: 24 and 25 have separate texts
// in the default table but share one here, and so do 36 and 37. Every id listed also exists in the
// default table, so this one changes wordings and adds no new ids.
constexpr FormalerText QUEND_TEXTE[] = {
    {{7}, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."_latin9},
    {{8, 10},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten."_latin9},
    {{15}, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein."_latin9},
    {{16}, "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein."},
    {{20, 31, 43},
     "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."_latin9},
    {{21, 32, 44}, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {{22},
     "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."_latin9},
    {{23, 35},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."_latin9},
    {{24, 25},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten."_latin9},
    {{36, 37},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten."_latin9},
    {{48},
     "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein."_latin9},
    {{49}, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."_latin9},
};

// Rows with an empty id list accept any failure of their key, the others only the ids they name.
// The first matching row wins, so a catch-all row must stand after any specific rows of the same
// key, or it would hide them. At present no key has both kinds. A key with specific rows needs one
// for each id that its verifier can return, because the lookup throws for a pair that no row
// covers.
constexpr VordefinierterText VORDEFINIERTE_TEXTE[] =
    {
        {UNGUELTIGE_EMAIL, {}, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."_latin9},
        {UNGUELTIGE_IBAN,
         {IBAN_AUFBAU},
         "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen."_latin9},
        {UNGUELTIGE_IBAN,
         {IBAN_LAND},
         "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im VELKA-Verfahren nicht unterstützt."_latin9},
        {UNGUELTIGE_IBAN,
         {IBAN_LANDESAUFBAU},
         "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."_latin9},
        {UNGUELTIGE_IBAN,
         {IBAN_PRUEFZIFFER},
         "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."_latin9},
        {UNGUELTIGE_BIC,
         {BIC_AUFBAU},
         "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."_latin9},
        {UNGUELTIGE_BIC,
         {BIC_LAND},
         "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im VELKA-Verfahren nicht unterstützt."_latin9},
        {UNGUELTIGES_DATUM_MMJJ,
         {},
         "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."_latin9},
        {UNGUELTIGES_DATUM_TTMMJJ,
         {},
         "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."_latin9},
        {UNGUELTIGE_ID_NUMMER, {}, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."_latin9},
        {UNGUELTIGE_USTIDNR,
         {USTIDNR_AUFBAU},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben oder Ziffern, jedoch keine Leerzeichen, keine Sonderzeichen und keine Umlaute sein."_latin9},
        {UNGUELTIGE_USTIDNR,
         {USTIDNR_DEUTSCHE_LAENGE},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."_latin9},
        {UNGUELTIGE_USTIDNR,
         {USTIDNR_ZU_KURZ},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."_latin9},
        {UNGUELTIGE_USTIDNR,
         {USTIDNR_ZU_LANG},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."_latin9},
        {UNGUELTIGE_USTIDNR,
         {USTIDNR_UNGUELTIG},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_latin9},
        {UNGUELTIGE_DEUTSCHE_USTIDNR,
         {DEUTSCHE_USTIDNR_LAENGE},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."_latin9},
        {UNGUELTIGE_DEUTSCHE_USTIDNR,
         {DEUTSCHE_USTIDNR_AUFBAU},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_latin9},
        {UNGUELTIGE_DEUTSCHE_USTIDNR,
         {DEUTSCHE_USTIDNR_PRUEFZIFFER},
         "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_latin9},
        {UNGUELTIGE_STEUERNUMMER,
         {},
         "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_latin9},
        {UNGUELTIGE_BUNDESFINANZAMTSNUMMER,
         {BUNDESFINANZAMTSNUMMER_AUFBAU},
         "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."_latin9},
        {UNGUELTIGE_BUNDESFINANZAMTSNUMMER,
         {BUNDESFINANZAMTSNUMMER_UNBEKANNT},
         "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im VELKA-Verfahren nicht unterstützt."_latin9},
        {UNGUELTIGES_LAENDERKUERZEL,
         {},
         "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im VELKA-Verfahren nicht unterstützt."_latin9},
        {UNGUELTIGE_BUNDESSTEUERNUMMER,
         {},
         "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."_latin9},
        {UNGUELTIGE_VERFAHRENSKENNUNG,
         {VERFAHRENSKENNUNG_LAENGE},
         "Feld '$<fieldName>$': Ungültige Verfahrenskennung: Der formale Aufbau der angegebenen Verfahrenskennung ist ungültig. Die Verfahrenskennung muss genau 11 Ziffern enthalten."_latin9},
        {UNGUELTIGE_VERFAHRENSKENNUNG,
         {VERFAHRENSKENNUNG_AUFBAU},
         "Feld '$<fieldName>$': Ungültige Verfahrenskennung: Der formale Aufbau der angegebenen Verfahrenskennung ist ungültig. Die Verfahrenskennung besteht aus 11 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_latin9},
        {UNGUELTIGE_VERFAHRENSKENNUNG,
         {VERFAHRENSKENNUNG_PRUEFZIFFER},
         "Feld '$<fieldName>$': Ungültige Verfahrenskennung: Die angegebene Verfahrenskennung ist ungültig."_latin9},
        {UNGUELTIGE_REGISTRIERUNGSNUMMER, {REGISTRIERUNGSNUMMER_LAENGE}, "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."_latin9},
        {UNGUELTIGE_REGISTRIERUNGSNUMMER,
         {REGISTRIERUNGSNUMMER_AUFBAU},
         "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."_latin9},
        {UNGUELTIGE_REGISTRIERUNGSNUMMER,
         {REGISTRIERUNGSNUMMER_LAND, REGISTRIERUNGSNUMMER_PRUEFZIFFER},
         "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."_latin9},
};

// The test for KEIN_FEHLER comes first because unused places hold the same 0. Without it, id 0
// would be found in the padding of the first formal row, 1, 9, 0, 0, and a value without an error
// would get the message about whole numbers.
bool nennt(const Ids& ids, int fehlerId) {
    return fehlerId != KEIN_FEHLER && std::find(ids.begin(), ids.end(), fehlerId) != ids.end();
}

/// Empty where the table has no such template.
std::string_view finde(std::span<const FormalerText> tabelle, int fehlerId) {
    // A linear search in table order. For id 29 it passes the rows before {18, 29, 41, 45} and
    // returns the text about the minimum length. For KEIN_FEHLER no row matches, so it runs to the
    // end and returns an empty view.
    for (const FormalerText& zeile : tabelle) {
        if (nennt(zeile.ids, fehlerId)) {
            // The view points into static storage, as a constexpr table requires of its texts, so
            // it stays valid after the call.
            return zeile.text;
        }
    }
    return {};
}

}  // namespace

// Id 0 gives an empty text, 1 to 68 give a template, and anything else, such as 69 or a negative
// number, throws.
std::string_view DefaultFehlerLookup::getFormalFehlertext(int fehlerId) const {
    const std::string_view text = finde(FORMALE_TEXTE, fehlerId);
    // An empty text alone does not tell an unknown id from KEIN_FEHLER, which is a legitimate
    // question, so the id is checked as well.
    if (text.empty() && fehlerId != KEIN_FEHLER) {
        throw std::runtime_error(concat("Unbekannte fehlerId '", fehlerId, "'\n"));
    }
    return text;
}

std::string_view DefaultFehlerLookup::getVordefiniertFehlertext(std::string_view errorKey,
                                                                int fehlerId) const {
    // Must come before the search: a row with an empty id list does not look at the id and would
    // give an error text for 0. It also means that an unknown key does not throw as long as there
    // is no error.
    if (fehlerId == KEIN_FEHLER) {
        return {};
    }
    for (const VordefinierterText& zeile : VORDEFINIERTE_TEXTE) {
        // Ids{} is four zeros, which is how an empty list is stored. With UNGUELTIGE_BIC and 102,
        // the row for 101 has the right key but the wrong id, and the next one matches. With
        // UNGUELTIGE_EMAIL the empty list lets any id through.
        if (zeile.errorKey == errorKey && (zeile.ids == Ids{} || nennt(zeile.ids, fehlerId))) {
            return zeile.text;
        }
    }
    // Reached for an unknown key and also for a known key with an id from another type's block,
    // such as UNGUELTIGE_BIC with 601.
    throw std::runtime_error(
        concat("Unbekannte Kombination aus errorKey '", errorKey, "' und fehlerId '", fehlerId, "'\n"));
}

// Id 24 is answered from QUEND_TEXTE, id 2 from the default table. KEIN_FEHLER and unknown ids
// find nothing here either, and the default version then returns the empty text or throws.
std::string_view QuendFehlerLookup::getFormalFehlertext(int fehlerId) const {
    const std::string_view text = finde(QUEND_TEXTE, fehlerId);
    // The class name before the call is essential: unqualified, the function would call itself
    // without end.
    return text.empty() ? DefaultFehlerLookup::getFormalFehlertext(fehlerId) : text;
}

std::string_view QuendFehlerLookup::getVordefiniertFehlertext(std::string_view errorKey, int fehlerId) const {
    // The one predefined text that differs in this variant. It applies to any failure of this key,
    // as the default row does. KEIN_FEHLER is excluded so that it reaches the default version and
    // yields an empty text instead of this message.
    if (errorKey == UNGUELTIGE_BUNDESSTEUERNUMMER && fehlerId != KEIN_FEHLER) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig."_latin9;
    }
    return DefaultFehlerLookup::getVordefiniertFehlertext(errorKey, fehlerId);
}

// Both tables of wordings are reached through a shared object each, set up together on the first
// call, whichever flag that call passes. Later calls only choose between the two.
const DefaultFehlerLookup& fehlerLookup(bool quendTexte) {
    static const tarvik::util::ProcessWide<DefaultFehlerLookup> standard;
    static const tarvik::util::ProcessWide<QuendFehlerLookup> quend;
    // The result is a reference to the base class, so the Quend object is returned as itself and
    // not cut down to a copy of its base.
    return quendTexte ? *quend : *standard;
}

}  // namespace vaduravozu_22_0
