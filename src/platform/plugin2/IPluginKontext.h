#pragma once

#include <string_view>

#include "platform/plugin2/ILogger.h"
#include "platform/plugin2/IService.h"

namespace tarvik::plugin2::iface {

enum class Servicetyp { AUSWAHLLISTEN = 1, DATENVERARBEITUNG = 2, VERARBEITUNGSINFORMATION = 4 };

/// What a plugin introduces itself to.
class IPluginKontext {
public:
    virtual ~IPluginKontext() = default;

    virtual void meldeVersionen(std::string_view produktVersion, std::string_view dateiVersion,
                                std::string_view schnittstellenVersion) = 0;
    /// `factoryName` is an export of the plugin, a ServiceFactory. `eigenschaften` is coded like the text of
    /// IProcessingInfoService.
    virtual void registriereService(Servicetyp typ, std::string_view factoryName, std::string_view pluginName,
                                    std::string_view eigenschaften) = 0;
};

/// The export that the host calls first.
inline constexpr char INITIALIZE_EXPORT[] = "tarvik_plugin2_initialize";
using InitializeFunc = bool(IPluginKontext* kontext);

/// The caller owns the new service, and the service owns `objekt`. `logger` must outlive the service.
/// Both may be null.
template <typename Service>
using ServiceFactory = Service*(ILogger* logger, IHostObjekt* objekt);

}  // namespace tarvik::plugin2::iface
