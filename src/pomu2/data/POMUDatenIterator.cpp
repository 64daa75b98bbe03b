#include "pomu2/data/POMUDatenIterator.h"

namespace tarvik::pomu2 {

POMUDatenIterator::POMUDatenIterator(const FeldWerte& werte)
    : werte_(werte), spalte_(werte.getSpalten().begin()), ende_(werte.getSpalten().end()) {
    betreteSpalte();
}

POMUDatenIterator::POMUDatenIterator(const FeldWerte& werte, const IIdentifier& ab)
    : werte_(werte),
      spalte_(werte.getSpalten().find(FeldWerte::NachName::Schluessel{ab.getName(), 0})),
      ende_(werte.getSpalten().end()),
      eintrag_((*spalte_)->ab(FeldPosition(ab))) {}

void POMUDatenIterator::next() {
    if (++eintrag_ == (*spalte_)->end()) {
        ++spalte_;
        betreteSpalte();
    }
}

vaduravozu_22_0::IdentifierSicht POMUDatenIterator::getIdentifierSicht() const {
    const FeldPosition& position = eintrag_->position;
    if (!position.istEinfach() && !position.getWeitereIndizes().empty()) {
        return IDatenIterator::getIdentifierSicht();
    }
    return {(*spalte_)->name(), position.getUsb(), position.getErsteIndizes()};
}

void POMUDatenIterator::betreteSpalte() {
    if (hasNext()) {
        eintrag_ = (*spalte_)->begin();
    }
}

}  // namespace tarvik::pomu2
