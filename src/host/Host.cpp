#include "host/Host.h"

#include <optional>
#include <utility>

#include "host/Defdaten.h"
#include "host/Display.h"
#include "host/Fehlertexte.h"
#include "host/Installation.h"
#include "host/Meldungen.h"
#include "platform/print2/PrintEngine.h"

namespace tarvik::host {
namespace {

using iface::Servicetyp;
using namespace iface::ergebniscode;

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
    : meldungen_(std::make_unique<Meldungen>(options.logger)),
      einstellungen_(std::make_shared<const Einstellungen>(withDefaults(std::move(options.einstellungen)))),
      defdaten_(std::make_unique<Defdaten>(ladeFinanzamtstabelle(*einstellungen_))),
      plugin_(options.plugin.empty() ? defaultPluginPath() : options.plugin),
      service_(plugin_.createService<iface::IVelkaDataProcessingService>(Servicetyp::DATENVERARBEITUNG,
                                                                         meldungen_.get())) {}

Host::~Host() = default;

template <typename Operation>
Antwort Host::run(const Operation& operation) {
    // The creators belong to the whole process, and another host may have set its own meanwhile.
    offerHostObjekte(einstellungen_);
    meldungen_->beginne();
    Antwort antwort{Plugin::guarded(operation), {}};
    if (antwort.code != OK && antwort.code != BEFUNDE) {
        antwort.grund =
            meldungen_->getFehler().empty() ? std::string(meaningOf(antwort.code)) : meldungen_->getFehler();
    }
    return antwort;
}

Antwort Host::read(Anfrage& anfrage, Dialekt dialekt) {
    anfrage.geprueft_ = false;
    return run([&] {
        return dialekt == Dialekt::ENTRY ? service_->readEds(anfrage, defdaten_.get(), nullptr)
                                         : service_->readNds(anfrage, defdaten_.get(), nullptr);
    });
}

Antwort Host::process(Anfrage& anfrage) {
    const Fehlertexte texte;
    std::string ergebnis;
    anfrage.geprueft_ = false;
    Antwort antwort = run([&] { return service_->process(anfrage, *defdaten_, &texte, nullptr, ergebnis); });
    anfrage.setErgebnisXml(std::move(ergebnis));
    // The first page's checks alone run no plausibility rule.
    anfrage.geprueft_ = antwort.code == OK && !anfrage.parameter_.ersteSeiteValidierung;
    return antwort;
}

Antwort Host::write(Anfrage& anfrage) {
    return run([&] { return service_->write(anfrage, nullptr); });
}

Antwort Host::print(Anfrage& anfrage, print2::Druckauftrag& auftrag) {
    // The plugin takes a mode that it does not know for a print to the tax office, even of a draft.
    if (auftrag.betriebsmodus != print2::Betriebsmodus::CLIENT
        && auftrag.betriebsmodus != print2::Betriebsmodus::SERVER) {
        return {ALLGEMEINER_FEHLER, "the print job's betriebsmodus is neither CLIENT nor SERVER"};
    }
    if (!engine_) {
        engine_ = print2::createPrintEngine(meldungen_.get(), einstellungen_->find(SCHRIFTORDNER)->second);
    }
    // A job that asks for the final print of unchecked data gets a draft, as the request asks for one then.
    const std::optional<print2::Druckmodus> verlangt = auftrag.druckmodus;
    if (!anfrage.geprueft_ && verlangt == print2::Druckmodus::LIVE) {
        auftrag.druckmodus = print2::Druckmodus::PREVIEW;
    }
    anfrage.entwurfVerlangt_ = verlangt == print2::Druckmodus::PREVIEW;
    struct Zuruecksetzen {
        Anfrage& anfrage;
        print2::Druckauftrag& auftrag;
        std::optional<print2::Druckmodus> modus;
        ~Zuruecksetzen() {
            auftrag.druckmodus = modus;
            anfrage.entwurfVerlangt_ = false;
        }
    } zuruecksetzen{anfrage, auftrag, verlangt};
    return run([&] { return service_->print(anfrage, *defdaten_, *engine_, &auftrag); });
}

int Host::getSelectList(std::string_view feld, std::string& xml) const {
    const auto service =
        plugin_.createService<iface::ISelectListService>(Servicetyp::AUSWAHLLISTEN, meldungen_.get());
    return Plugin::guarded([&] { return service->getSelectList(feld, xml); });
}

std::string Host::getProcessingInfo() const {
    const auto service = plugin_.createService<iface::IProcessingInfoService>(
        Servicetyp::VERARBEITUNGSINFORMATION, meldungen_.get());
    std::string text;
    if (!Plugin::guarded([&] { return service->getProcessingInfo(text); })) {
        throw HostError("the plugin gave no processing properties");
    }
    return text;
}

}  // namespace tarvik::host
