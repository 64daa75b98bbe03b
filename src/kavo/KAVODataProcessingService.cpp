#include "kavo/KAVODataProcessingService.h"

#include "kavo/Druckklassen.h"
#include "kavo/KAVOProcessingSteps.h"
#include "pomu2/services/PrintUtils.h"
#include "pomu2/xml/ErklSteuerWriter.h"
#include "pomu2/xml/ErklaerungssteuerReader.h"

namespace tarvik::kavo {

int KAVODataProcessingService::readEds(iface::IVerarbeitungsKontext& anfrage,
                                       const iface::IDefdaten* /*defdaten*/,
                                       iface::IFortschritt* /*fortschritt*/) {
    return pomu2::ErklaerungssteuerReader().readEds(anfrage, validator_.getMetaDaten(), getLogger());
}

int KAVODataProcessingService::readNds(iface::IVerarbeitungsKontext& anfrage,
                                       const iface::IDefdaten* /*defdaten*/,
                                       iface::IFortschritt* /*fortschritt*/) {
    return pomu2::ErklaerungssteuerReader().readNds(anfrage, validator_.getMetaDaten(), getLogger());
}

int KAVODataProcessingService::write(iface::IVerarbeitungsKontext& anfrage,
                                     iface::IFortschritt* /*fortschritt*/) {
    return pomu2::ErklSteuerWriter::write(anfrage, validator_.getMetaDaten(), getLogger());
}

int KAVODataProcessingService::process(iface::IVerarbeitungsKontext& anfrage,
                                       const iface::IDefdaten& defdaten,
                                       const iface::IFehlertexte* fehlerTexte,
                                       iface::IFortschritt* fortschritt, std::string& puffer) {
    KAVOProcessingSteps schritte(getLogger(), validator_);
    pomu2::PomuErgebnis ergebnis(getLogger(), &anfrage, fehlerTexte, getEinstellungen());
    iface::IVerarbeitungsParameter& parameter = anfrage.getParameter();

    const int code = schritte.process(anfrage, {parameter, defdaten, ergebnis, fortschritt});
    if (code == iface::ergebniscode::OK || code == iface::ergebniscode::BEFUNDE) {
        const bool ohneErfolgsangaben = !parameter.isErfolgsangabenA() && !parameter.isErfolgsangabenB();
        ergebnis.writeFehlerrueckgabeXml(puffer, ohneErfolgsangaben);
    }
    return code;
}

int KAVODataProcessingService::print(iface::IVerarbeitungsKontext& anfrage, const iface::IDefdaten& defdaten,
                                     print2::IPrintEngine& engine, iface::IHostObjekt* druckArgument) {
    // A template that failed to inflate is left for the engine to refuse.
    std::string vorlage;
    pomu2::PrintUtils::getPageDescription(druckvorlage_.komprimiert, druckvorlage_.beschreibung, vorlage,
                                          getEinstellungen(), getLogger());
    registriereDruckklassen(engine.getObjectRegistry());
    return pomu2::PrintUtils::doPrinting(anfrage, engine, defdaten, druckArgument, vorlage, validator_,
                                         getLogger());
}

}  // namespace tarvik::kavo
