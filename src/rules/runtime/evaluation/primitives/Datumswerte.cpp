/*
 * Turns field values, texts and numbers into day counts and takes years, quarters, months and days
 * back out of them. Missing parts of a date are completed before it is parsed, the year from the
 * metadata and partly known dates according to the format definition. KEIN_DATUM stands for an
 * empty value and is passed on instead of raising an error. Fields holding a date range are split
 * into two halves, each read as a date of its own, which the overlap test then compares.
 */
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/runtime/evaluation/DatumBereich.h"
#include "rules/runtime/evaluation/RegelKontext.h"
#include "rules/types/date/DatumsText.h"
#include "rules/types/date/FormatDefinitionDatumBereich.h"
#include "rules/types/date/TeilbekanntesDatum.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int MONATE_IM_QUARTAL = 3;
constexpr int JAHRE_IM_JAHRHUNDERT = 100;

// Takes its argument by value because completing the year modifies it.
Tageszahl liesMitJahr(WertMitFormat datum, const IMetaDataValidierung& meta) {
    datum.ergaenzeJahr(meta.getVZFuerDatumsErgaenzung());
    return leseDatum(datum);
}

Tageszahl liesFeldDatum(std::string_view feld, std::string_view text, std::string_view format,
                        const IMetaDataValidierung& meta) {
    if (text.empty()) {
        return KEIN_DATUM;
    }
    WertMitFormat datum(text, format);
    const IFormatDefinition& definition = getFormatDefinition(feld, meta);
    const auto* datumsFormat = dynamic_cast<const FormatDefinitionDatum*>(&definition);
    // Only a field whose format allows partly known dates is completed to the start of the period.
    // This comes before the year is added and the text is parsed.
    if (definition.getTyp() == FormatTyp::DATUM && datumsFormat != nullptr
        && datumsFormat->getTeilBekanntArt() != TeilBekanntArt::BEKANNT) {
        ergaenzeTeilbekanntesDatum(datum, ErgaenzungsArt::ANFANG);
    }
    return liesMitJahr(std::move(datum), meta);
}

Tageszahl liesHaelfte(RegelKontext& kontext, const IIdentifier& feld, std::string_view format,
                      ErgaenzungsArt art) {
    const std::string_view text = kontext.wert(feld);
    return text.empty() ? KEIN_DATUM : kontext.datumAusBereich(feld.getName(), text, format, art);
}

/// A number far outside the calendar must not wrap around into it.
int alsDatumsteil(const RationalNumber& zahl) {
    // Casting 4294967297 straight to a 32-bit int would give 1, a valid day; clamped, it becomes
    // 10000000. The limit also leaves room for the century sum: 10000000 * 100 + 10000000 is
    // 1010000000, which still fits.
    constexpr std::int64_t GRENZE = 10'000'000;
    return static_cast<int>(std::clamp(zahl.ganzzahl(), -GRENZE, GRENZE));
}

// Yields 0 for a missing date, so the year, quarter, month and day getters all answer 0 there.
int teilVon(Tageszahl datum, int Kalendertag::*teil) {
    return datum == KEIN_DATUM ? 0 : zuKalendertag(datum).*teil;
}

}  // namespace

Tageszahl RegelKontext::datum(const IIdentifier& feld, std::string_view format) {
    return liesFeldDatum(feld.getName(), wert(feld), format, getMetaDaten());
}

Tageszahl RegelKontext::datum(const Kombination& k, const FeldSpec& spec, std::string_view format) {
    return liesFeldDatum(spec.getName(), wert(k, spec), format, getMetaDaten());
}

// Unlike datum(), this does not take a missing year from the metadata: an unknown year gives
// KEIN_DATUM, and so does a text that still cannot be parsed after completion.
Tageszahl RegelKontext::ergaenztesDatum(const IIdentifier& feld, bool anfang, std::string_view format) {
    WertMitFormat teilbekannt(wert(feld), format);
    if (teilbekannt.getWert().empty() || istJahrUnbekannt(teilbekannt)) {
        return KEIN_DATUM;
    }
    // The cast ties the flag to the numeric values of the enumerators: true becomes 1 and false
    // becomes 0. Renumbering ErgaenzungsArt would change the result.
    ergaenzeTeilbekanntesDatum(teilbekannt, ErgaenzungsArt(anfang));
    return istParsebar(teilbekannt) ? zuDatum(teilbekannt) : KEIN_DATUM;
}

Tageszahl RegelKontext::datumAusText(std::string_view text, std::string_view format) const {
    return text.empty() ? KEIN_DATUM : liesMitJahr({text, format}, getMetaDaten());
}

Tageszahl RegelKontext::datumAusTeilen(const RationalNumber& tag, const RationalNumber& monat,
                                       const RationalNumber& jahr) {
    return erzeugeDatum(alsDatumsteil(tag), alsDatumsteil(monat), alsDatumsteil(jahr));
}

