#include "kavo/KAVODataProcessingService.h"

#include <new>

#include "kavo/Druckklassen.h"
#include "platform/plugin2/Log.h"
#include "platform/print2/Druckauftrag.h"
#include "pomu2/services/PrintUtils.h"
#include "pomu2/xml/ErklSteuerWriter.h"
#include "pomu2/xml/ErklaerungssteuerReader.h"

namespace tarvik::kavo {

int KAVODataProcessingService::readEds(iface::IVerarbeitungsKontext& anfrage,
                                       const iface::IDefdaten* /*defdaten*/,
                                       iface::IFortschritt* /*fortschritt*/) {
    return pomu2::ErklaerungssteuerReader().readEds(anfrage, felder_, getLogger());
}

int KAVODataProcessingService::readNds(iface::IVerarbeitungsKontext& anfrage,
                                       const iface::IDefdaten* /*defdaten*/,
                                       iface::IFortschritt* /*fortschritt*/) {
    return pomu2::ErklaerungssteuerReader().readNds(anfrage, felder_, getLogger());
}

int KAVODataProcessingService::write(iface::IVerarbeitungsKontext& anfrage,
                                     iface::IFortschritt* /*fortschritt*/) {
    return pomu2::ErklSteuerWriter::write(anfrage, validator_.getMetaDaten(), getLogger());
}

int KAVODataProcessingService::process(iface::IVerarbeitungsKontext& anfrage,
                                       const iface::IDefdaten& defdaten,
                                       const iface::IFehlertexte* fehlerTexte,
                                       iface::IFortschritt* fortschritt, std::string& puffer) {
    std::unique_ptr<KAVOProcessingSteps> schritte = nimmSchritte();
    pomu2::PomuErgebnis ergebnis(getLogger(), &anfrage, fehlerTexte, getEinstellungen());
    iface::IVerarbeitungsParameter& parameter = anfrage.getParameter();

    const int code = schritte->process(anfrage, {parameter, defdaten, ergebnis, fortschritt});
    gibZurueck(std::move(schritte));
    if (code == iface::ergebniscode::OK || code == iface::ergebniscode::BEFUNDE) {
        const bool ohneErfolgsangaben = !parameter.isErfolgsangabenA() && !parameter.isErfolgsangabenB();
        ergebnis.writeFehlerrueckgabeXml(puffer, ohneErfolgsangaben);
    }
    return code;
}

int KAVODataProcessingService::print(iface::IVerarbeitungsKontext& anfrage, const iface::IDefdaten& defdaten,
                                     print2::IPrintEngine& engine, iface::IHostObjekt* druckArgument) {
    try {
        std::string vorlage;
        if (!pomu2::PrintUtils::getPageDescription(druckvorlage_.komprimiert, druckvorlage_.beschreibung,
                                                   vorlage, getEinstellungen(), getLogger())) {
            iface::logFehler(getLogger(), "Die Druckvorlage ist fehlerhaft. Sie laesst sich nicht entpacken");
            return print2::druckfehler::DRUCKVORLAGE;
        }
        registriereDruckklassen(engine.getObjectRegistry());
        return pomu2::PrintUtils::doPrinting(anfrage, engine, defdaten, druckArgument, vorlage, validator_,
                                             getLogger());
    } catch (const std::bad_alloc&) {
        // As the engine answers it. Where even the line finds no memory, the code says it alone.
        try {
            iface::logFehler(getLogger(), print2::druckfehler::SPEICHERMANGEL);
        } catch (const std::bad_alloc&) {
        }
        return print2::druckfehler::ABBRUCH;
    }
}

std::unique_ptr<KAVOProcessingSteps> KAVODataProcessingService::nimmSchritte() {
    {
        const std::lock_guard lock(schritteMutex_);
        if (!freieSchritte_.empty()) {
            std::unique_ptr<KAVOProcessingSteps> schritte = std::move(freieSchritte_.back());
            freieSchritte_.pop_back();
            return schritte;
        }
    }
    return std::make_unique<KAVOProcessingSteps>(getLogger(), validator_);
}

void KAVODataProcessingService::gibZurueck(std::unique_ptr<KAVOProcessingSteps> schritte) {
    const std::lock_guard lock(schritteMutex_);
    freieSchritte_.push_back(std::move(schritte));
}

}  // namespace tarvik::kavo
