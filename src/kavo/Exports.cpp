// The seven functions that the host finds by name. exports.map hides everything else.

#include <list>
#include <memory>

#include "kavo/KAVODataProcessingService.h"
#include "kavo/Registrierung.h"
#include "kavo/VRValidator.h"
#include "pomu2/services/SelectListService.h"
#include "util/TarvikVersion.h"

namespace {

using namespace tarvik;
using HostObjekt = std::unique_ptr<iface::IHostObjekt>;

void kopiere(std::string_view text, char* puffer) {
    puffer[text.copy(puffer, text.size())] = '\0';
}

}  // namespace

extern "C" {

TARVIK_EXPORT bool tarvik_plugin2_initialize(iface::IPluginKontext* kontext) {
    kontext->meldeVersionen(util::PRODUCT_VERSION, util::FILE_VERSION, util::getInterfaceVersion());
    kavo::registriereServices(*kontext, kavo::getVRValidator());
    return true;
}

TARVIK_EXPORT iface::IVelkaDataProcessingService* tarvik_plugin_get_dataprocessing_service_kavo(
    iface::ILogger* logger, iface::IHostObjekt* objekt) {
    HostObjekt eigenes(objekt);
    return new kavo::KAVODataProcessingService(kavo::getVRValidator(), kavo::getFeldVerzeichnis(),
                                               kavo::eingebetteteDruckvorlage(), logger, std::move(eigenes));
}

TARVIK_EXPORT iface::IProcessingInfoService* tarvik_plugin_get_processinginformation_service_kavo(
    iface::ILogger* /*logger*/, iface::IHostObjekt* objekt) {
    return kavo::erzeugeProcessingInfoService(HostObjekt(objekt)).release();
}

TARVIK_EXPORT iface::ISelectListService* tarvik_plugin_get_selectlistservice_kavo(
    iface::ILogger* logger, iface::IHostObjekt* objekt) {
    HostObjekt eigenes(objekt);
    return new pomu2::SelectListService(kavo::getVRValidator(), logger, std::move(eigenes));
}

TARVIK_EXPORT void tarvik_plugin_get_types(std::list<int>& typen) {
    typen.push_back(static_cast<int>(iface::Servicetyp::DATENVERARBEITUNG));
}

/// `puffer` must hold 15 bytes.
TARVIK_EXPORT void getTarvikSharedLibFileversion(char* puffer) {
    kopiere(util::FILE_VERSION, puffer);
}

/// `puffer` must hold 12 bytes.
TARVIK_EXPORT void getTarvikSharedLibProductversion(char* puffer) {
    kopiere(util::PRODUCT_VERSION, puffer);
}

}  // extern "C"
