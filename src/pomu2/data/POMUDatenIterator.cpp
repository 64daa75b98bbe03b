/*
 * Walks two levels, the columns and the entries within each, and is at its end once no column is
 * left.
 */
#include "pomu2/data/POMUDatenIterator.h"

namespace tarvik::pomu2 {

POMUDatenIterator::POMUDatenIterator(const FeldWerte& werte)
    : spalte_(werte.getSpalten().begin()), ende_(werte.getSpalten().end()) {
    betreteSpalte();
}

POMUDatenIterator::POMUDatenIterator(const FeldWerte& werte, const IIdentifier& ab)
    : spalte_(werte.getSpalten().find(std::string_view(ab.getName()))),
      ende_(werte.getSpalten().end()),
      eintrag_(spalte_->second.find(FeldPosition(ab))) {}

void POMUDatenIterator::next() {
    // Moving on relies on each column having an entry, as betreteSpalte does not skip empty ones.
    if (++eintrag_ == spalte_->second.end()) {
        ++spalte_;
        betreteSpalte();
    }
}

vaduravozu_22_0::IdentifierSicht POMUDatenIterator::getIdentifierSicht() const {
    const FeldPosition& position = eintrag_->first;
    // The view has room for the first two indices only, so a position with more takes the base
    // class's way.
    if (!position.istEinfach() && !position.getWeitereIndizes().empty()) {
        return IDatenIterator::getIdentifierSicht();
    }
    return {spalte_->first, position.getUsb(), position.getErsteIndizes()};
}

void POMUDatenIterator::betreteSpalte() {
    if (hasNext()) {
        eintrag_ = spalte_->second.begin();
    }
}

}  // namespace tarvik::pomu2
