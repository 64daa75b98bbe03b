/*
 * Walks several fields in step with a shared outer range. Each outer combination is written into
 * the leading positions of every field, and fresh iterators then run through the fields one after
 * another. Narrowing changes the ranges themselves, so it rebuilds the iterators and discards any
 * progress.
 */
#include "rules/runtime/evaluation/FeldGruppe.h"

#include <algorithm>
#include <iterator>

#include "rules/runtime/evaluation/ValidierungsKontext.h"

namespace vaduravozu_22_0 {

FeldGruppe::FeldGruppe(const SpecListe& specs, const Kombination& aktuell)
    : aussen_(specs.front().bereich(aktuell)), aussenIterator_(aussen_.begin()) {
    for (auto spec = std::next(specs.begin()); spec != specs.end(); ++spec) {
        felder_.emplace_back(*spec, aktuell);
    }
    // Loads the first combination now, so that the first request for an identifier already finds
    // its iterators.
    naechsteAeussereKombination();
}

IdentifierImpl FeldGruppe::naechsterIdentifier() {
    while (gueltig_) {
        if (aktuellesFeld_ == innen_.size()) {
            naechsteAeussereKombination();
        } else if (FeldIterator& feld = innen_[aktuellesFeld_]; feld.isGueltig()) {
            return IdentifierImpl::ausKombination(feld.getName(), feld.next());
        } else {
            ++aktuellesFeld_;
        }
    }
    return {};
}

void FeldGruppe::naechsteAeussereKombination() {
    gueltig_ = aussenIterator_.isGueltig();
    if (!gueltig_) {
        return;
    }
    const Kombination aussen = aussenIterator_.next();
    innen_.clear();
    aktuellesFeld_ = 0;
    for (FeldBereich& feld : felder_) {
        for (std::size_t position = 0; position < aussen.size(); ++position) {
            // Overwrites the values of the previous combination, and must come before begin(),
            // which starts from the range as it then stands.
            feld.setze(position, aussen[position]);
        }
        innen_.push_back(feld.begin());
    }
}

void FeldGruppe::begrenze(const ValidierungsKontext& validierung, const IndexMaske& maske) {
    const std::size_t aeussere = aussen_.anzahlPositionen();
    for (std::size_t position = 0; position < aeussere; ++position) {
        if (maske.bitAn(position)) {
            aussen_.begrenze(position, groessterWert(validierung, position));
        }
    }
    if (aussen_.istZuGross()) {
        aussen_.setzeFilterWennZuGross(validierung.getIndexEbenen());
    }
    for (FeldBereich& feld : felder_) {
        // Starts behind the outer positions, because those are set anew for each outer
        // combination.
        feld.begrenzeNachMaske(validierung, maske, aeussere);
        feld.setzeFilter(validierung);
    }
    // The constructor has already taken a combination from the wider range, so the walk must
    // restart from the narrowed one.
    aussenIterator_ = aussen_.begin();
    naechsteAeussereKombination();
}

int FeldGruppe::groessterWert(const ValidierungsKontext& validierung, std::size_t position) const {
    // getMaxPosition does not count rows, so it alone would cut a range over a table down to its first row.
    const bool istZeile = std::any_of(felder_.begin(), felder_.end(), [position](const FeldBereich& feld) {
        return feld.anzahlPositionen() == position + 1;
    });
    // With a field of two positions, position 1 is its row and the row count takes part in the
    // maximum; for position 0 it does not, unless another field has just one position.
    return std::max(validierung.getMaxPosition(position), istZeile ? validierung.getMaxZeile() : 0);
}

bool FeldGruppe::nichtAuswertbarInTeilvalidierung(const ValidierungsKontext& validierung) const {
    return std::any_of(felder_.begin(), felder_.end(), [&](const FeldBereich& feld) {
        return feld.nichtAuswertbarInTeilvalidierung(validierung);
    });
}

}  // namespace vaduravozu_22_0
