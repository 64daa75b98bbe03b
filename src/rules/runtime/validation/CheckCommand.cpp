/*
 * Runs a full validation and supplies the steps that a partial one shares with it. checkAll loads
 * the context, lets the formal check store the usable values there, and hands the same context to
 * the rules only if weiterPruefen agrees. Findings go to the caller's sink, whose error count is
 * weighed against the tally of tolerated findings to decide whether the rules run.
 */
#include "rules/runtime/validation/CheckCommand.h"

#include "rules/base/Ausnahmen.h"
#include "rules/base/Texte.h"
#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

CheckCommand::CheckCommand(const IValidatorIntern& regeln, const ValidierungsModus& modus,
                           const IMetaDataValidierung& meta, ILogger& logger)
    : regeln_(regeln),
      modus_(modus),
      meta_(meta),
      logger_(logger),
      konvertierungsInfo_(meta.getDezimaltrenner(), modus.darstellungsInformation,
                          meta.getVZFuerDatumsErgaenzung()),
      validierung_(meta) {}

void CheckCommand::checkAll(const IDaten& daten, const BedingungenNachName& bedingungen,
                            IErgebnis& ergebnis) {
    const auto start = logger_.getStartzeit();
    // Must come before the formal check, whose constructor dereferences the context's data.
    beginne(daten, bedingungen);
    try {
        pruefeAlleRegeln(ergebnis);
    } catch (const FeldInRegelMengeNichtDefiniertException& fehler) {
        meldeUndefiniertesFeld(fehler.feldName);
        // Rethrown after logging, so the caller still gets the exception, and the run time below
        // goes unlogged.
        throw;
    }
    logger_.logLaufzeit("Die Validierung der neuen Schnittstelle benötigt "_latin9, start);
}

void CheckCommand::beginne(const IDaten& daten, const BedingungenNachName& bedingungen) {
    validierung_.setNeueSchnittstelle(true);
    validierung_.setApplikationsBedingungen(bedingungen);
    validierung_.setDaten(daten);
}

void CheckCommand::pruefeAlleRegeln(IErgebnis& ergebnis) {
    // The empty set stands for no filter, so the values of all fields are checked.
    if (weiterPruefen(ergebnis, pruefeFormal(ergebnis, {}).tolerierteFehler)) {
        RegelKontext kontext(validierung_, ergebnis, modus_, logger_.getLogger());
        logger_.info("Starte alleRegeln");
        regeln_.alleRegeln(kontext, modus_);
    }
}

FormalePruefung::Bilanz CheckCommand::pruefeFormal(IErgebnis& ergebnis, const Felder& relevant) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const auto start = logger_.getStartzeit();
    // Grouped by name, so that one name can carry several relevant instances.
    RelevanteFelderJeName filter;
    for (const IdentifierImpl& feld : relevant) {
        filter[feld.getName()].insert(feld);
    }
    FormalePruefung pruefung(validierung_, ergebnis, modus_, konvertierungsInfo_, logger_);
    const FormalePruefung::Bilanz bilanz = pruefung.pruefe(filter.empty() ? nullptr : &filter);
    logger_.logLaufzeit("Die formale Prüfung benötigt "_latin9, start);
    return bilanz;
}

// The first mode stops whatever was found, the second only when errors outnumber the tolerated
// ones: 3 errors with 2 tolerated stop the run, 2 with 2 let it go on. In other modes the rules
// run despite errors.
bool CheckCommand::weiterPruefen(const IErgebnis& ergebnis, int tolerierteFehler) const {
    std::string_view grund;
    if (modus_.pruefungsart == Pruefungsart::nurFormalOhnePflichtFeldPruefung) {
        grund = "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    } else if (modus_.pruefungsart == Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern
               && ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER) > tolerierteFehler) {
        grund = "Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_latin9;
    } else {
        return true;
    }
    if (logger_.isInfoEnabled()) {
        logger_.info(grund);
    }
    return false;
}

void CheckCommand::meldeUndefiniertesFeld(std::string_view name) const {
    if (logger_.isErrorEnabled()) {
        logger_.error(concat("Undefiniertes Feld <", name, "> spezifiziert."));
    }
}

}  // namespace vaduravozu_22_0
