#include "rules/runtime/meta/mandatory/FelderVordruckInfo.h"

#include "rules/base/identifiers/Indizes.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"

namespace vaduravozu_22_0 {

FelderVordruckInfo::FelderVordruckInfo(const IdentifierMenge& felder, const MetaDatenartVZApp& meta) {
    for (const IdentifierImpl& feld : felder) {
        const bool erstes = vordruckNamen_.empty();
        vordruckNamen_.insert(meta.getVordruckName(feld));
        if (erstes) {
            ersterIndex_ = vaduravozu_22_0::getErsterIndex(feld);
        } else if (ersterIndex_ != BELIEBIG && ersterIndex_ != vaduravozu_22_0::getErsterIndex(feld)) {
            ersterIndex_ = BELIEBIG;
        }
        if (feld.getUsb() != FeldMuster::OFFEN) {
            usb_ = feld.getUsb();
        }
    }
}

}  // namespace vaduravozu_22_0
