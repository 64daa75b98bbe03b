#pragma once

#include "rules/types/FormatDefinitionBasis.h"
#include "rules/types/FormatParameter.h"

namespace vaduravozu_22_0 {

/// A check box: either its one text or empty.
class FormatDefinitionJa final : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionJa(const FormatParameterJa& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

private:
    std::string_view wertJa_;
};

/// A choice between a text for yes and a text for no.
class FormatDefinitionJaNein final : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionJaNein(const FormatParameterJaNein& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

private:
    std::string_view wertJa_;
    std::string_view wertNein_;
};

}  // namespace vaduravozu_22_0
