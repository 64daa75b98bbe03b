#include "pomu2/data/POMUDatenIterator.h"

namespace tarvik::pomu2 {

POMUDatenIterator::POMUDatenIterator(const FeldWerte& werte)
    : spalte_(werte.getSpalten().begin()), ende_(werte.getSpalten().end()) {
    betreteSpalte();
}

POMUDatenIterator::POMUDatenIterator(const FeldWerte& werte, const IIdentifier& ab)
    : spalte_(werte.getSpalten().find(std::string_view(ab.getName()))),
      ende_(werte.getSpalten().end()),
      eintrag_(spalte_->second.find(FeldPosition(ab))),
      identifier_(ab.getName()) {
    uebernimmPosition();
}

void POMUDatenIterator::next() {
    if (++eintrag_ != spalte_->second.end()) {
        uebernimmPosition();
    } else {
        ++spalte_;
        betreteSpalte();
    }
}

void POMUDatenIterator::betreteSpalte() {
    if (hasNext()) {
        identifier_.name_ = spalte_->first;
        eintrag_ = spalte_->second.begin();
        uebernimmPosition();
    }
}

void POMUDatenIterator::uebernimmPosition() {
    const FeldPosition& position = eintrag_->first;
    std::vector<int>& indices = identifier_.indices_;
    identifier_.usb_ = position.getUsb();
    indices[0] = position.getErsterIndex();
    indices[1] = position.getZweiterIndex();
    if (!einfach_ || !position.istEinfach()) {
        const std::vector<int>& weitere = position.getWeitereIndizes();
        indices.resize(2);
        indices.insert(indices.end(), weitere.begin(), weitere.end());
        identifier_.indexLieferung_ = position.getIndexLieferung();
        einfach_ = position.istEinfach();
    }
}

}  // namespace tarvik::pomu2
