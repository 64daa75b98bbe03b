#pragma once

#include "rules/base/meta/IMetaVordruck.h"
#include "rules/runtime/meta/MetaDefinitionen.h"
#include "rules/runtime/meta/MetaEntity.h"

namespace vaduravozu_22_0 {

/// Borrows everything that is added to it.
class MetaVordruck final : public BenannteEntity<IMetaVordruck> {
public:
    /// From the record of a top-level container.
    explicit MetaVordruck(const MetaContainerDefinition& definition);

    const MetaFeldListe& getFelder() const override { return felder_; }
    const MetaRegelListe& getRegeln() const override { return regeln_; }

    void addFeld(const IMetaFeld& feld) { felder_.push_back(&feld); }
    void addRegel(const IMetaRegel& regel) { regeln_.push_back(&regel); }

private:
    MetaFeldListe felder_;
    MetaRegelListe regeln_;
};

}  // namespace vaduravozu_22_0
