/*
 * Enters messages of a rule into the result, as errors or as hints depending on the kind of rule.
 * The overloads add the default category, build the identifier and fill the placeholders, then
 * meet in one function that adapts the rule name and the field to the interface in use.
 */
#include "rules/base/Texte.h"
#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

void RegelKontext::fuegeMeldungEin(std::string_view feld, const Kombination& k, std::string_view regelId,
                                   std::string_view text) {
    fuegeMeldungEin(feld, k, regelId, Fehlerkategorie::WERT_FEHLER, text);
}

void RegelKontext::fuegeMeldungEin(std::string_view feld, const Kombination& k, std::string_view regelId,
                                   Fehlerkategorie kategorie, std::string_view text) {
    fuegeMeldungEin(IdentifierImpl::ausKombination(std::string(feld), k), regelId, kategorie, text);
}

void RegelKontext::fuegeMeldungEin(const IIdentifier& feld, std::string_view regelId,
                                   Fehlerkategorie kategorie, std::string_view text) {
    // The placeholders are filled from the field as the rule knows it, before it is translated for
    // the message.
    melde(feld, regelId, kategorie, ersetzePlatzhalter(text, feld));
}

void RegelKontext::fuegeAuswertungsfehlerEin(const IIdentifier& feld, std::string_view regelId,
                                             const std::exception& fehler) {
    melde(feld, regelId, Fehlerkategorie::WERT_FEHLER,
          concat("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_latin9, fehler.what()));
}

// Starts from the external identifier and then takes back single parts: the Usb unless it is to be
// taken over, and the name for the old interface.
IdentifierImpl RegelKontext::meldeIdentifier(const IIdentifier& feld) const {
    IdentifierImpl gemeldet = validierung_.getUsbNummerierung().getExternenIdentifier(feld);
    if (!usbUebernehmen_) {
        gemeldet.setUsb(feld.getUsb());
    }
    if (!validierung_.isNeueSchnittstelle()) {
        gemeldet.setName(feld.getName());
    }
    return gemeldet;
}

void RegelKontext::melde(const IIdentifier& feld, std::string_view regelId, Fehlerkategorie kategorie,
                         std::string_view text) {
    // The old interface gets only the last segment, so 'a/b/c' becomes 'c'. Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole path remains.
    const std::string_view regel =
        validierung_.isNeueSchnittstelle() ? regelPfad_ : regelPfad_.substr(regelPfad_.rfind('/') + 1);
    const IdentifierImpl gemeldet = meldeIdentifier(feld);
    const bool istFehler = regelart_ == Regelart::FEHLER;
    if (logger_.isDebugEnabled()) {
        logger_.debug(istFehler ? "Fuege Fehler ein" : "Fuege Hinweis ein");
    }
    if (istFehler) {
        ergebnis_.addFehler(regel, regelId, gemeldet, gemeldet, text, kategorie);
    } else {
        ergebnis_.addHinweis(regel, regelId, gemeldet, gemeldet, text, kategorie);
    }
    // Tracing needs the data, so it is skipped when there are none; the message has been entered
    // by then.
    if (const IDaten* daten = validierung_.getDaten(); daten != nullptr && logger_.isTraceEnabled()) {
        logger_.logRegelFeuert(regel, validierung_.getUsbNummerierung().getExternenIdentifier(feld), *daten);
    }
}

}  // namespace vaduravozu_22_0
