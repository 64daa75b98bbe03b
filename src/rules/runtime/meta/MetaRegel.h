#pragma once

#include <vector>

#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/base/meta/IMetaRegel.h"
#include "rules/runtime/meta/MetaDefinitionen.h"
#include "rules/runtime/meta/MetaEntity.h"

namespace vaduravozu_22_0 {

class MetaRegel final : public BenannteEntity<IMetaRegel> {
public:
    /// `refIdentifier` are named by path, and may hold WIE_FEHLERFELD as an index or as their Usb.
    MetaRegel(const MetaRegelDefinition& definition, const IMetaVordruck& vordruck,
              const IMetaFeld& fehlerfeld, RefFelder refFelder, std::vector<IdentifierImpl> refIdentifier);

    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;
    const RefFelder& getRefFelder() const override { return metaWert<RefFelder>(*this, KEY_RefFelder); }

private:
    const IIdentifier& leseFehlerfeld(const MetaParameter& parameter) const;

    std::vector<IdentifierImpl> refIdentifier_;
};

}  // namespace vaduravozu_22_0
