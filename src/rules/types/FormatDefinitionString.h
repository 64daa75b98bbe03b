#pragma once

#include <mutex>
#include <optional>

#include "rules/types/FormatDefinitionBasis.h"
#include "rules/types/FormatParameter.h"
#include "rules/types/Muster.h"

namespace vaduravozu_22_0 {

/// Free texts, and closed and open enumerations.
class FormatDefinitionString final : public FormatDefinitionBasis {
public:
    /// The pattern is compiled by the first check, which throws std::runtime_error if it is malformed.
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
    bool istZulaessig(std::string_view wert, const KonvertierungsInformation& info) const;
    bool zeigtOberflaechenwerte(const KonvertierungsInformation& info) const;
    const Muster& getMuster() const;

    FormatParameterString text_;
    std::optional<FormatParameterEnumeration> liste_;  ///< of a closed enumeration
    mutable std::mutex musterMutex_;
    mutable std::optional<Muster> muster_;
};

}  // namespace vaduravozu_22_0
