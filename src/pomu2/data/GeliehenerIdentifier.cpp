#include "pomu2/data/GeliehenerIdentifier.h"

#include "pomu2/data/FeldWerte.h"
#include "pomu2/data/POMUIdentifier.h"

namespace tarvik::pomu2 {

GeliehenerIdentifier::GeliehenerIdentifier(const std::string& name, const FeldPosition& position)
    : name_(name),
      // Nearly every block asks for the identifier of each of its values, and nearly all are that simple.
      indices_{position.getErsterIndex(), position.getZweiterIndex()},
      usb_(position.getUsb()),
      indexLieferung_(position.getIndexLieferung()) {
    if (!position.istEinfach()) {
        const std::vector<int>& weitere = position.getWeitereIndizes();
        indices_.insert(indices_.end(), weitere.begin(), weitere.end());
    }
}

std::unique_ptr<vaduravozu_22_0::IIdentifier> GeliehenerIdentifier::clone() const {
    return std::make_unique<POMUIdentifier>(*this);
}

}  // namespace tarvik::pomu2
