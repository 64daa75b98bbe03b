#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "host/Anfrage.h"
#include "host/Einstellungen.h"
#include "host/Plugin.h"
#include "platform/plugin2/Ergebniscode.h"
#include "platform/print2/Druckauftrag.h"

namespace tarvik::print2 {
class IPrintEngine;
}

namespace tarvik::host {

class Meldungen;

/// Each member has a default, so that a caller names only those it sets.
struct HostOptions {
    /// Empty for the plugin that belongs to the running program: lib/libkavo_2014.so beside its bin folder.
    std::filesystem::path plugin{};
    /// Those that differ from the defaults. Their values reach the plugin byte for byte.
    Einstellungen einstellungen{};
    /// Must outlive the host. Null for no log.
    iface::ILogger* logger = nullptr;
};

/// What an operation on a request answers.
struct Antwort {
    /// An iface::ergebniscode; print may also answer a print2::druckfehler.
    int code = iface::ergebniscode::OK;
    /// Why it failed, in UTF-8, for people: what the plugin reported, or else what the code means. Empty
    /// for OK and BEFUNDE, whose details are in the result document.
    std::string grund;
};

/// A loaded plugin with all that it needs around it, for any number of requests. Its operations may be called
/// from any thread: those of every Host in the process take turns (docs/reference.md, Requests at once).
///
///     Host host;
///     Anfrage anfrage(xml);  // a copy: xml may go at once
///     if (host.read(anfrage).code == 0 && host.process(anfrage).code == 0 && host.write(anfrage).code == 0)
///     {
///         std::cout << anfrage.getAusgabeXml();
///     }
///
/// Every failure without a code, and whatever the plugin throws, comes as a HostError.
class TARVIK_EXPORT Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    // The deleted copy takes a reference to a Host that may change, so that `Host host({})` means the
    // options: a `{}` would make a temporary Host for a `const Host&` as well.
    Host(Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Forgets all that earlier operations left in the request, and reads its declaration: where that fails,
    /// the request holds nothing, as a new one.
    Antwort read(Anfrage& anfrage, Dialekt dialekt = Dialekt::ENTRY);
    /// Checks and enriches what was read, and leaves the result document in the request. Enriching adds
    /// fields, so a check after the first reads the declaration again, as the last read did, and answers as
    /// the first check did.
    Antwort process(Anfrage& anfrage);
    /// Leaves the request's data in it as XML of the payload dialect.
    Antwort write(Anfrage& anfrage);
    /// Writes a PDF into the folder of `auftrag`, and adds its path there. It is the final print only where
    /// the request's data, as they are now, have passed a whole `process` with code 0, and the request asks
    /// for no preview; any other printout is a draft, whatever `auftrag.druckmodus` asks for. A job whose
    /// `betriebsmodus` is neither CLIENT nor SERVER is refused with ALLGEMEINER_FEHLER.
    Antwort print(Anfrage& anfrage, print2::Druckauftrag& auftrag);

    /// Appends the select list of one field to `xml`, or all of them where `feld` is empty.
    int getSelectList(std::string_view feld, std::string& xml) const;
    /// Coded as IProcessingInfoService describes.
    std::string getProcessingInfo() const;
    const PluginInfo& getPluginInfo() const { return plugin_->getInfo(); }

private:
    // Hidden: no caller outside the library can reach it, so the library does not offer it.
    __attribute__((visibility("hidden")))
    Host(HostOptions options, std::unique_lock<std::recursive_mutex> sperre);

    template <typename Operation>
    Antwort run(Anfrage& anfrage, const Operation& operation);

    std::unique_ptr<Meldungen> meldungen_;
    std::shared_ptr<const Einstellungen> einstellungen_;
    std::unique_ptr<const iface::IDefdaten> defdaten_;
    // The members below the plugin hold its code, and are destroyed before it is released. A request that a
    // Host has worked on shares the plugin, so that its data keep their code while the request lives.
    std::shared_ptr<const Plugin> plugin_;
    std::unique_ptr<iface::IVelkaDataProcessingService> service_;
    std::unique_ptr<print2::IPrintEngine> engine_;
};

}  // namespace tarvik::host
