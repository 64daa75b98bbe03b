#pragma once

#include <string>
#include <string_view>

#include "rules/types/date/FormatDefinitionDatum.h"

namespace vaduravozu_22_0 {

/// Two dates and a separator. Two bare years are a business year, with rules of its own.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatParameterDatumBereich& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

    const std::string& getBereichTrenner() const { return bereichTrenner_; }

private:
    std::string_view getFormatPlatzhalter() const override;
    std::string getAnzeigeFormat(const KonvertierungsInformation& info) const override;
    Pruefergebnis meldeBereichFormatFalsch(const PruefKontext& kontext) const;
    Pruefergebnis meldeBereichTrennerFehlt(const PruefKontext& kontext) const;
    Pruefergebnis pruefeWirtschaftsjahr(const PruefKontext& kontext, int anfang, int ende, int vz) const;

    std::string bereichTrenner_;
};

/// The stored pattern of a date-range field, such as "dd.MM.yyyy-dd.MM.yyyy".
/// Throws std::runtime_error for an unknown field and for one of another format.
std::string createDatumBereichFormat(const IMetaDataValidierung& meta, std::string_view feldName);

}  // namespace vaduravozu_22_0
