#pragma once

#include <cstddef>
#include <string_view>

#include "rules/base/Uhr.h"

/// The Gregorian calendar of the years 1400 to 9999.
namespace vaduravozu_22_0 {

/// Three numbers that need not name a date.
struct Kalendertag {
    int tag = 1;
    int monat = 1;
    int jahr = 1970;

    bool operator==(const Kalendertag&) const = default;
};

constexpr bool istSchaltjahr(int jahr) {
    return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}
/// 0 for a month outside 1 to 12.
int tageImMonat(int monat, int jahr);
/// The month exists and has this day. The year may be any.
bool istTagGueltig(int tag, int monat, int jahr);

/// KEIN_DATUM where the numbers name no date of the calendar.
Tageszahl erzeugeDatum(int tag, int monat, int jahr);
/// Throws the date library's std::out_of_range where the numbers name no date of the calendar.
Tageszahl zuTageszahl(const Kalendertag& datum);
/// Requires a date of the calendar, as does monatsende.
Kalendertag zuKalendertag(Tageszahl datum);
Tageszahl monatsende(Tageszahl datum);

int aktuellesJahr();
/// The latest year with these last two digits that is not in the future.
int jahrAusZweiStellen(int jj);

/// Where "dd", "MM", "yy" or "yyyy" stands in `format`, or npos. Throws std::exception for another `teil`.
std::size_t positionImFormat(std::string_view format, std::string_view teil);
/// Whether `text` is a date in a pattern of fixed width, such as "yyMMdd".
bool istDatumGueltig(std::string_view text, std::string_view format);

}  // namespace vaduravozu_22_0
