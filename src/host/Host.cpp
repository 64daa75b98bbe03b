#include "host/Host.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "host/AsHostError.h"
#include "host/Defdaten.h"
#include "host/Display.h"
#include "host/Fehlertexte.h"
#include "host/Installation.h"
#include "host/Meldungen.h"
#include "host/Prozesssperre.h"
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

/// The creators belong to the whole process, and another host may have set its own meanwhile.
template <typename Make>
auto mitEigenenObjekten(const std::shared_ptr<const Einstellungen>& einstellungen, const Make& make) {
    offerHostObjekte(einstellungen);
    return make();
}

int lies(iface::IVelkaDataProcessingService& service, const iface::IDefdaten* defdaten, Anfrage& anfrage,
         Dialekt dialekt) {
    return dialekt == Dialekt::ENTRY ? service.readEds(anfrage, defdaten, nullptr)
                                     : service.readNds(anfrage, defdaten, nullptr);
}

/// A print that finds no memory answers as the print engine does then, as far as the answer can be made.
Antwort ohneSpeicherImDruck() {
    try {
        return {print2::druckfehler::ABBRUCH, print2::druckfehler::SPEICHERMANGEL};
    } catch (const std::bad_alloc&) {
        throw HostError::speichermangel();
    }
}

}  // namespace

std::unique_lock<std::recursive_mutex> sperreProzess() {
    static std::recursive_mutex sperre;
    return std::unique_lock(sperre);
}

// The lock is an argument, so that it is held until the last member has been made, or has been destroyed
// again where one throws.
Host::Host(HostOptions options) try : Host(std::move(options), sperreProzess()) {
} catch (...) {
    rethrowAsHostError();
}

Host::Host(HostOptions options, std::unique_lock<std::recursive_mutex> /*sperre*/)
    : meldungen_(std::make_unique<Meldungen>(options.logger)),
      einstellungen_(std::make_shared<const Einstellungen>(withDefaults(std::move(options.einstellungen)))),
      defdaten_(std::make_unique<Defdaten>(ladeFinanzamtstabelle(*einstellungen_))),
      plugin_(std::make_shared<const Plugin>(options.plugin.empty() ? defaultPluginPath() : options.plugin)),
      service_(mitEigenenObjekten(einstellungen_, [&] {
          return plugin_->createService<iface::IVelkaDataProcessingService>(Servicetyp::DATENVERARBEITUNG,
                                                                            meldungen_.get());
      })) {}

Host::~Host() {
    const auto sperre = sperreProzess();
    engine_.reset();
    service_.reset();
    plugin_.reset();
}

template <typename Operation>
Antwort Host::run(Anfrage& anfrage, const Operation& operation) {
    offerHostObjekte(einstellungen_);
    // Each Host has a Plugin of its own, while the library of a file is loaded once, and one share of it
    // keeps it loaded: a request that many Hosts of one file take on keeps one share. While that share
    // lives, every load of the file answers the same handle.
    const void* bibliothek = plugin_->getBibliothek();
    if (std::none_of(
            anfrage.plugins_.begin(), anfrage.plugins_.end(),
            [&](const std::shared_ptr<const void>& geteilt) { return geteilt.get() == bibliothek; })) {
        anfrage.plugins_.emplace_back(plugin_, bibliothek);
    }
    meldungen_->beginne();
    Antwort antwort{Plugin::guarded(operation), {}};
    if (antwort.code != OK && antwort.code != BEFUNDE) {
        antwort.grund =
            meldungen_->getFehler().empty() ? std::string(meaningOf(antwort.code)) : meldungen_->getFehler();
    }
    return antwort;
}

Antwort Host::read(Anfrage& anfrage, Dialekt dialekt) try {
    const auto sperre = sperreProzess();
    // The reader hands nothing over where it fails, so a failed read must find nothing of an earlier one.
    anfrage.leere();
    anfrage.dialekt_ = dialekt;
    return run(anfrage, [&] { return lies(*service_, defdaten_.get(), anfrage, dialekt); });
} catch (...) {
    rethrowAsHostError();
}

Antwort Host::process(Anfrage& anfrage) try {
    const auto sperre = sperreProzess();
    const Fehlertexte texte;
    std::string ergebnis;
    anfrage.geprueft_ = false;
    // A check that throws leaves no result, rather than the one of an earlier check.
    anfrage.setErgebnisXml({});
    Antwort antwort = run(anfrage, [&] {
        // A check adds fields, which the next one would refuse as the declaration's own; so any check after
        // the first reads the declaration again, and checks what was read, as the first did. That read starts
        // afresh as any other, so no payload written of the earlier check outlives it.
        if (anfrage.ergaenzt_) {
            anfrage.leere();
            if (const int code = lies(*service_, defdaten_.get(), anfrage, anfrage.dialekt_); code != OK) {
                return code;
            }
        }
        anfrage.ergaenzt_ = anfrage.nutzdaten_ != nullptr;
        return service_->process(anfrage, *defdaten_, &texte, nullptr, ergebnis);
    });
    anfrage.setErgebnisXml(std::move(ergebnis));
    // The first page's checks alone run no plausibility rule.
    anfrage.geprueft_ = antwort.code == OK && !anfrage.parameter_.ersteSeiteValidierung;
    return antwort;
} catch (...) {
    rethrowAsHostError();
}

Antwort Host::write(Anfrage& anfrage) try {
    const auto sperre = sperreProzess();
    return run(anfrage, [&] { return service_->write(anfrage, nullptr); });
} catch (...) {
    rethrowAsHostError();
}

Antwort Host::print(Anfrage& anfrage, print2::Druckauftrag& auftrag) try {
    // The plugin takes a mode that it does not know for a print to the tax office, even of a draft.
    if (auftrag.betriebsmodus != print2::Betriebsmodus::CLIENT
        && auftrag.betriebsmodus != print2::Betriebsmodus::SERVER) {
        return {ALLGEMEINER_FEHLER, "the print job's betriebsmodus is neither CLIENT nor SERVER"};
    }
    const auto sperre = sperreProzess();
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
    return run(anfrage, [&] { return service_->print(anfrage, *defdaten_, *engine_, &auftrag); });
} catch (const std::bad_alloc&) {
    return ohneSpeicherImDruck();
} catch (...) {
    rethrowAsHostError();
}

int Host::getSelectList(std::string_view feld, std::string& xml) const try {
    const auto sperre = sperreProzess();
    const auto service = mitEigenenObjekten(einstellungen_, [&] {
        return plugin_->createService<iface::ISelectListService>(Servicetyp::AUSWAHLLISTEN, meldungen_.get());
    });
    return Plugin::guarded([&] { return service->getSelectList(feld, xml); });
} catch (...) {
    rethrowAsHostError();
}

std::string Host::getProcessingInfo() const try {
    const auto sperre = sperreProzess();
    const auto service = mitEigenenObjekten(einstellungen_, [&] {
        return plugin_->createService<iface::IProcessingInfoService>(Servicetyp::VERARBEITUNGSINFORMATION,
                                                                     meldungen_.get());
    });
    std::string text;
    if (!Plugin::guarded([&] { return service->getProcessingInfo(text); })) {
        throw HostError("the plugin gave no processing properties");
    }
    return text;
} catch (...) {
    rethrowAsHostError();
}

}  // namespace tarvik::host
