// A plugin whose factory throws an exception that cannot be used once the library is gone.

#include <exception>

#include "platform/plugin2/IPluginKontext.h"
#include "util/text/Latin9.h"

namespace {

struct Panne : std::exception {
    const char* what() const noexcept override { return "Störung"_latin9.data(); }
};

}  // namespace

extern "C" {

TARVIK_EXPORT bool tarvik_plugin2_initialize(tarvik::iface::IPluginKontext* kontext) {
    kontext->registriereService(tarvik::iface::Servicetyp::DATENVERARBEITUNG, "create", "THROWING", "");
    return true;
}

TARVIK_EXPORT tarvik::iface::IVelkaDataProcessingService* create(tarvik::iface::ILogger* /*logger*/,
                                                                 tarvik::iface::IHostObjekt* /*objekt*/) {
    throw Panne();
}

}  // extern "C"
