#pragma once

#include "rules/types/FormatDefinitionBasis.h"
#include "rules/types/FormatParameter.h"

namespace vaduravozu_22_0 {

/// Tax numbers, IBANs and the other types that have a verifier of their own.
/// Checking a value throws std::runtime_error where the record names no such type.
class FormatDefinitionVordefiniert final : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionVordefiniert(const FormatParameterVordefiniert& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

private:
    FormatParameterVordefiniert parameter_;
};

}  // namespace vaduravozu_22_0
