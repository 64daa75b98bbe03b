#pragma once

#include <span>

#include "rules/types/FormatDefinitionBasis.h"
#include "rules/types/FormatParameter.h"

namespace vaduravozu_22_0 {

/// Free texts, and closed and open enumerations.
class FormatDefinitionString final : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionString(const FormatParameterString& parameter);
    /// Throws std::out_of_range where there are display values, but fewer than values.
    explicit FormatDefinitionString(const FormatParameterEnumeration& parameter);
    /// Throws boost::bad_lexical_cast for a length that is no number.
    explicit FormatDefinitionString(const FormatParameterOffeneEnumeration& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

    /// The lengths that the metadata report for a text field; the check does not use them.
    int getMinLaenge() const { return text_.metaMinLaenge; }
    int getMaxLaenge() const { return text_.metaMaxLaenge; }

private:
    FormatParameterString text_;
};

}  // namespace vaduravozu_22_0
