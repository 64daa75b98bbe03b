#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "kavo/Druckvorlage.h"
#include "kavo/KAVOProcessingSteps.h"
#include "pomu2/data/FeldVerzeichnis.h"
#include "pomu2/services/BaseDataProcessingService.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::kavo {

/// Reads, processes, writes and prints declarations of this form. It keeps no request's data from call to
/// call: only what it looks up once in the metadata, which no call changes, and the step trees that
/// processing builds, each of which serves one call at a time and takes all it works on from that call.
/// Its calls must not overlap with each other or with any other call into the plugin, since the validator
/// builds its rules when first used and transmission numbers come from one generator for the process: the
/// host lets one operation run at a time. The trees are taken and given back under a lock all the same.
class KAVODataProcessingService final : public pomu2::BaseDataProcessingService {
public:
    /// All but `objekt` is borrowed. `felder` must be the directory of the validator's metadata, and must
    /// outlive every block that the service reads, as the one of getFeldVerzeichnis does: a block refers to
    /// nothing of the service's own, so it may outlive the service and go on with another.
    KAVODataProcessingService(vaduravozu_22_0::IVRValidator& validator, const pomu2::FeldVerzeichnis& felder,
                              const Druckvorlage& druckvorlage, iface::ILogger* logger,
                              std::unique_ptr<iface::IHostObjekt> objekt)
        : BaseDataProcessingService(logger, std::move(objekt)),
          validator_(validator),
          felder_(felder),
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
    /// A tree that no call uses now, or a new one. Throws as the tree's constructor does.
    std::unique_ptr<KAVOProcessingSteps> nimmSchritte();
    void gibZurueck(std::unique_ptr<KAVOProcessingSteps> schritte);

    vaduravozu_22_0::IVRValidator& validator_;
    /// The blocks that it reads refer into it.
    const pomu2::FeldVerzeichnis& felder_;
    const Druckvorlage& druckvorlage_;
    std::mutex schritteMutex_;
    /// Never more than the calls that have processed at once. A call that throws drops its tree.
    std::vector<std::unique_ptr<KAVOProcessingSteps>> freieSchritte_;
};

}  // namespace tarvik::kavo
