/*
 * Answers questions about tax offices, tax numbers and IDs from one table, which the methods only
 * read. Checks of a number's form and check digits go to the rules, and those on tax numbers also
 * get this object, wrapped in a Pruefdaten. Methods that return int give 0 for success and
 * otherwise 1 or the rules' own code; lookups that find nothing give an empty result.
 */
#include "host/Defdaten.h"

#include "host/Pruefdaten.h"
#include "rules/types/verifiers/SteuernummerVerifier.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

namespace rules = vaduravozu_22_0;

constexpr int ERFOLG = 0;
constexpr int UNGUELTIG = 1;

}  // namespace

int Defdaten::ermittleDrucksteuernummer(std::string_view steuernummer, std::string& druckform) const {
    const Pruefdaten daten(*this);
    const rules::KonvertierungsErgebnis anzeige =
        rules::SteuernummerVerifier().convertBack(steuernummer, &daten);
    if (!anzeige.meldung.empty()) {
        return UNGUELTIG;
    }
    // Cuts at the last separator; where there is none, rfind gives npos and substr keeps the whole
    // text. On a failure above, `druckform` stays as the caller passed it.
    druckform = anzeige.wert.substr(0, anzeige.wert.rfind(rules::TRENNER_BUNDESLANDNUMMER));
    return ERFOLG;
}

int Defdaten::getFinanzamtsdaten(std::string_view finanzamt, iface::IFinanzamtsdaten& daten,
                                 int /*auswahl*/) const {
    // The header checks accept a recipient with blanks around it.
    finanzamt = util::trimView(finanzamt);
    const int nummer = util::toInt(finanzamt);
    const Finanzamtstabelle::Eintrag* land = tabelle_.findeLandVon(nummer);
    // The text is checked besides the number, since a number does not show how it was written:
    // "09181" has the value 9181 but five characters. `daten` is filled only after all three
    // checks.
    if (land == nullptr || finanzamt.size() != rules::LAENGE_FINANZAMTSNUMMER
        || !ascii::allDigits(finanzamt)) {
        return UNGUELTIG;
    }
    const Finanzamtstabelle::Eintrag* amt = tabelle_.findeFinanzamt(nummer);
    daten.setText(iface::IFinanzamtsdaten::NUMMER, finanzamt);
    // An office without an entry and one whose entry has an empty name are treated alike.
    daten.setName(amt != nullptr && !amt->name.empty() ? amt->name
                                                       : concat(finanzamt, " (", land->name, ')'));
    return ERFOLG;
}

int Defdaten::pruefeIdNr(std::string_view idNr, bool sonderkennung) const {
    // A leading 0 marks a test number, refused without `sonderkennung` before the rules see it.
    // With the flag it must still pass them.
    const bool testnummer = idNr.starts_with('0');
    return testnummer && !sonderkennung ? UNGUELTIG : rules::pruefeIdNr(idNr);
}

int Defdaten::pruefeSteuernummer(std::string_view steuernummer) const {
    return rules::pruefeSteuernummer(steuernummer, Pruefdaten(*this));
}

bool Defdaten::istFinanzamtGueltig(int finanzamt) const {
    return tabelle_.findeLandVon(finanzamt) != nullptr;
}

std::string Defdaten::getLandesempfaenger(int land) const {
    const Finanzamtstabelle::Eintrag* eintrag = tabelle_.findeLand(land);
    return eintrag != nullptr ? eintrag->kuerzel : std::string();
}

std::optional<iface::SteuernummerFormat> Defdaten::getFormatierung(int land) const {
    const Finanzamtstabelle::Eintrag* eintrag = tabelle_.findeLand(land);
    return eintrag != nullptr ? std::optional(eintrag->format) : std::nullopt;
}

std::optional<iface::Pruefziffernverfahren> Defdaten::getPruefziffernverfahren(int land, int finanzamt,
                                                                               int /*bezirk*/) const {
    const Finanzamtstabelle::Eintrag* amt = tabelle_.findeFinanzamt(finanzamt);
    // An office's own entry takes precedence over that of its state, and `land` counts only where
    // the office has none.
    const Finanzamtstabelle::Eintrag* eintrag = amt != nullptr ? amt : tabelle_.findeLand(land);
    return eintrag != nullptr ? std::optional(eintrag->verfahren) : std::nullopt;
}

}  // namespace tarvik::host
