/*
 * Runs the rule validator over one block and turns the outcome into an ergebniscode. process binds
 * the conditions to the block, validiere checks the whole block or its first page, and the
 * findings land in the shared ergebnis, whose counts then decide between OK and BEFUNDE. The two
 * kinds of validator exception caught here become codes that stop the processing. Since the bound
 * context is state of the validator object, one object can serve only one block at a time.
 */
#include "pomu2/steps/PomuValidator.h"

#include <vector>

#include "platform/plugin2/Log.h"
#include "pomu2/services/DefdatenSteuernummerImpl.h"
#include "pomu2/services/PomuLoggerAdapter.h"
#include "rules/base/Ausnahmen.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"

namespace tarvik::pomu2 {
namespace {

namespace rules = vaduravozu_22_0;

/// Holds the conditions to one block for as long as it lives, however the validation ends.
class Kontextbindung {
public:
    Kontextbindung(ApplikationsBedingungen& bedingungen, const POMUDaten& block, const Umgebung& umgebung)
        : bedingungen_(bedingungen) {
        bedingungen_.setzeKontext(block, umgebung);
    }
    // A copy would clear the context when it dies, while the original still needs it.
    Kontextbindung(const Kontextbindung&) = delete;
    Kontextbindung& operator=(const Kontextbindung&) = delete;
    ~Kontextbindung() { bedingungen_.vergissKontext(); }

private:
    ApplikationsBedingungen& bedingungen_;
};

std::vector<POMUIdentifier> felderDerErstenSeite(const POMUDaten& block,
                                                 const rules::IMetaDatenartVZApp& meta) {
    std::vector<POMUIdentifier> felder;
    for (const auto iterator = block.createIterator(); iterator->hasNext(); iterator->next()) {
        const IIdentifier& feld = iterator->getIdentifier();
        const rules::IMetaFeld* metaFeld = meta.getMetaFeld(feld.getName());
        // A field that the metadata does not know is left out without a message. The null test
        // must come first, as the next call dereferences the pointer.
        if (metaFeld != nullptr && rules::metaWert<bool>(*metaFeld, rules::KEY_ErsteSeiteFeld)) {
            felder.emplace_back(feld);
        }
    }
    return felder;
}

}  // namespace

int PomuValidator::process(POMUDaten& block, const Umgebung& umgebung) {
    try {
        // Declared inside the try block, so the context is already cleared when a handler runs or
        // the errors are counted.
        const Kontextbindung bindung(bedingungen_, block, umgebung);
        validiere(block, umgebung);
    } catch (const rules::FeldInRegelMengeNichtDefiniertException& fehler) {
        iface::logError(logger(), "Unerwartete Elemente im Eingangs-XML gefunden: ", fehler.what());
        return ergebniscode::UNERWARTETE_ELEMENTE;
    } catch (const rules::ValidatorException& fehler) {
        iface::logError(logger(), "Aufruf des Validators scheiterte: ", fehler.what());
        return ergebniscode::INTERNER_FEHLER;
    }

    // Only these two categories count: two WERT_FEHLER and one AUSLASSUNGS_FEHLER give 3 and so
    // BEFUNDE.
    const int anzahl = umgebung.ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER)
                       + umgebung.ergebnis.getAnzahl(Fehlerkategorie::AUSLASSUNGS_FEHLER);
    if (anzahl == 0) {
        iface::logDebug(logger(), "Beende Validierung mit Generat: Keine Fehler gefunden");
        return ergebniscode::OK;
    }
    iface::logInfoMeldung(logger(), "Beende Validierung mit Generate: ", anzahl, " Fehler gefunden");
    return ergebniscode::BEFUNDE;
}

void PomuValidator::validiere(const POMUDaten& block, const Umgebung& umgebung) {
    const DefdatenSteuernummerImpl defdaten(umgebung.defdaten);
    // modus keeps a pointer to the local defdaten, which must therefore live until the validator
    // call returns.
    const rules::ValidierungsModus modus{.defdaten = &defdaten};
    PomuLoggerAdapter log(logger());

    if (!umgebung.parameter.isErsteSeiteValidierung()) {
        validator_.checkAll(block, bedingungen_.nachName(), umgebung.ergebnis, modus, log);
        return;
    }
    // The list must be complete before addresses are taken from it: adding a field later could
    // move the elements and leave zeiger dangling.
    const std::vector<POMUIdentifier> felder = felderDerErstenSeite(block, validator_.getMetaDaten());
    rules::IdentifierZeiger zeiger;
    // Iterates by reference, because the address of a copy would be that of the loop variable and
    // not of the element.
    for (const POMUIdentifier& feld : felder) {
        zeiger.insert(&feld);
    }
    validator_.check(block, zeiger, bedingungen_.nachName(), umgebung.ergebnis, modus, log);
}

}  // namespace tarvik::pomu2
