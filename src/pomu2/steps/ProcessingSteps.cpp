/*
 * Runs steps in sequence and carries them from the request down to the single declaration.
 * LoopNutzdaten hands each block of a request to its step, ErklProcessingStepAdapter turns a block
 * into a declaration, and a Composite can stand at any of these levels. The answers travel back up
 * through the same objects, and as sequence and loop both use sammle, a stopping code from deep
 * inside ends the enclosing ones too. Counting steps follows the same path.
 */
#include "pomu2/steps/ProcessingSteps.h"

#include <type_traits>

#include "platform/plugin2/Log.h"
#include "pomu2/steps/Bloecke.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

/// Takes a step's answer into that of its sequence. False where the sequence must stop.
bool sammle(int& gesamt, int code) {
    // A later OK does not erase an earlier finding: OK, BEFUNDE, OK gives BEFUNDE. A stopping code
    // replaces a BEFUNDE gathered before it.
    if (code != ergebniscode::OK) {
        gesamt = code;
    }
    return code == ergebniscode::OK || code == ergebniscode::BEFUNDE;
}

}  // namespace

template <typename Interface>
Composite<Interface>::Composite(iface::ILogger* logger, std::string_view name)
    : Step<Composite, Interface>(logger), name_(name) {}

template <typename Interface>
int Composite<Interface>::process(typename Interface::Subject& gegenstand, const Umgebung& umgebung) {
    protokolliere("Beginne");
    int gesamt = ergebniscode::OK;
    for (const auto& schritt : schritte_) {
        if (!sammle(gesamt, schritt->process(gegenstand, umgebung))) {
            break;
        }
    }
    // Also reached after a stopping code, so the log frame is closed unless a step throws.
    protokolliere("Beende");
    return gesamt;
}

template <typename Interface>
int Composite<Interface>::zaehleSchritte(std::string_view klassenname) const {
    int anzahl = 0;
    for (const auto& schritt : schritte_) {
        anzahl += schritt->zaehleSchritte(klassenname);
    }
    return anzahl;
}

template <typename Interface>
void Composite<Interface>::protokolliere(std::string_view was) const {
    // Only an unnamed sequence over blocks stays silent; unnamed sequences of the other kinds
    // still log, with an empty name.
    if (!name_.empty() || !std::is_same_v<Interface, INutzdatenProcessingStep>) {
        iface::logDebug(this->logger(), was, " Verarbeitung von ", name_);
    }
}

// The member templates are defined in this source file, so other translation units can link only
// the instantiations listed here. A new interface needs its own line.
template class Composite<IProcessingStep>;
template class Composite<INutzdatenProcessingStep>;
template class Composite<IErklProcessingStep>;

int ErklProcessingStepAdapter::process(POMUDaten& block, const Umgebung& umgebung) {
    // Gives null, not an exception, for a block that is no declaration.
    auto* erklaerung = dynamic_cast<POMUErklDaten*>(&block);
    if (erklaerung == nullptr) {
        iface::logError(
            logger(),
            "Inkonsistenter Zustand: Es liegen keine Erklärungssteuerdaten zur Validierung vor"_latin9);
        return ergebniscode::INKONSISTENTER_ZUSTAND;
    }
    return schritt_->process(*erklaerung, umgebung);
}

int ErklProcessingStepAdapter::zaehleSchritte(std::string_view klassenname) const {
    // The qualified call counts the adapter itself; without "Step::" the method would call itself
    // endlessly.
    return schritt_->zaehleSchritte(klassenname) + Step::zaehleSchritte(klassenname);
}

int LoopNutzdaten::process(iface::IVerarbeitungsKontext& anfrage, const Umgebung& umgebung) {
    const POMUNutzdatenListe* bloecke = bloeckeVon(anfrage);
    if (bloecke == nullptr) {
        iface::logError(logger(), FREMDE_NUTZDATEN);
        return ergebniscode::INKONSISTENTER_ZUSTAND;
    }
    if (umgebung.fortschritt != nullptr) {
        umgebung.fortschritt->beginne("Beginne Validierung", "", "", bloecke->getAnzahl());
    }
    int gesamt = ergebniscode::OK;
    for (int i = 0; i < bloecke->getAnzahl(); ++i) {
        POMUDaten& block = *bloecke->getNutzdatenblock(i);
        // Must precede the step, so that ergebnis already points to this block when the step adds
        // findings.
        umgebung.ergebnis.setAktuelleNutzdaten(&block);
        if (!sammle(gesamt, schritt_->process(block, umgebung))) {
            break;
        }
        // Reports a block only after its step has let the processing go on. The index counts from
        // 0, so the first block appears as "Steuerfall (0)".
        if (umgebung.fortschritt != nullptr) {
            umgebung.fortschritt->schrittErledigt("Validiert:", concat("Steuerfall (", i, ")"), "", i);
        }
    }
    // A request with no blocks answers OK.
    return gesamt;
}

int LoopNutzdaten::zaehleSchritte(std::string_view klassenname) const {
    return schritt_->zaehleSchritte(klassenname) + Step::zaehleSchritte(klassenname);
}

}  // namespace tarvik::pomu2
