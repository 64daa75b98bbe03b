/*
 * Fills a borrowed identifier with references into its column and position, copying only the Usb.
 */
#include "pomu2/data/GeliehenerIdentifier.h"

#include "pomu2/data/FeldWerte.h"
#include "pomu2/data/POMUIdentifier.h"

namespace tarvik::pomu2 {

GeliehenerIdentifier::GeliehenerIdentifier(const std::string& name, const std::vector<int>& indices,
                                           const FeldPosition& position)
    : name_(name),
      indices_(indices),
      usb_(position.getUsb()),
      indexLieferung_(position.getIndexLieferung()) {}

std::unique_ptr<vaduravozu_22_0::IIdentifier> GeliehenerIdentifier::clone() const {
    // The copy's constructor checks the indices again and would throw for fewer than two.
    return std::make_unique<POMUIdentifier>(*this);
}

}  // namespace tarvik::pomu2
