#pragma once

#include <optional>

#include "rules/types/FormatDefinitionBasis.h"
#include "rules/types/FormatParameter.h"
#include "rules/types/ZahlFehler.h"
#include "rules/types/ZahlText.h"

namespace vaduravozu_22_0 {

/// Plain numbers and amounts of money. Checking a correct value is one scan and allocates nothing.
class FormatDefinitionZahl final : public FormatDefinitionBasis {
public:
    /// Throws std::runtime_error for a record that asks for more decimals than it allows, or whose limit is
    /// no number.
    explicit FormatDefinitionZahl(const FormatParameterZahl& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// "0", with separator and zeros where the format has decimals but no maximum of them.
    std::string getVorbelegung(const IMetaDataValidierung& meta,
                               const DarstellungsInformation* darstellung) const override;

private:
    ZahlBefund findeFehler(std::string_view wert, char trenner) const;

    FormatParameterZahl parameter_;
    std::optional<ZahlText> minWert_;
    std::optional<ZahlText> maxWert_;
};

/// Throws FeldInRegelMengeNichtDefiniertException for an unknown field.
bool istZahlFeld(std::string_view name, const IMetaDataValidierung& meta);

}  // namespace vaduravozu_22_0
