#include "rules/types/transformations/WertTransformation.h"

#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/types/transformations/Transformationen.h"

namespace vaduravozu_22_0 {
namespace {

using Art = Konvertierungsart;

constexpr WertTransformation STRING(transformiereString, {Art::TRUNCATE});
constexpr WertTransformation ZAHL(transformiereZahl,
                                  {Art::RUNDEN, Art::AUFRUNDEN, Art::ABRUNDEN, Art::VORZEICHEN_WECHSEL,
                                   Art::RUNDEN_UND_VORZEICHEN_WECHSEL, Art::AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
                                   Art::ABRUNDEN_UND_VORZEICHEN_WECHSEL});
constexpr WertTransformation DATUM(transformiereDatum, {Art::FOLGE_JAHR});
constexpr WertTransformation DATUM_BEREICH(transformiereDatumBereich);
constexpr WertTransformation JA(transformiereJa);
constexpr WertTransformation JA_NEIN(transformiereJaNein);
constexpr WertTransformation ENUMERATION(transformiereEnumeration, {Art::WERTE_ZUORDNUNG});
/// A text that may not be cut.
constexpr WertTransformation VORDEFINIERT(transformiereString);

struct Eintrag {
    std::string_view feldtyp;
    const WertTransformation* transformation;
};

constexpr Eintrag NACH_FELDTYP[] = {{"String", &STRING},
                                    {"NichtAbgeschlosseneEnumeration", &STRING},
                                    {"Zahl", &ZAHL},
                                    {"GeldBetragOhneCent", &ZAHL},
                                    {"GeldBetragMitCent", &ZAHL},
                                    {"Datum", &DATUM},
                                    {"DatumBereich", &DATUM_BEREICH},
                                    {"Ja", &JA},
                                    {"JaNein", &JA_NEIN},
                                    {"Enumeration", &ENUMERATION},
                                    {"EMail", &VORDEFINIERT},
                                    {"BIC", &VORDEFINIERT},
                                    {"IBAN", &VORDEFINIERT},
                                    {"Bundesfinanzamtsnummer", &VORDEFINIERT},
                                    {"Laenderkuerzel", &VORDEFINIERT},
                                    {"Steuernummer", &VORDEFINIERT},
                                    {"UStIdNr", &VORDEFINIERT},
                                    {"DATUM_MMJJ", &VORDEFINIERT},
                                    {"DATUM_TTMMJJ", &VORDEFINIERT},
                                    {"Bundessteuernummer", &VORDEFINIERT},
                                    {"deutscheUStIdNr", &VORDEFINIERT},
                                    {"Verfahrenskennung", &VORDEFINIERT},
                                    {"Registrierungsnummer", &VORDEFINIERT},
                                    {"IDNr", &VORDEFINIERT}};

}  // namespace

std::string WertTransformation::transformiere(std::string_view wert, const Konvertierung& konvertierung,
                                              const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    if (konvertierung.getArt() == Art::KONSTANTE_ZUORDNUNG) {
        return konvertierung.getParameter();
    }
    pruefeKonvertierungsart(konvertierung.getArt(), metaWert<std::string>(quelle, KEY_Name));
    return transformiereWert_(wert, konvertierung, quelle, ziel);
}

void WertTransformation::pruefeKonvertierungsart(Konvertierungsart art, std::string_view feldname) const {
    if ((konvertierungsarten_ & bit(art)) == 0) {
        throw std::runtime_error(concat("Die Konvertierungsart '", konvertierungsartToString(art),
                                        "' wird für das Feld '"_latin9, feldname,
                                        "' nicht unterstützt\n"_latin9));
    }
}

const WertTransformation& getWertTransformation(std::string_view feldtyp) {
    for (const Eintrag& eintrag : NACH_FELDTYP) {
        if (eintrag.feldtyp == feldtyp) {
            return *eintrag.transformation;
        }
    }
    throw std::runtime_error(concat("Der Feldtyp '", feldtyp, "' wird nicht unterstützt."_latin9));
}

}  // namespace vaduravozu_22_0
