/*
 * Rewrites dates and date ranges from the pattern of a source field into that of a target field,
 * and moves them to the following year if the conversion asks for it. A range is cut into two
 * dates by the halves of its pattern, and each goes through formatiereDatum alone. Values for a
 * target of another field type are returned unchanged.
 */
#include <exception>

#include "rules/base/Texte.h"
#include "rules/types/date/Kalender.h"
#include "rules/types/transformations/Transformationen.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view TAG = "TT";
constexpr std::string_view MONAT = "MM";
constexpr std::string_view JAHR = "JJJJ";
constexpr std::string_view UNBEKANNTES_JAHR = "0000";

std::string_view extrahiereDatumsteil(std::string_view wert, std::string_view format, std::string_view teil) {
    // The first letter is enough to find the part. Where the value ends before that position,
    // substr throws std::out_of_range.
    const std::size_t position = format.find(teil.front());
    if (position == std::string_view::npos) {
        throw std::exception();
    }
    return wert.substr(position, teil.size());
}

std::string formatiereDatum(std::string_view wert, const Konvertierung& konvertierung,
                            std::string_view quellFormat, std::string_view zielFormat) {
    const auto verlangt = [&](std::string_view teil) { return contains(zielFormat, teil.substr(0, 1)); };
    // The result starts as the target pattern and its letters are replaced, so separators and
    // order come from the target: "24122015" from "TTMMJJJJ" to "JJJJMMTT" gives "20151224".
    std::string ergebnis(zielFormat);
    for (const std::string_view teil : {TAG, MONAT}) {
        if (verlangt(teil)) {
            ergebnis = replaceAll(ergebnis, teil, extrahiereDatumsteil(wert, quellFormat, teil));
        }
    }
    if (!verlangt(JAHR)) {
        return ergebnis;
    }
    const std::string_view jahrText = extrahiereDatumsteil(wert, quellFormat, JAHR);
    // An unknown year has no following year and is copied as it is.
    if (konvertierung.getArt() != Konvertierungsart::FOLGE_JAHR || jahrText == UNBEKANNTES_JAHR) {
        return replaceAll(ergebnis, JAHR, jahrText);
    }
    const int jahr = toInt(jahrText);
    // 29 February does not exist in the year after a leap year, so 29.02.2016 becomes 28.02.2017.
    // This has to happen before the year is put in, or the "29" in 2029 would be replaced too.
    if (istSchaltjahr(jahr) && extrahiereDatumsteil(wert, quellFormat, MONAT) == "02") {
        ergebnis = replaceAll(ergebnis, "29", "28");
    }
    return replaceAll(ergebnis, JAHR, concat(jahr + 1));
}

/// The format of a range: two formats of one length, with one character between them or none.
struct BereichsFormat {
    // "TT.MM.JJJJ-TT.MM.JJJJ" has 21 characters and splits into 10, 1 and 10; an even length means
    // no separator. Each part is computed from the ones before it, so the members must keep their
    // order of declaration.
    explicit BereichsFormat(std::string_view format)
        : anfang(format.substr(0, format.size() / 2)),
          trenner(format.substr(anfang.size(), format.size() % 2)),
          ende(format.substr(anfang.size() + trenner.size())) {}

    std::string_view anfang;
    std::string_view trenner;
    std::string_view ende;
};

}  // namespace

std::string transformiereDatum(std::string_view wert, const Konvertierung& konvertierung,
                               const IMetaFeld& quelle, const IMetaFeld& ziel) {
    if (!hatFeldtyp(ziel, {"Datum"})) {
        return std::string(wert);
    }
    return formatiereDatum(wert, konvertierung, metaWert<std::string>(quelle, KEY_Format),
                           metaWert<std::string>(ziel, KEY_Format));
}

std::string transformiereDatumBereich(std::string_view wert, const Konvertierung& konvertierung,
                                      const IMetaFeld& quelle, const IMetaFeld& ziel) {
    if (!hatFeldtyp(ziel, {"DatumBereich"})) {
        return std::string(wert);
    }
    const BereichsFormat von(metaWert<std::string>(quelle, KEY_Format));
    const BereichsFormat nach(metaWert<std::string>(ziel, KEY_Format));
    const std::string_view anfang = wert.substr(0, von.anfang.size());
    // The source's separator is skipped by its length, without a look at the character; the result
    // gets the target's.
    const std::string_view ende = wert.substr(von.anfang.size() + von.trenner.size());
    return concat(formatiereDatum(anfang, konvertierung, von.anfang, nach.anfang), nach.trenner,
                  formatiereDatum(ende, konvertierung, von.ende, nach.ende));
}

}  // namespace vaduravozu_22_0
