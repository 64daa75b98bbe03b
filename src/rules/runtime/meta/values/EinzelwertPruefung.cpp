/*
 * Checks or converts one text value of one field by asking the field's format. Both public methods
 * go through ermittleFormalFehlertext, which runs the format in a throwaway context and hands back
 * the text of the first finding; the callers turn that text, or its mere presence, into an
 * exception. The conversion settings are built anew for each call from the metadata, the year and
 * an optional representation, so calls share no state of their own.
 */
#include "rules/runtime/meta/values/EinzelwertPruefung.h"

#include "rules/base/Texte.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/base/logging/LoggerImpl.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view STEUERNUMMER = "Steuernummer";

}  // namespace

// The comparison is exact. The target check in ZielfeldTransformation.cpp asks this as well, so a
// type added here also goes unchecked there when it is the type of the source field.
bool brauchtDefdatenSteuernummer(std::string_view feldtyp) {
    return feldtyp == STEUERNUMMER || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer"
           || feldtyp == "Bundessteuernummer";
}

// The answer holds either ValidType::Value::UNGEPRUEFT or the bool true. An invalid value never
// comes back as false, it throws.
boost::any EinzelwertPruefung::validiere(const MetaParameter& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error(std::string(
            "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_latin9));
    }
    // The cast wants exactly this pointer type; an entry of any other type throws
    // boost::bad_any_cast, which is no std::runtime_error. A missing entry and a null pointer mean
    // the same.
    const auto* defdaten =
        parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    if (defdaten == nullptr && brauchtDefdatenSteuernummer(metaWert<std::string>(feld_, KEY_Feldtyp))) {
        return ValidType::Value::UNGEPRUEFT;
    }
    if (ermittleFormalFehlertext(wert, erzeugeKonvertierungsInformation(nullptr), defdaten)) {
        throw std::runtime_error(concat("Der Wert '", wert, "' ist für das Feld '"_latin9,
                                        metaWert<std::string>(feld_, KEY_PfadName),
                                        "' nicht gültig."_latin9));
    }
    return true;
}

std::string EinzelwertPruefung::convert(std::string_view wert, const DarstellungsInformation* darstellung,
                                        bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const {
    const KonvertierungsInformation info = erzeugeKonvertierungsInformation(darstellung);
    // "a\r\nb" becomes "a\nb", while a lone \r stays. Check, message and conversion all use this
    // text.
    const std::string text = replaceAll(std::string(wert), "\r\n", "\n");

    // Why a tax number cannot be converted says more than the finding would, so that failure comes first.
    std::string ergebnis;
    if (!zurDarstellung && metaWert<std::string>(feld_, KEY_Feldtyp) == STEUERNUMMER) {
        ergebnis = format_.konvertiere(text, info, false, defdaten);
    }
    // A value to be displayed arrives in the stored form and is checked as such; a value to be
    // stored arrives in the given representation.
    const std::optional<std::string> fehler = ermittleFormalFehlertext(
        text, zurDarstellung ? erzeugeKonvertierungsInformation(nullptr) : info, defdaten);
    if (fehler) {
        throw FormalUngueltigException(
            concat("Der Wert '", text,
                   "' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", *fehler));
    }
    // Only a tax number on its way to the stored form has been converted by now. Any other value
    // is converted here, after it has passed the check.
    return ergebnis.empty() ? format_.konvertiere(text, info, zurDarstellung, defdaten) : ergebnis;
}

KonvertierungsInformation EinzelwertPruefung::erzeugeKonvertierungsInformation(
    const DarstellungsInformation* darstellung) const {
    return {meta_.getDezimaltrenner(), darstellung != nullptr ? *darstellung : DarstellungsInformation(),
            jahr_};
}

std::optional<std::string> EinzelwertPruefung::ermittleFormalFehlertext(
    std::string_view wert, const KonvertierungsInformation& info,
    const IDefdatenSteuernummer* defdaten) const {
    // The context needs some instance of the field. Fixed indices will do, because only the text
    // of a finding is read afterwards.
    const IdentifierImpl identifier(feld_.getName(), 1, 1, KEIN_USB);
    LoggerImpl ohneAusgabe;
    const ValidationLogger logger(ohneAusgabe);
    const DatenImpl daten;
    ErgebnisFacade funde;
    const PruefKontext kontext{.wert = wert,
                               .feld = identifier,
                               .ergebnis = funde,
                               .stumm = false,
                               .konvertierungsInformation = info,
                               .defdatenSteuernummer = defdaten,
                               .logger = logger,
                               .daten = daten,
                               .quendTexte = meta_.istQuellDatenart()};
    // Outcomes other than FEHLER count as valid, even if entries were recorded. With FEHLER the
    // format must have recorded at least one, since the first supplies the text.
    if (format_.validiere(kontext, meta_) != Pruefergebnis::FEHLER) {
        return std::nullopt;
    }
    return funde.getEintraege().at(0).text;
}

}  // namespace vaduravozu_22_0
