#pragma once

#include "kavo/Druckvorlage.h"
#include "pomu2/services/BaseDataProcessingService.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::kavo {

/// Reads, processes, writes and prints declarations of this form. It keeps nothing from call to call.
class KAVODataProcessingService final : public pomu2::BaseDataProcessingService {
public:
    /// All but `objekt` is borrowed.
    KAVODataProcessingService(vaduravozu_22_0::IVRValidator& validator, const Druckvorlage& druckvorlage,
                              iface::ILogger* logger, std::unique_ptr<iface::IHostObjekt> objekt)
        : BaseDataProcessingService(logger, std::move(objekt)),
          validator_(validator),
          druckvorlage_(druckvorlage) {}

    int readEds(iface::IVerarbeitungsKontext& anfrage, const iface::IDefdaten* defdaten,
                iface::IFortschritt* fortschritt) override;
    int readNds(iface::IVerarbeitungsKontext& anfrage, const iface::IDefdaten* defdaten,
                iface::IFortschritt* fortschritt) override;
    int write(iface::IVerarbeitungsKontext& anfrage, iface::IFortschritt* fortschritt) override;
    int process(iface::IVerarbeitungsKontext& anfrage, const iface::IDefdaten& defdaten,
                const iface::IFehlertexte* fehlerTexte, iface::IFortschritt* fortschritt,
                std::string& puffer) override;
    int print(iface::IVerarbeitungsKontext& anfrage, const iface::IDefdaten& defdaten,
              print2::IPrintEngine& engine, iface::IHostObjekt* druckArgument) override;

private:
    vaduravozu_22_0::IVRValidator& validator_;
    const Druckvorlage& druckvorlage_;
};

}  // namespace tarvik::kavo
