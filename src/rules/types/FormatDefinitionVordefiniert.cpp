/*
 * Checks and converts field types that have a verifier of their own. The type's name selects two
 * things: the verifier from the factory and a row of the table below, which gives the key for
 * findings and any special treatment. A check first decides whether the type is exempt, then
 * brings a tax number into its stored form if conversion is on, and only then verifies it.
 * Reference data for tax numbers is handed through to the verifier, and konvertiere changes tax
 * numbers only.
 */
#include "rules/types/FormatDefinitionVordefiniert.h"

#include <array>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/base/findings/Meldungsschluessel.h"
#include "rules/types/FormalFehler.h"
#include "rules/types/KonvertierungsInformation.h"
#include "rules/types/verifiers/IFeldtypVordefiniert.h"

namespace vaduravozu_22_0 {

namespace {

namespace key = meldungsschluessel;

/// What a type needs beyond its verifier.
enum class Besonderheit {
    KEINE,
    FINANZAMTSDATEN,  ///< not checked in the source data of a value transfer
    STEUERNUMMER,     ///< likewise, and it may come in a regional display form
    TESTNUMMERN,      ///< a valid number that begins with 0 is for tests only
    LAENGE,           ///< the record's lengths are checked too
};

struct Typ {
    std::string_view name;
    std::string_view fehlerKey;
    // The default lets a row leave this out, as the one for IBAN does.
    Besonderheit besonderheit = Besonderheit::KEINE;
};

// The names must match the format's typName exactly, including case. A type without a row makes
// validiere throw, even if the factory has a verifier for it.
constexpr auto TYPEN = std::to_array<Typ>({
    {"Steuernummer", key::UNGUELTIGE_STEUERNUMMER, Besonderheit::STEUERNUMMER},
    {"Bundessteuernummer", key::UNGUELTIGE_BUNDESSTEUERNUMMER, Besonderheit::STEUERNUMMER},
    {"Bundesfinanzamtsnummer", key::UNGUELTIGE_BUNDESFINANZAMTSNUMMER, Besonderheit::FINANZAMTSDATEN},
    {"Laenderkuerzel", key::UNGUELTIGES_LAENDERKUERZEL, Besonderheit::FINANZAMTSDATEN},
    {"IDNr", key::UNGUELTIGE_ID_NUMMER, Besonderheit::TESTNUMMERN},
    {"EMail", key::UNGUELTIGE_EMAIL, Besonderheit::LAENGE},
    {"UStIdNr", key::UNGUELTIGE_USTIDNR},
    {"deutscheUStIdNr", key::UNGUELTIGE_DEUTSCHE_USTIDNR},
    {"IBAN", key::UNGUELTIGE_IBAN},
    {"BIC", key::UNGUELTIGE_BIC},
    {"DATUM_MMJJ", key::UNGUELTIGES_DATUM_MMJJ},
    {"DATUM_TTMMJJ", key::UNGUELTIGES_DATUM_TTMMJJ},
    {"Verfahrenskennung", key::UNGUELTIGE_VERFAHRENSKENNUNG},
    {"Registrierungsnummer", key::UNGUELTIGE_REGISTRIERUNGSNUMMER},
});

constexpr std::string_view TEXT_TESTNUMMER =
    "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."_latin9;

const Typ* findeTyp(std::string_view name) {
    for (const Typ& typ : TYPEN) {
        if (typ.name == name) {
            return &typ;
        }
    }
    // The callers treat an unknown name differently: validiere throws, while konvertiere hands the
    // value back as it is.
    return nullptr;
}

bool wirdKonvertiert(const Typ& typ, const KonvertierungsInformation& info) {
    return typ.besonderheit == Besonderheit::STEUERNUMMER && info.isKonvertiereSteuernummer();
}

bool bleibtUngeprueft(const Typ& typ, const PruefKontext& kontext) {
    // Both conditions are needed: with quendTexte set, a Bundesfinanzamtsnummer is skipped but an
    // IBAN is still verified.
    return kontext.quendTexte
           && (typ.besonderheit == Besonderheit::STEUERNUMMER
               || typ.besonderheit == Besonderheit::FINANZAMTSDATEN);
}

Pruefergebnis verifiziere(std::string_view gespeichert, const Typ& typ, const IFeldtypVordefiniert& verifier,
                          const PruefKontext& kontext) {
    // Zero means valid. Any other number selects the wording of the finding under the type's key.
    if (const int id = verifier.verify(gespeichert, kontext.defdatenSteuernummer); id != 0) {
        return meldeFormalFehlerFuerFeld(typ.fehlerKey, vordefiniertFehlertext(typ.fehlerKey, id, kontext),
                                         kontext);
    }
    // Asked only after the verifier has accepted the number, so an invalid one that begins with 0
    // is reported as invalid and not as a test number. The key used here makes meldeFormalFehler
    // return TOLERIERT instead of FEHLER.
    if (typ.besonderheit == Besonderheit::TESTNUMMERN && gespeichert.starts_with('0')) {
        return meldeFormalFehlerFuerFeld(key::TEST_ID_NUMMER, TEXT_TESTNUMMER, kontext);
    }
    return Pruefergebnis::KORREKT;
}

}  // namespace

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatParameterVordefiniert& parameter)
    : FormatDefinitionBasis(FormatTyp::VORDEFINIERT, parameter.typName), parameter_(parameter) {
    // Published for each predefined type, though only types marked LAENGE are measured against
    // these limits in validiere.
    setLaengen(parameter.minLaenge, parameter.maxLaenge);
}

