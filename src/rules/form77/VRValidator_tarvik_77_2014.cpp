/*
 * Runs a full or a partial validation along one path: the runner is built if it is missing, a
 * recording is put between the caller and the rules if the debug level is on, and a CheckCommand
 * then runs the rules. Only exceptions from the CheckCommand step are logged here.
 */
#include "rules/form77/VRValidator_tarvik_77_2014.h"

#include <optional>

#include "rules/base/Texte.h"
#include "rules/runtime/validation/CheckCommand.h"
#include "rules/runtime/validation/TestfallAufzeichnung.h"

namespace tarvik_77_2014 {

using namespace rules;

void VRValidator_tarvik_77_2014::validiere(const IDaten& daten, const IdentifierZeiger* geaenderteFelder,
                                           const BedingungenNachName& bedingungen, IErgebnis& ergebnis,
                                           const ValidierungsModus& modus, ILogger& logger) {
    const Meta_tarvik_77_2014& meta = Meta_tarvik_77_2014::getInstance();
    if (!regeln_) {
        regeln_ = aufbau_(meta);
    }

    // Declared outside the if so that it lives through the run, since the references below may
    // lead into it.
    std::optional<TestfallAufzeichnung> testfall;
    if (logger.isDebugEnabled()) {
        testfall.emplace(daten, ergebnis, geaenderteFelder, bedingungen, modus, logger,
                         meta.getMetaDataValidierung());
    }
    // Both switch together, so the recording stands for the input and the result of the same run.
    const IDaten& quelle = testfall ? testfall->getDaten() : daten;
    IErgebnis& ziel = testfall ? testfall->getErgebnis() : ergebnis;

    const std::string_view operation = geaenderteFelder == nullptr ? "Validator_tarvik_77_2014::checkAll()"
                                                                   : "Validator_tarvik_77_2014::check()";
    try {
        CheckCommand befehl(*regeln_, modus, meta.getMetaDataValidierung(), logger);
        if (geaenderteFelder == nullptr) {
            befehl.checkAll(quelle, bedingungen, ziel);
        } else {
            befehl.check(quelle, *geaenderteFelder, bedingungen, ziel);
        }
    } catch (const std::exception& fehler) {
        if (logger.isErrorEnabled()) {
            logger.error(concat("Unerwarteter Fehler in ", operation, ": ", fehler.what()));
        }
        // A bare throw passes on the same exception object, so the caller can still catch it by
        // its own type.
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error(concat("Unbekannte exception in ", operation, '.'));
        }
        throw;
    }
}

}  // namespace tarvik_77_2014
