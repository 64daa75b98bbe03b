/*
 * Writes the log lines about rules and their running times. The trace level decides everything
 * here: while it is off, no text is put together and no clock is read. For a measurement, take
 * getStartzeit first and pass its result to one of the run-time methods.
 */
#include "rules/base/logging/ValidationLogger.h"

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

void ValidationLogger::logRegelNichtAusgewertet(std::string_view regel, std::string_view grund) const {
    if (isTraceEnabled()) {
        info(concat("Regel <", regel, "> wird nicht ausgewertet. ", grund));
    }
}

void ValidationLogger::logRegelFeuert(std::string_view regel, const IIdentifier& feld,
                                      const IDaten& daten) const {
    if (isTraceEnabled()) {
        info(concat("Regel '", regel, "' feuert für '"_latin9, daten.getFeldBezeichner(feld), "'"));
    }
}

ValidationLogger::Zeitpunkt ValidationLogger::getStartzeit() const {
    // The default value is only a placeholder for a start time while trace is off.
    return isTraceEnabled() ? Zeitpunkt::clock::now() : Zeitpunkt{};
}

void ValidationLogger::logLaufzeit(std::string_view text, Zeitpunkt start) const {
    if (isTraceEnabled()) {
        const auto dauer =
            std::chrono::duration_cast<std::chrono::microseconds>(Zeitpunkt::clock::now() - start);
        trace(concat(text, ": ", dauer.count(), " microsec"));
    }
}

void ValidationLogger::logRegelLaufzeit(std::string_view regel, int index, Zeitpunkt start) const {
    if (isTraceEnabled()) {
        // Index 1 is left out: rule "R" is logged as "R" for index 1 and as "R(3)" for index 3.
        logLaufzeit(index == 1 ? concat(regel) : concat(regel, '(', index, ')'), start);
    }
}

}  // namespace vaduravozu_22_0
