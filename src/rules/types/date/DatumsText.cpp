/*
 * Reads dates from text by a pattern and writes them back. Parsing has two stages: the recursive
 * lies only splits the text into numbers, and the calendar then decides whether these name a date.
 * The public readers share parseDatumsTeile and differ in how they answer a failure: by
 * KEIN_DATUM, by an exception or by a default date.
 */
#include "rules/types/date/DatumsText.h"

#include <array>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/types/date/DatumsMuster.h"

namespace vaduravozu_22_0 {

namespace {

/// A piece of a pattern that stands for a number. It has at least as many digits as letters.
struct Zifferngruppe {
    std::string_view muster;
    std::string_view groesste;  ///< the largest number that fits, whether or not the calendar has it
    int Kalendertag::*teil;
};

// The longer pattern must precede the shorter one, since "dd" also starts with "d".
constexpr auto GRUPPEN = std::to_array<Zifferngruppe>({
    {"dd", "39", &Kalendertag::tag},
    {"d", "39", &Kalendertag::tag},
    {"MM", "19", &Kalendertag::monat},
    {"M", "19", &Kalendertag::monat},
    {JAHRESMUSTER, "9999", &Kalendertag::jahr},
});

bool lies(std::string_view text, std::string_view format, Kalendertag& datum);

/// Takes as many digits as leave a rest that fits.
bool liesGruppe(const Zifferngruppe& gruppe, std::string_view text, std::string_view restFormat,
                Kalendertag& datum) {
    // Tries the widest number first and steps back. For "dM" and "45", 45 exceeds 39, so the day
    // becomes 4 and the month 5. The pattern has at least one letter, so the unsigned counter
    // stops before it could wrap.
    for (std::size_t breite = gruppe.groesste.size(); breite >= gruppe.muster.size(); --breite) {
        const std::string_view ziffern = text.substr(0, breite);
        // The size test comes first because a text shorter than breite would make
        // text.substr(breite) throw. Comparing with groesste as text is valid only at equal
        // length; shorter numbers need no limit.
        if (ziffern.size() == breite && ascii::allDigits(ziffern)
            && (breite < gruppe.groesste.size() || ziffern <= gruppe.groesste)
            && lies(text.substr(breite), restFormat, datum)) {
            // Stored only once the whole rest has fitted, so a failed attempt leaves datum
            // untouched.
            datum.*gruppe.teil = toInt(ziffern);
            return true;
        }
    }
    return false;
}

/// Recurses once for each piece of the pattern, however long the text is.
bool lies(std::string_view text, std::string_view format, Kalendertag& datum) {
    if (format.empty()) {
        return text.empty();
    }
    for (const Zifferngruppe& gruppe : GRUPPEN) {
        if (format.starts_with(gruppe.muster)) {
            return liesGruppe(gruppe, text, format.substr(gruppe.muster.size()), datum);
        }
    }
    return text.starts_with(format.front()) && lies(text.substr(1), format.substr(1), datum);
}

std::string zweistellig(int zahl) {
    const std::string text = std::to_string(zahl);
    return text.size() == 1 ? concat('0', text) : text;
}

}  // namespace

std::optional<Kalendertag> parseDatumsTeile(const WertMitFormat& datum) {
    Kalendertag teile;
    // The second test refuses patterns without a day, month or year, which would otherwise accept
    // a text equal to themselves.
    if (!lies(datum.getWert(), datum.getFormat(), teile) || ermittleReihenfolge(datum.getFormat()).empty()) {
        return std::nullopt;
    }
    return teile;
}

bool istParsebar(const WertMitFormat& datum) {
    return parseDatumsTeile(datum).has_value();
}

Tageszahl leseDatum(const WertMitFormat& datum) {
    const std::optional<Kalendertag> teile = parseDatumsTeile(datum);
    return teile ? erzeugeDatum(teile->tag, teile->monat, teile->jahr) : KEIN_DATUM;
}

Tageszahl zuDatumGeprueft(const WertMitFormat& datum) {
    const Tageszahl gelesen = leseDatum(datum);
    if (gelesen != KEIN_DATUM) {
        return gelesen;
    }
    // Parses again only to choose the message: "31.02.2024" fits "dd.MM.yyyy" and gets the second
    // one.
    if (!istParsebar(datum)) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    throw std::runtime_error(
        std::string("ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."_latin9));
}

Tageszahl zuDatum(const WertMitFormat& datum) {
    return zuTageszahl(parseDatumsTeile(datum).value_or(Kalendertag{}));
}

std::string formatiereDatum(Tageszahl datum, std::string_view format) {
    const auto [tag, monat, jahr] = zuKalendertag(datum);
    const std::string trenner = ermittleTrenner(format);
    const std::string reihenfolge = ermittleReihenfolge(format);
    // A pattern without parts falls back to day, month and year without padding; the loop then has
    // nothing to do.
    std::string text = reihenfolge.empty() ? concat(tag, trenner, monat, trenner, jahr) : std::string();
    for (const char buchstabe : reihenfolge) {
        if (!text.empty()) {
            text += trenner;
        }
        text += buchstabe == JAHR.buchstabe ? std::to_string(jahr)
                                            : zweistellig(buchstabe == TAG.buchstabe ? tag : monat);
    }
    // Keeps a final separator, so "dd.MM." gives "01.02.". With no separator this appends an empty
    // string.
    return format.ends_with(trenner) ? text + trenner : text;
}

}  // namespace vaduravozu_22_0
