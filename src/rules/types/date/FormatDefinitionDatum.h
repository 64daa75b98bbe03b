#pragma once

#include <string>
#include <string_view>

#include "rules/types/FormatDefinitionBasis.h"
#include "rules/types/FormatParameter.h"
#include "rules/types/date/WertMitFormat.h"

namespace vaduravozu_22_0 {

/// What date and date-range formats have in common.
class IDatumFormat {
public:
    virtual ~IDatumFormat() = default;

    /// The stored pattern of one date.
    virtual const std::string& getDatumFormat() const = 0;
    virtual TeilBekanntArt getTeilBekanntArt() const = 0;
};

/// A date, which may lack its year or be known only in part.
class FormatDefinitionDatum : public FormatDefinitionBasis, public IDatumFormat {
public:
    explicit FormatDefinitionDatum(const FormatParameterDatum& parameter);

    Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;

    const std::string& getDatumFormat() const final { return format_; }
    TeilBekanntArt getTeilBekanntArt() const final { return teilBekanntArt_; }
    /// Whether a part of the date may be unknown.
    bool istTeilbekannt() const { return teilBekanntArt_ != TeilBekanntArt::BEKANNT; }

protected:
    /// `gesamtFormat` is the pattern of a whole value.
    FormatDefinitionDatum(const FormatParameterDatum& parameter, FormatTyp typ, std::string_view feldtyp,
                          std::string_view gesamtFormat);

    bool isPruefeAb1900() const { return pruefeAb1900_; }
    static bool liegtVor1900(Tageszahl datum);
    /// Pairs a date in display form with its pattern, and gives it `jahr` where it has only day and month.
    WertMitFormat bereiteWertVor(std::string_view wert, const KonvertierungsInformation& info,
                                 int jahr) const;
    /// Reports a formal text, with the display pattern in the place of its placeholder.
    Pruefergebnis meldeFehler(const PruefKontext& kontext, int fehlerNummer,
                              std::string_view fehlerKey) const;
    Pruefergebnis meldeDatumFormatFalsch(const PruefKontext& kontext) const;
    /// Only where debug output is enabled.
    static void logDebug(const ValidationLogger& logger, std::string_view text);

private:
    virtual std::string_view getFormatPlatzhalter() const;
    /// The display pattern of a whole value.
    virtual std::string getAnzeigeFormat(const KonvertierungsInformation& info) const;
    Pruefergebnis pruefeTeilbekannt(const WertMitFormat& datum, const PruefKontext& kontext) const;

    std::string format_;
    bool pruefeAb1900_;
    TeilBekanntArt teilBekanntArt_;
};

}  // namespace vaduravozu_22_0
