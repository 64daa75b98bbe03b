/*
 * Loads a plugin library, initialises it and finds the factories it offers. While the initialise
 * export runs, the plugin calls back into a context that fills info_; findFactory later searches
 * those registrations by type and resolves the symbol they name. What the plugin throws inside
 * guarded is rebuilt by fromCurrentException as a HostError that owns its text.
 */
#include "host/Plugin.h"

#include <dlfcn.h>

#include "host/Display.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

// Lives on the stack of Plugin's constructor, so the plugin may use it only until its initialise
// export returns. The texts are copied into info_, which stays.
class PluginKontext final : public iface::IPluginKontext {
public:
    explicit PluginKontext(PluginInfo& info) : info_(info) {}

    void meldeVersionen(std::string_view produktVersion, std::string_view dateiVersion,
                        std::string_view schnittstellenVersion) override {
        info_.produktVersion = produktVersion;
        info_.dateiVersion = dateiVersion;
        info_.schnittstellenVersion = schnittstellenVersion;
    }

    void registriereService(iface::Servicetyp typ, std::string_view factoryName, std::string_view pluginName,
                            std::string_view eigenschaften) override {
        info_.registrierungen.push_back(
            {typ, std::string(factoryName), std::string(pluginName), std::string(eigenschaften)});
    }

private:
    PluginInfo& info_;
};

void* load(const std::filesystem::path& library) {
    // A bare file name would send dlopen searching through the system's folders.
    const std::filesystem::path path = library.has_parent_path() ? library : "." / library;
    // RTLD_NOW makes an unresolved function fail here rather than in the middle of a later call;
    // RTLD_LOCAL keeps the plugin's symbols from serving libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw HostError(concat("cannot load the plugin: ", dlerror()));
    }
    return handle;
}

void* findExport(void* handle, const char* name) {
    void* address = dlsym(handle, name);
    if (address == nullptr) {
        throw HostError(concat("the plugin does not export ", name));
    }
    return address;
}

}  // namespace

// Where the body throws, handle_ is already complete, so its deleter closes the library again.
Plugin::Plugin(const std::filesystem::path& library) : handle_(load(library)) {
    auto* initialize =
        reinterpret_cast<iface::InitializeFunc*>(findExport(handle_.get(), iface::INITIALIZE_EXPORT));
    PluginKontext kontext(info_);
    if (!guarded([&] { return initialize(&kontext); })) {
        throw HostError("the plugin refused to initialise");
    }
}

void Plugin::Unload::operator()(void* handle) const {
    dlclose(handle);
}

// Must be called from within a handler, since a bare throw without a current exception ends the
// program.
HostError Plugin::fromCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& exception) {
            return HostError(concat("the plugin failed: ", displayLine(exception.what())));
        } catch (...) {
            return HostError("the plugin failed with an unknown exception");
        }
    } catch (...) {
        // Memory ran out, even for the HostError of displayLine.
        return HostError::speichermangel();
    }
}

// The first registration of a type wins; a later one of the same type is never reached.
void* Plugin::findFactory(iface::Servicetyp typ) const {
    for (const Registrierung& registrierung : info_.registrierungen) {
        if (registrierung.typ == typ) {
            return findExport(handle_.get(), registrierung.factoryName.c_str());
        }
    }
    throw HostError(concat("the plugin registers no service of type ", static_cast<int>(typ)));
}

}  // namespace tarvik::host