Pruefergebnis FormatDefinitionVordefiniert::validiere(const PruefKontext& kontext,
                                                      const IMetaDataValidierung& /*meta*/) const {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtypVerifier(parameter_.typName);
    const Typ* typ = findeTyp(parameter_.typName);
    if (typ == nullptr) {
        throw std::runtime_error(std::string("FeldtypName nicht untersützt!"_latin9));
    }
    // Has to come before the conversion, which can throw when there is no reference data; an
    // exempt value must not get that far.
    if (bleibtUngeprueft(*typ, kontext)) {
        return Pruefergebnis::KORREKT;
    }
    if (wirdKonvertiert(*typ, kontext.konvertierungsInformation)) {
        KonvertierungsErgebnis gespeichert;
        try {
            gespeichert = verifier.convert(kontext.wert, kontext.defdatenSteuernummer);
        } catch (const std::runtime_error& fehler) {
            // Without reference data the check itself cannot run; a display form without its state number
            // is a faulty value.
            if (kontext.defdatenSteuernummer == nullptr) {
                throw;
            }
            // The exception's own message becomes the text of the finding. Exceptions not derived
            // from std::runtime_error are not caught and leave the check.
            return meldeFormalFehlerFuerFeld(typ->fehlerKey, fehler.what(), kontext);
        }
        // A message from the conversion means that there is no stored form to verify, so it is
        // reported directly. Otherwise the converted value is verified, while the finding still
        // refers to the context with the value as entered.
        return isNull(gespeichert.meldung)
                   ? verifiziere(gespeichert.wert, *typ, verifier, kontext)
                   : meldeFormalFehlerFuerFeld(typ->fehlerKey, gespeichert.meldung, kontext);
    }
    const Pruefergebnis ergebnis = verifiziere(kontext.wert, *typ, verifier, kontext);
    // The length is a second hurdle: an e-mail address that the verifier rejects gets that finding
    // alone, and one that it accepts can still be too short or too long.
    if (ergebnis == Pruefergebnis::KORREKT && typ->besonderheit == Besonderheit::LAENGE) {
        return pruefeTextLaenge(kontext, parameter_.minLaenge, parameter_.maxLaenge);
    }
    return ergebnis;
}

std::string FormatDefinitionVordefiniert::konvertiere(std::string_view wert,
                                                      const KonvertierungsInformation& info,
                                                      bool zurDarstellung,
                                                      const IDefdatenSteuernummer* defdaten) const {
    const Typ* typ = findeTyp(parameter_.typName);
    // The null test must precede wirdKonvertiert, which takes the row by reference. Empty values
    // stay empty and never reach the verifier.
    if (wert.empty() || typ == nullptr || !wirdKonvertiert(*typ, info)) {
        return std::string(wert);
    }
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtypVerifier(typ->name);
    // convert is the same step that validiere takes before verifying, so stored values and checked
    // values come from one routine; convertBack is its counterpart for display.
    return (zurDarstellung ? verifier.convertBack(wert, defdaten) : verifier.convert(wert, defdaten)).wert;
}

}  // namespace vaduravozu_22_0
