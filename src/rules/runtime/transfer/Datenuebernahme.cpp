/*
 * Walks through the instances of a declaration and sorts each one: what the target metadata has
 * room for becomes a group that assigns the field to itself, the rest is rejected. Rejected
 * instances are gathered in a local map and handed over only after the walk, so that an exception
 * on the way leaves the caller's map untouched.
 */
#include "rules/runtime/transfer/Datenuebernahme.h"

#include <algorithm>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/runtime/meta/values/WertePruefung.h"
#include "rules/runtime/transfer/MetaZuordnung.h"

namespace vaduravozu_22_0 {
namespace {

constexpr long GRUPPE_DER_SELBSTZUORDNUNG = 1;

bool indizesAusserhalb(const std::vector<int>& indices, const PfadeUndMaxIndices& ebenen) {
    // Giving both ends makes different lengths unequal. With the maxima 1 and 3, the indices {1,
    // 3} fit, while {1, 4}, {0, 1} and {1} do not.
    return !std::equal(indices.begin(), indices.end(), ebenen.begin(), ebenen.end(),
                       [](int index, const auto& ebene) { return index >= 1 && index <= ebene.second; });
}

bool usbUngueltig(int usb, int maxUsb) {
    // A field without a Usb takes only KEIN_USB. With a maximum of 2, the values 1 and 2 are
    // valid, and KEIN_USB must not be one of them.
    return maxUsb == KEIN_USB ? usb != KEIN_USB : usb < 1 || usb > maxUsb;
}

bool istNichtUebernehmbar(const IIdentifier& feld, const std::string& wert, const IMetaDatenartVZApp& meta,
                          const IMetaDataValidierung& validierung, const IDefdatenSteuernummer* defdaten) {
    const IMetaFeld* metaFeld = getMetaFeld(feld.getName(), meta);
    if (metaFeld == nullptr) {
        return true;
    }
    // Called for its exception alone, and before the room is tested: an invalid value ends the
    // whole walk even if its instance would have been rejected anyway. Values of unknown fields
    // never get here.
    metaFeld->getWertParams(KEY_Validierung, {wert, defdaten});
    return indizesAusserhalb(feld.getIndices(),
                             metaWert<PfadeUndMaxIndices>(*metaFeld, KEY_PfadeUndMaxIndices))
           || usbUngueltig(feld.getUsb(), getMaxUsb(feld.getName(), validierung));
}

Zuordnungsgruppe erzeugeSelbstZuordnung(const IIdentifier& feld, const std::string& wert) {
    // The pointer is only borrowed from the iterator's identifier. That is enough, because
    // MetaZuordnung clones what it is given.
    const Quelleinheit felder{&feld};
    return {std::make_shared<MetaZuordnung>(felder, Zieleinheit{{felder, wert}}, false,
                                            GRUPPE_DER_SELBSTZUORDNUNG)};
}

}  // namespace

Zuordnungsgruppen sammleFeldZuordnungen(const IDaten& daten, const IMetaDatenartVZApp& meta,
                                        const IMetaDataValidierung& validierung,
                                        PIIdentifierWerteMap& abgewiesen,
                                        const IDefdatenSteuernummer* defdaten) {
    Zuordnungsgruppen gruppen;
    PIIdentifierWerteMap ohnePlatz;
    for (const auto eintrag = daten.createIterator(); eintrag->hasNext(); eintrag->next()) {
        const IIdentifier& feld = eintrag->getIdentifier();
        const std::string wert = daten.getWert(feld);
        if (istNichtUebernehmbar(feld, wert, meta, validierung, defdaten)) {
            ohnePlatz.emplace(feld, wert);
        } else {
            gruppen.push_back(erzeugeSelbstZuordnung(feld, wert));
        }
    }
    abgewiesen.merge(ohnePlatz);
    return gruppen;
}

}  // namespace vaduravozu_22_0
