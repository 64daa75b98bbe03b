/*
 * Sets up a complete evaluation over a small rule set, so that a test can call the RegelKontext
 * directly. The constructor connects the data and stores the given values; setze() adds more, and
 * teilvalidierung() turns the run into a partial one. Reading a value can leave flags behind that
 * influence later strict tests, and gelesen() fetches and clears them.
 */
#pragma once

#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/runtime/evaluation/RegelKontext.h"
#include "support/RecordingLogger.h"
#include "support/TestRegelwerk.h"

namespace vaduravozu_22_0 {

inline constexpr Wahrheitswert WAHR = Wahrheitswert::WAHR;
inline constexpr Wahrheitswert MIT_LEERWERT = Wahrheitswert::WAHR_MIT_LEERWERT;
inline constexpr Wahrheitswert FALSCH = Wahrheitswert::FALSCH;

inline IdentifierImpl id(std::string_view spec) {
    // The combination is empty, so the spec has to consist of plain numbers, as in
    // "posten@-2@1@4".
    return RegelKontext::macheIdentifier({}, spec);
}

/// One run over the made-up rule set. Instances are written as specs.
struct Lauf {
    /// As a value: the instance has a formal error.
    static constexpr std::string_view FEHLERHAFT = "!";

    explicit Lauf(std::initializer_list<std::pair<std::string_view, std::string_view>> werte = {}) {
        validierung.setNeueSchnittstelle(true);
        validierung.setDaten(daten);
        for (const auto& [spec, wert] : werte) {
            setze(spec, wert);
        }
    }

    void setze(std::string_view spec, std::string_view wert) {
        const IdentifierImpl feld = id(spec);
        if (wert == FEHLERHAFT) {
            // A faulty instance gets no value; it is noted as faulty and then taken over at once,
            // so rules see it from the next call on.
            validierung.addFormalFehlerhaftesFeld(feld);
            validierung.uebernehmeFormalFehlerhafteFelder();
        } else {
            validierung.setzeWert(meta.getFeld(feld.getName()), feld.getUsb(), feld.getIndices(), wert, wert);
        }
    }

    void teilvalidierung(std::initializer_list<std::string_view> geaendert) {
        std::set<IdentifierImpl> felder;
        for (const std::string_view spec : geaendert) {
            validierung.registriereRelevantesFeld(*felder.insert(id(spec)).first);
        }
        validierung.setGeaenderteFelder(felder);
        // The mask is derived from the changed fields, so it comes after they are registered.
        regeln.setzeTeilvalidierungsMaske();
    }

    /// Consumes the flags: WAHR without any, MIT_LEERWERT after an empty value, FALSCH if not evaluable.
    Wahrheitswert gelesen() { return regeln.getWertstatus().verbrauche(true); }

    static const IMetaDataValidierung& probeMeta() {
        // Built on the first call and shared by all runs; being static, it outlives the reference
        // returned.
        static const TestRegelwerk regelwerk;
        return regelwerk.validierung;
    }

    // The order of these members matters: validierung is initialised from meta, and regeln from
    // the four members before it.
    const IMetaDataValidierung& meta = probeMeta();
    const Kombination k{KEIN_USB, 1, 1};
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ValidierungsModus modus;
    RecordingLogger logger;
    ValidierungsKontext validierung{meta};
    RegelKontext regeln{validierung, ergebnis, modus, logger, "/Haupt/Regel"};
};

}  // namespace vaduravozu_22_0
