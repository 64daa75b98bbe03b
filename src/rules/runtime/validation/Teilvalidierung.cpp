// The operations of CheckCommand that only a partial validation needs.

#include "rules/base/Ausnahmen.h"
#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/runtime/evaluation/RegelKontext.h"
#include "rules/runtime/validation/CheckCommand.h"

namespace vaduravozu_22_0 {
namespace {

/// Makes `muster` match `feld` too.
void verallgemeinere(IdentifierImpl& muster, const IdentifierImpl& feld) {
    // For 1, 2 against 1, 3 the pattern becomes 1, BELIEBIG. A position that is BELIEBIG already
    // stays so. Both sides need the same number of indices, which sammleRelevanteFelder checks
    // against the metadata.
    std::vector<int> indices = muster.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != feld.getIndices().at(i)) {
            indices[i] = BELIEBIG;
        }
    }
    muster.setIndices(indices);
    if (muster.getUsb() != feld.getUsb()) {
        muster.setUsb(BELIEBIG);
    }
}

}  // namespace

void CheckCommand::check(const IDaten& daten, const IdentifierZeiger& relevanteFelder,
                         const BedingungenNachName& bedingungen, IErgebnis& ergebnis) {
    const auto start = logger_.getStartzeit();
    beginne(daten, bedingungen);
    validierung_.setRelevanteFelder(relevanteFelder);
    // Outside the try block, so an exception from here reaches the caller without the log entry
    // below.
    const Felder relevant = sammleRelevanteFelder(relevanteFelder);
    try {
        pruefeTeilRegeln(relevant, ergebnis);
    } catch (const FeldInRegelMengeNichtDefiniertException& fehler) {
        meldeUndefiniertesFeld(fehler.feldName);
        throw;
    }
    logger_.logLaufzeit("Die Teilvalidierung der neuen Schnittstelle benötigt "_latin9, start);
}

CheckCommand::Felder CheckCommand::sammleRelevanteFelder(const IdentifierZeiger& relevanteFelder) {
    Felder relevant;
    for (const IIdentifier* feld : relevanteFelder) {
        const FeldInfo& info = meta_.getFeld(feld->getName());
        if (feld->getIndices().size() != info.ebenen.size()) {
            werfeValidatorException(falscheAnzahlIndices(*feld, info), meta_);
        }
        // Stored under the unique name, the form in which FormalePruefung compares fields with the
        // filter; the set drops duplicates.
        relevant.emplace(info.uniqueName, feld->getIndices(), feld->getUsb());
        // BELIEBIG makes all instances relevant, after which single ones are no longer added: of
        // the Usbs 1, BELIEBIG, 2 only the 1 is added singly.
        if (feld->getUsb() == BELIEBIG) {
            validierung_.setFeldInAllenInstanzenRelevant(info.uniqueName);
            validierung_.setAlleInstanzenRelevant();
        } else if (!validierung_.isAlleInstanzenRelevant()) {
            validierung_.addRelevanteInstanz(feld->getUsb());
        }
    }
    return relevant;
}

void CheckCommand::pruefeTeilRegeln(const Felder& relevant, IErgebnis& ergebnis) {
    // Must run before wandleInIntern below, since it registers the delivered sub-areas in the
    // numbering that the conversion uses.
    const FormalePruefung::Bilanz bilanz = pruefeFormal(ergebnis, relevant);
    if (logger_.isInfoEnabled()) {
        logger_.info(concat("Ende der formalen Überprüfung für relevante Felder - "_latin9,
                            ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER), " Fehler gefunden."));
    }
    if (!weiterPruefen(ergebnis, bilanz.tolerierteFehler)) {
        return;
    }
    const Felder relevantIntern = validierung_.getUsbNummerierung().wandleInIntern(relevant);
    validierung_.setGeaenderteFelder(relevantIntern);
    // OHNE_USB remains if no value had valid indices, and then there is no maximum to compare
    // with.
    if (bilanz.maxUsb != FormalePruefung::Bilanz::OHNE_USB) {
        pruefeInstanzanzahl(relevantIntern, bilanz.maxUsb);
    }
    const GeaenderteFelder geaendert = baueGeaenderteFelder(relevantIntern);
    RegelKontext kontext(validierung_, ergebnis, modus_, logger_.getLogger(), "pflichtFeldPruefung");
    kontext.setzeTeilvalidierungsMaske();
    regeln_.teilRegeln(kontext, modus_, geaendert);
}

void CheckCommand::pruefeInstanzanzahl(const Felder& relevantIntern, int maxUsb) {
    std::set<int> usbs;
    for (const IdentifierImpl& feld : relevantIntern) {
        usbs.insert(feld.getUsb());
    }
    // With a maximum of 3, the Usbs 1 and 2 count as a deviation, while 1, 2 and 3 do not; nor
    // does a set that contains BELIEBIG.
    validierung_.setInstanzanzahlAbweichend(!usbs.contains(BELIEBIG) && std::ssize(usbs) != maxUsb);
}

GeaenderteFelder CheckCommand::baueGeaenderteFelder(const Felder& relevantIntern) {
    GeaenderteFelder geaendert;
    for (const IdentifierImpl& feld : relevantIntern) {
        validierung_.registriereRelevantesFeld(feld);
        // The first field of a name becomes the pattern and is compared with itself, which changes
        // nothing; later ones widen it. Indices 1, 1 and 2, 2 give BELIEBIG twice, which also
        // matches 1, 2, so the pattern can be wider than the exact fields registered above.
        verallgemeinere(geaendert.try_emplace(feld.getName(), feld).first->second, feld);
    }
    return geaendert;
}

}  // namespace vaduravozu_22_0
