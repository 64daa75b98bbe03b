/*
 * Converts between calendar dates and day numbers with Boost's Gregorian calendar and checks
 * numbers and fixed-width texts for real dates. The checks build on tageImMonat, whose 0 for an
 * impossible month makes each day of it invalid. erzeugeDatum tests before it converts and so
 * reports a bad date by its result, while zuTageszahl leaves the test to the library and throws.
 */
#include "rules/types/date/Kalender.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <optional>

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/lexical_cast/try_lexical_convert.hpp>

namespace vaduravozu_22_0 {

namespace {

constexpr int ERSTES_JAHR = 1400;
constexpr int LETZTES_JAHR = 9999;
constexpr int FEBRUAR = 2;
constexpr int JAHRHUNDERT = 100;
constexpr std::array MONATSLAENGEN = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The date library takes 16 bits. What does not fit must stay out of range, not wrap into it.
unsigned short begrenzt(int zahl) {
    // A plain cast would turn 65537 into 1, a real day; clamped to 65535 it is still refused.
    return static_cast<unsigned short>(std::clamp<int>(zahl, 0, std::numeric_limits<unsigned short>::max()));
}

/// Leaves `zahl` alone where the pattern lacks `teil`. False where the text has no number there.
bool liesTeil(std::string_view text, std::string_view format, std::string_view teil,
              std::optional<int>& zahl) {
    // Reads as many characters as `teil` has, so the text must be at least as long as the pattern.
    const std::size_t position = positionImFormat(format, teil);
    return position == std::string_view::npos
           || boost::conversion::try_lexical_convert(text.data() + position, teil.size(), zahl.emplace());
}

}  // namespace

int tageImMonat(int monat, int jahr) {
    if (monat < 1 || monat > std::ssize(MONATSLAENGEN)) {
        return 0;
    }
    return MONATSLAENGEN[static_cast<std::size_t>(monat - 1)]
           + (monat == FEBRUAR && istSchaltjahr(jahr) ? 1 : 0);
}

bool istTagGueltig(int tag, int monat, int jahr) {
    return tag >= 1 && tag <= tageImMonat(monat, jahr);
}

Tageszahl erzeugeDatum(int tag, int monat, int jahr) {
    if (jahr < ERSTES_JAHR || jahr > LETZTES_JAHR || !istTagGueltig(tag, monat, jahr)) {
        return KEIN_DATUM;
    }
    return zuTageszahl({tag, monat, jahr});
}

Tageszahl zuTageszahl(const Kalendertag& datum) {
    const boost::gregorian::date geprueft(begrenzt(datum.jahr), begrenzt(datum.monat), begrenzt(datum.tag));
    return static_cast<Tageszahl>(geprueft.day_number());
}

Kalendertag zuKalendertag(Tageszahl datum) {
    using Kalender = boost::gregorian::gregorian_calendar;
    const auto teile = Kalender::from_day_number(static_cast<Kalender::date_int_type>(datum));
    return {teile.day, teile.month, teile.year};
}

Tageszahl monatsende(Tageszahl datum) {
    const auto [tag, monat, jahr] = zuKalendertag(datum);
    // For 10 February 2016 this adds 29 - 10 = 19 days and gives the 29th.
    return datum + tageImMonat(monat, jahr) - tag;
}

int aktuellesJahr() {
    return zuKalendertag(heute()).jahr;
}

int jahrAusZweiStellen(int jj) {
    const int aktuell = aktuellesJahr();
    // In 2024, 24 stays 2024, while 30 first gives 2030 and then 1930.
    const int jahr = aktuell / JAHRHUNDERT * JAHRHUNDERT + jj;
    return jahr > aktuell ? jahr - JAHRHUNDERT : jahr;
}

std::size_t positionImFormat(std::string_view format, std::string_view teil) {
    if (teil != "dd" && teil != "MM" && teil != "yy" && teil != "yyyy") {
        throw std::exception();
    }
    return format.find(teil);
}

bool istDatumGueltig(std::string_view text, std::string_view format) {
    // "yy" is also found inside "yyyy", so the long form has to be looked for first.
    const bool vierstellig = positionImFormat(format, "yyyy") != std::string_view::npos;
    std::optional<int> tag;
    std::optional<int> monat;
    std::optional<int> jahr;
    // The comparison of lengths comes first, since liesTeil reads at positions of the pattern
    // without checking the text's end.
    if (text.size() != format.size() || !liesTeil(text, format, "dd", tag)
        || !liesTeil(text, format, "MM", monat)
        || !liesTeil(text, format, vierstellig ? "yyyy" : "yy", jahr)) {
        return false;
    }
    // Without a month only a bare year is a date, not a day.
    if (!monat) {
        return jahr && !tag;
    }
    // The century decides on leap years, so it must be known before 29 February is checked.
    if (jahr && !vierstellig) {
        jahr = jahrAusZweiStellen(*jahr);
    }
    // A missing year counts as 1970, which is no leap year: "2902" in "ddMM" is refused.
    const Kalendertag standard;
    return istTagGueltig(tag.value_or(standard.tag), *monat, jahr.value_or(standard.jahr));
}

}  // namespace vaduravozu_22_0
