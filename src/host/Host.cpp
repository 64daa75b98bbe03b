#include "host/Host.h"

#include <utility>

#include "host/Defdaten.h"
#include "host/Fehlertexte.h"
#include "host/Installation.h"

namespace tarvik::host {
namespace {

using iface::Servicetyp;

Finanzamtstabelle ladeFinanzamtstabelle(const Einstellungen& einstellungen) {
    if (const std::string& datei = einstellungen.find(FINANZAMTSDATEN)->second; !datei.empty()) {
        return Finanzamtstabelle::ausDatei(datei);
    }
    const std::filesystem::path installiert = installedFinanzamtsdatenPath();
    std::error_code ignored;
    return std::filesystem::exists(installiert, ignored) ? Finanzamtstabelle::ausDatei(installiert)
                                                         : Finanzamtstabelle::eingebaut();
}

}  // namespace

Host::Host(HostOptions options)
    : logger_(options.logger),
      einstellungen_(std::make_shared<const Einstellungen>(withDefaults(std::move(options.einstellungen)))),
      defdaten_(std::make_unique<Defdaten>(ladeFinanzamtstabelle(*einstellungen_))),
      plugin_(options.plugin.empty() ? defaultPluginPath() : options.plugin),
      service_(plugin_.createService<iface::IVelkaDataProcessingService>(Servicetyp::DATENVERARBEITUNG,
                                                                         logger_)) {}

template <typename Operation>
int Host::run(const Operation& operation) {
    // The creators belong to the whole process, and another host may have set its own meanwhile.
    offerHostObjekte(einstellungen_);
    return Plugin::guarded(operation);
}

int Host::read(Anfrage& anfrage, Dialekt dialekt) {
    return run([&] {
        return dialekt == Dialekt::ENTRY ? service_->readEds(anfrage, defdaten_.get(), nullptr)
                                         : service_->readNds(anfrage, defdaten_.get(), nullptr);
    });
}

int Host::process(Anfrage& anfrage) {
    const Fehlertexte texte;
    std::string ergebnis;
    const int code = run([&] { return service_->process(anfrage, *defdaten_, &texte, nullptr, ergebnis); });
    anfrage.setErgebnisXml(std::move(ergebnis));
    return code;
}

int Host::write(Anfrage& anfrage) {
    return run([&] { return service_->write(anfrage, nullptr); });
}

int Host::print(Anfrage& anfrage, print2::Druckauftrag& auftrag) {
    if (!engine_) {
        engine_ = print2::createPrintEngine(logger_, einstellungen_->find(SCHRIFTORDNER)->second);
    }
    return run([&] { return service_->print(anfrage, *defdaten_, *engine_, &auftrag); });
}

int Host::getSelectList(std::string_view feld, std::string& xml) const {
    const auto service = plugin_.createService<iface::ISelectListService>(Servicetyp::AUSWAHLLISTEN, logger_);
    return Plugin::guarded([&] { return service->getSelectList(feld, xml); });
}

std::string Host::getProcessingInfo() const {
    const auto service =
        plugin_.createService<iface::IProcessingInfoService>(Servicetyp::VERARBEITUNGSINFORMATION, logger_);
    std::string text;
    if (!Plugin::guarded([&] { return service->getProcessingInfo(text); })) {
        throw HostError("the plugin gave no processing properties");
    }
    return text;
}

}  // namespace tarvik::host
