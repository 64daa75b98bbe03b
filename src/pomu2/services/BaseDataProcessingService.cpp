/*
 * Fetches the host's settings lazily and lends them out while the service keeps ownership.
 */
#include "pomu2/services/BaseDataProcessingService.h"

#include "platform/plugin2/Log.h"

namespace tarvik::pomu2 {

const iface::IEinstellungen* BaseDataProcessingService::getEinstellungen() {
    if (!einstellungen_) {
        einstellungen_ = iface::erzeugeHostObjekt<iface::IEinstellungen>();
    }
    // A failure is not remembered: the next call asks again.
    if (!einstellungen_) {
        iface::logError(logger_, "Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen");
    }
    return einstellungen_.get();
}

}  // namespace tarvik::pomu2
