/*
 * Holds what a run of CheckCommand needs and what it leaves behind. A test fills daten, modus and
 * regeln and starts the command, which calls back into alleRegeln or teilRegeln of this object.
 * Afterwards the findings are in ergebnis and the log lines in logger.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/runtime/evaluation/RegelKontext.h"
#include "rules/runtime/validation/CheckCommand.h"
#include "support/RecordingLogger.h"
#include "support/TestRegelwerk.h"

namespace vaduravozu_22_0 {

/// A run of the command on the made-up rule set. In place of rules it calls `regeln`.
struct Befehlslauf final : IValidatorIntern {
    explicit Befehlslauf(const RegelwerkDefinition& definition = testregelwerk::DEFINITION,
                         const MetaOptionen& optionen = {})
        : regelwerk(definition, optionen) {}

    void setze(const IdentifierImpl& feld, const std::string& wert) { daten.setWert(feld, wert); }
    // Made anew for each call, so settings such as modus must be in place before it.
    CheckCommand befehl() { return {*this, modus, regelwerk.validierung, logger}; }
    void checkAll() { befehl().checkAll(daten, {}, ergebnis); }

    std::vector<std::string> befunde() const {
        std::vector<std::string> ids;
        for (const auto& eintrag : ergebnis.getEintraege()) {
            ids.push_back(eintrag.fehlerId);
        }
        return ids;
    }

    void alleRegeln(RegelKontext& kontext, const ValidierungsModus& /*modus*/) const override {
        // Set before regeln is called, so it is true even if that throws.
        regelnGelaufen = true;
        regeln(kontext.getValidierung());
    }
    void teilRegeln(RegelKontext& kontext, const ValidierungsModus& optionen,
                    const GeaenderteFelder& felder) const override {
        geaendert = felder;
        alleRegeln(kontext, optionen);
    }

    TestRegelwerk regelwerk;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ValidierungsModus modus;
    RecordingLogger logger;
    // Does nothing by default, since an empty std::function would throw when called.
    std::function<void(const ValidierungsKontext&)> regeln = [](const ValidierungsKontext&) {};
    // Mutable, as the callbacks that set it are const.
    mutable bool regelnGelaufen = false;
    mutable GeaenderteFelder geaendert;
};

}  // namespace vaduravozu_22_0
