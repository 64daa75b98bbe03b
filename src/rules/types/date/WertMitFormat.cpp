/*
 * Completes date texts that lack a year, month or day and reads them as day numbers. Each
 * completion changes value and pattern together, so that the pattern goes on describing the value.
 * The parse functions work on the caller's object, which afterwards holds the completed text.
 */
#include "rules/types/date/WertMitFormat.h"

#include "rules/base/Texte.h"
#include "rules/types/date/DatumsMuster.h"
#include "rules/types/date/DatumsText.h"

namespace vaduravozu_22_0 {

namespace {

Tageszahl zuDatumOderKeines(const WertMitFormat& datum) {
    const auto [tag, monat, jahr] = parseDatumsTeile(datum).value_or(Kalendertag{});
    return erzeugeDatum(tag, monat, jahr);
}

}  // namespace

void WertMitFormat::ergaenzeJahr(int jahr) {
    if (formatEnthaelt(format_, JAHR)) {
        return;
    }
    const std::string trenner = ermittleTrenner(format_);
    // "05.03." with "dd.MM." already ends with the separator and gets no second one. An empty
    // separator counts as present.
    if (!format_.ends_with(trenner)) {
        format_ += trenner;
        wert_ += trenner;
    }
    format_ += JAHRESMUSTER;
    wert_ += std::to_string(jahr);
}

// The month goes in before the day because the day stands in front of it and the last day depends
// on it: with ENDE, "02.2016" becomes "01.02.2016", then "29.02.2016".
void WertMitFormat::ergaenzeMonatUndTag(const ErgaenzungsArt& art) {
    const std::string trenner = ermittleTrenner(format_);
    if (!formatEnthaelt(format_, MONAT)) {
        format_ = concat("MM", trenner, format_);
        wert_ = concat(art.getMonat(), trenner, wert_);
    }
    if (!formatEnthaelt(format_, TAG)) {
        format_ = concat("dd", trenner, format_);
        wert_ = concat("01", trenner, wert_);
        if (art == ErgaenzungsArt::ENDE) {
            const std::string letzter = letzterTagDesMonats(*this);
            wert_.replace(0, letzter.size(), letzter);
        }
    }
}

void WertMitFormat::gleicheEndtrennerAn() {
    const std::string trenner = ermittleTrenner(format_);
    // Only the side that lacks the separator gets one; nothing is cut off.
    if (wert_.ends_with(trenner) != format_.ends_with(trenner)) {
        (wert_.ends_with(trenner) ? format_ : wert_) += trenner;
    }
}

std::string letzterTagDesMonats(const WertMitFormat& datum) {
    // At least 28, so the text has the two digits that it replaces in a value without separators.
    return std::to_string(zuKalendertag(monatsende(zuDatum(datum))).tag);
}

Tageszahl parseDatum(WertMitFormat& datum, int jahr) {
    datum.ergaenzeJahr(jahr);
    return zuDatumOderKeines(datum);
}

Tageszahl parseDatumErgaenzt(WertMitFormat& datum, const ErgaenzungsArt& art, int jahr) {
    // The year has to be there before the last day of February can be found.
    datum.ergaenzeJahr(jahr);
    datum.ergaenzeMonatUndTag(art);
    return zuDatumOderKeines(datum);
}

DatumBereichTeile splitDatumBereich(std::string_view text, std::string_view trenner) {
    if (trenner.empty()) {
        const std::size_t mitte = text.size() / 2;
        return {std::string(text.substr(0, mitte)), std::string(text.substr(mitte))};
    }
    const std::size_t position = text.find(trenner);
    if (position == std::string_view::npos) {
        return {std::string(text), std::string(text)};
    }
    return {std::string(text.substr(0, position)), std::string(text.substr(position + 1))};
}

}  // namespace vaduravozu_22_0
