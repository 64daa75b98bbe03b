#pragma once

#include "rules/base/meta/IMetaContainer.h"
#include "rules/runtime/meta/MetaDefinitionen.h"
#include "rules/runtime/meta/MetaEntity.h"

namespace vaduravozu_22_0 {

/// Borrows everything that is added to it.
class MetaContainer final : public BenannteEntity<IMetaContainer> {
public:
    explicit MetaContainer(const MetaContainerDefinition& definition);

    void addContainer(const IMetaContainer& container) { containerListe_.push_back(&container); }
    void addFeld(const IMetaFeld& feld) { felderListe_.push_back(&feld); }
    void addRegel(const IMetaRegel& regel) { regelListe_.push_back(&regel); }
    /// Makes what was added so far readable by key.
    void veroeffentlicheListen();

private:
    MetaContainerListe containerListe_;
    MetaFeldListe felderListe_;
    MetaRegelListe regelListe_;
};

}  // namespace vaduravozu_22_0
