#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/HostError.h"
#include "platform/plugin2/IPluginKontext.h"

namespace tarvik::host {

struct Registrierung {
    iface::Servicetyp typ;
    std::string factoryName;
    std::string pluginName;
    /// Coded as IProcessingInfoService describes.
    std::string eigenschaften;
};

/// What a plugin has said about itself.
struct PluginInfo {
    std::string produktVersion;
    std::string dateiVersion;
    std::string schnittstellenVersion;
    std::vector<Registrierung> registrierungen;
};

/// A loaded plugin library. Whatever it has made must be destroyed first, since that holds its code.
class TARVIK_EXPORT Plugin {
public:
    /// Loads and initialises the library. Throws HostError.
    explicit Plugin(const std::filesystem::path& library);

    const PluginInfo& getInfo() const { return info_; }
    /// The loaded library, which is the same for every Plugin of one file while any of them lives.
    const void* getBibliothek() const { return handle_.get(); }

    /// The service that is registered as `typ`, which must be a `Service`. `logger` may be null, and must
    /// outlive the service. Throws HostError.
    template <typename Service>
    std::unique_ptr<Service> createService(iface::Servicetyp typ, iface::ILogger* logger) const {
        auto* factory = reinterpret_cast<iface::ServiceFactory<Service>*>(findFactory(typ));
        std::unique_ptr<Service> service(guarded([&] { return factory(logger, nullptr); }));
        if (!service || !guarded([&] { return service->isValid(); })) {
            throw HostError("the plugin gave no usable service");
        }
        return service;
    }

    /// Answers what `call` does, and turns whatever it throws into a HostError: an exception of the plugin
    /// must not outlive the library.
    template <typename Call>
    static auto guarded(const Call& call) {
        try {
            return call();
        } catch (...) {
            throw fromCurrentException();
        }
    }

private:
    struct Unload {
        void operator()(void* handle) const;
    };

    /// The exception being handled, as the plugin's failure; where even its text finds no memory, the
    /// HostError that needs none.
    static HostError fromCurrentException() noexcept;
    void* findFactory(iface::Servicetyp typ) const;

    std::unique_ptr<void, Unload> handle_;
    PluginInfo info_;
};

}  // namespace tarvik::host
