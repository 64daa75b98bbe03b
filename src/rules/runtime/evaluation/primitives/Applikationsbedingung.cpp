/*
 * Asks a named application condition for its verdict and turns the answer into a Wahrheitswert.
 * The field is first translated to its external identifier; then the interface in use decides
 * whether the current or the Alt path looks up the condition and gathers its arguments. Both paths
 * end in the same call wrapper, which turns whatever the condition throws into a
 * ValidatorException. A missing condition raises that exception too, while missing data raises
 * std::logic_error.
 */
#include <stdexcept>

#include "rules/base/Ausnahmen.h"
#include "rules/base/Texte.h"
#include "rules/base/identifiers/IdentifierKonvertierung.h"
#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

namespace {

template <typename Daten>
const Daten& vorhandene(const Daten* daten) {
    if (daten == nullptr) {
        throw std::logic_error("Die Validierung hat keine Daten.");
    }
    return *daten;
}

[[noreturn]] void throwFehler(const RegelKontext& kontext, const std::string& text) {
    const IMetaDataValidierung& meta = kontext.getMetaDaten();
    throw ValidatorException(meta.getAnwendung(), meta.getVZ(), meta.getDatenart(), text);
}

// Runs before the condition is called, so a missing one is reported with application, data kind,
// year and rule path instead of being dereferenced.
template <typename Bedingung>
const Bedingung& vorhandene(const Bedingung* bedingung, std::string_view name, const RegelKontext& kontext) {
    if (bedingung == nullptr) {
        const IMetaDataValidierung& meta = kontext.getMetaDaten();
        throwFehler(kontext, concat("Fehler für Applikation <"_latin9, meta.getAnwendung(), "> Datenart <",
                                    meta.getDatenart(), "> VeranlagungsJahr <", meta.getVZ(),
                                    ">: Applikationsbedingung '", name, "' für Regel '"_latin9,
                                    kontext.getRegelPfad(), "' fehlt"));
    }
    return *bedingung;
}

// The arguments are evaluated by the caller, outside the try block. Only what istErfuellt or the
// reading of its result throws is rewrapped here; a std::logic_error for missing data passes
// through unchanged.
template <typename Bedingung, typename... Argumente>
Wahrheitswert frage(const RegelKontext& kontext, std::string_view name, const Bedingung& bedingung,
                    const Argumente&... argumente) {
    const ValidationLogger& logger = kontext.getLogger();
    std::string geworfen;
    try {
        return wahrWenn(bedingung.istErfuellt(argumente..., logger.getLogger()));
    } catch (const std::exception& fehler) {
        geworfen = concat("Exception: '", fehler.what(), "'.");
    } catch (...) {
        geworfen = "unbekannte Exception";
    }
    // Both handlers only note what was thrown, so the text is built, logged and thrown in one
    // place.
    const std::string text =
        concat("Applikationsbedingung '", name, "' in Regel '", kontext.getRegelPfad(), "' wirft ", geworfen);
    if (logger.isErrorEnabled()) {
        logger.error(text);
    }
    throwFehler(kontext, text);
}

}  // namespace

const IDaten& RegelKontext::getDaten() const {
    return vorhandene(validierung_.getDaten());
}

Wahrheitswert RegelKontext::applikationsbedingung(std::string_view name, const IIdentifier& feld) const {
    const IdentifierImpl externesFeld = validierung_.getUsbNummerierung().getExternenIdentifier(feld);
    if (!validierung_.isNeueSchnittstelle()) {
        return applikationsbedingungAlt(name, externesFeld);
    }
    const IApplikationsBed& bedingung = vorhandene(validierung_.getApplikationsBedingung(name), name, *this);
    // The set holds addresses, not copies, so the listed fields must stay alive until the
    // condition has answered.
    IdentifierZeiger fehlerhafte;
    for (const IdentifierImpl& fehlerhaft : validierung_.getFormalFehlerhafteFelder()) {
        fehlerhafte.insert(&fehlerhaft);
    }
    const IdentifierZeiger keine;
    return frage(*this, name, bedingung, getDaten(), externesFeld,
                 istTeilvalidierung() ? validierung_.getRelevanteFelder() : keine, fehlerhafte);
}

// Expects the field already translated to its external form; it is not translated again here, only
// converted to a key.
Wahrheitswert RegelKontext::applikationsbedingungAlt(std::string_view name,
                                                     const IIdentifier& externesFeld) const {
    const IApplikationsBedAlt& bedingung =
        vorhandene(validierung_.getApplikationsBedingungAlt(name), name, *this);
    const std::set<FeldSchluessel> keine;
    return frage(*this, name, bedingung, vorhandene(validierung_.getDatenAlt()),
                 toFeldSchluessel(externesFeld, getMetaDaten()),
                 istTeilvalidierung() ? validierung_.getRelevanteFelderAlt() : keine,
                 toFeldSchluesselMenge(validierung_.getFormalFehlerhafteFelder(), getMetaDaten()));
}

}  // namespace vaduravozu_22_0
