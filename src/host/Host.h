#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/Anfrage.h"
#include "host/Einstellungen.h"
#include "host/Plugin.h"
#include "platform/plugin2/Ergebniscode.h"
#include "platform/print2/PrintEngine.h"

namespace tarvik::host {

enum class Dialekt { ENTRY, PAYLOAD };

struct HostOptions {
    /// Empty for the plugin that belongs to the running program: see Installation.h.
    std::filesystem::path plugin;
    /// Those that differ from the defaults.
    Einstellungen einstellungen;
    /// Must outlive the host. Null for no log.
    iface::ILogger* logger = nullptr;
};

/// A loaded plugin with all that it needs around it, for any number of requests on one thread:
///
///     Host host;
///     Anfrage anfrage(xml);
///     if (host.read(anfrage) == 0 && host.process(anfrage) == 0 && host.write(anfrage) == 0) {
///         std::cout << anfrage.getAusgabeXml();
///     }
///
/// An int that an operation answers is an iface::ergebniscode. Every failure without a code, and whatever
/// the plugin throws, comes as a HostError.
class Host {
public:
    explicit Host(HostOptions options = {});

    int read(Anfrage& anfrage, Dialekt dialekt = Dialekt::ENTRY);
    /// Checks and enriches what was read, and leaves the result document in the request.
    int process(Anfrage& anfrage);
    /// Leaves the request's data in it as XML of the payload dialect.
    int write(Anfrage& anfrage);
    /// Writes a PDF into the folder of `auftrag`, and adds its path there. May answer a print2::druckfehler.
    int print(Anfrage& anfrage, print2::Druckauftrag& auftrag);

    /// Appends the select list of one field to `xml`, or all of them where `feld` is empty.
    int getSelectList(std::string_view feld, std::string& xml) const;
    /// Coded as IProcessingInfoService describes.
    std::string getProcessingInfo() const;
    const PluginInfo& getPluginInfo() const { return plugin_.getInfo(); }

private:
    template <typename Operation>
    int run(const Operation& operation);

    iface::ILogger* logger_;
    std::shared_ptr<const Einstellungen> einstellungen_;
    std::unique_ptr<const iface::IDefdaten> defdaten_;
    // The members below the plugin hold its code, and are destroyed before it is unloaded.
    Plugin plugin_;
    std::unique_ptr<iface::IVelkaDataProcessingService> service_;
    std::unique_ptr<print2::IPrintEngine> engine_;
};

}  // namespace tarvik::host