Tageszahl RegelKontext::datumAusTeilen(const RationalNumber& tag, const RationalNumber& monat,
                                       const RationalNumber& jahrhundert, const RationalNumber& jahr) {
    // Century 20 and year 24 give 2024. The sum is converted back to a RationalNumber and clamped
    // once more by the overload with three parts.
    return datumAusTeilen(tag, monat,
                          alsDatumsteil(jahrhundert) * JAHRE_IM_JAHRHUNDERT + alsDatumsteil(jahr));
}

// Throws std::runtime_error if the field's format is not a date range, because the separator comes
// from that definition.
Tageszahl RegelKontext::datumAusBereich(std::string_view feld, std::string_view text, std::string_view format,
                                        ErgaenzungsArt art) const {
    const auto* definition =
        dynamic_cast<const FormatDefinitionDatumBereich*>(&getFormatDefinition(feld, getMetaDaten()));
    if (definition == nullptr) {
        throw std::runtime_error(concat("Das Feld '", feld, "' ist kein DatumBereich."));
    }
    // Text and format are cut by the same rule, so that each half of the value meets its own half
    // of the format. With '-' as separator, '0103-3006' gives '0103' for the start and '3006' for
    // the end.
    const auto haelfte = [&](std::string_view ganzes) {
        const DatumBereichTeile teile = splitDatumBereich(ganzes, definition->getBereichTrenner());
        return art == ErgaenzungsArt::ANFANG ? teile.anfang : teile.ende;
    };
    WertMitFormat grenze(haelfte(text), haelfte(format));
    grenze.ergaenzeJahr(getMetaDaten().getVZFuerDatumsErgaenzung());
    // The side decides how a missing month and day are filled in, so the same incomplete text can
    // give different dates as start and as end.
    grenze.ergaenzeMonatUndTag(art);
    return leseDatum(grenze);
}

Tageszahl RegelKontext::bereichsAnfang(const IIdentifier& feld, std::string_view format) {
    return liesHaelfte(*this, feld, format, ErgaenzungsArt::ANFANG);
}

Tageszahl RegelKontext::bereichsEnde(const IIdentifier& feld, std::string_view format) {
    return liesHaelfte(*this, feld, format, ErgaenzungsArt::ENDE);
}

Wahrheitswert RegelKontext::datumsBereicheUeberschneiden(const Kombination& k, const SpecListe& specs) {
    // Declared outside the loop over the specs, so periods of different fields are compared with
    // each other too.
    std::vector<DatumBereich> bisherige;
    for (const FeldSpec& spec : specs) {
        FeldBereich bereich(spec, k);
        begrenzeAufDaten(bereich, false);
        const std::string format = createDatumBereichFormat(getMetaDaten(), spec.getName());
        for (FeldIterator i = bereich.begin(); i.isGueltig(); i.weiter()) {
            const IdentifierImpl feld = IdentifierImpl::ausKombination(i.getName(), i.getAktuell());
            // Empty instances and those that are not evaluable have no period and take no part.
            if (feldStatus(feld) != FeldStatus::GEFUELLT) {
                continue;
            }
            const DatumBereich zeitraum(bereichsAnfang(feld, format), bereichsEnde(feld, format));
            // The test comes before the insertion, otherwise each period would meet itself. With
            // January to June and July to December stored, a third one from June to July ends the
            // search with true.
            if (zeitraum.ueberschneidetEinen(bisherige)) {
                return Wahrheitswert::WAHR;
            }
            bisherige.push_back(zeitraum);
        }
    }
    return Wahrheitswert::FALSCH;
}

RationalNumber RegelKontext::getJahr(Tageszahl datum) {
    return teilVon(datum, &Kalendertag::jahr);
}

RationalNumber RegelKontext::getQuartal(Tageszahl datum) {
    // Integer division rounds up to the quarter: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3 = 2,
    // month 12 gives 14 / 3 = 4. A missing date has month 0 and gives 2 / 3 = 0.
    return (teilVon(datum, &Kalendertag::monat) + MONATE_IM_QUARTAL - 1) / MONATE_IM_QUARTAL;
}

RationalNumber RegelKontext::getMonat(Tageszahl datum) {
    return teilVon(datum, &Kalendertag::monat);
}

RationalNumber RegelKontext::getTag(Tageszahl datum) {
    return teilVon(datum, &Kalendertag::tag);
}

RationalNumber RegelKontext::jahreZwischen(Tageszahl a, Tageszahl b) {
    // The namespace must be spelled out: inside the class the bare name finds this member, which
    // would call itself without end. The same holds for the two functions below.
    return vaduravozu_22_0::jahreZwischen(a, b);
}

RationalNumber RegelKontext::monateZwischen(Tageszahl a, Tageszahl b) {
    return vaduravozu_22_0::monateZwischen(a, b);
}

RationalNumber RegelKontext::tageZwischen(Tageszahl a, Tageszahl b) {
    return vaduravozu_22_0::tageZwischen(a, b);
}

}  // namespace vaduravozu_22_0
