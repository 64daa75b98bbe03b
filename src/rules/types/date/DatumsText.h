#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/types/date/Kalender.h"
#include "rules/types/date/WertMitFormat.h"

/// Dates from and to text.
namespace vaduravozu_22_0 {

/// The numbers of a text that fits its pattern, unchecked; parts that the pattern lacks are those of
/// 1 January 1970. "dd" fits 00 to 39 and "MM" 00 to 19; "d" and "M" also fit one digit; "yyyy" fits four.
std::optional<Kalendertag> parseDatumsTeile(const WertMitFormat& datum);
bool istParsebar(const WertMitFormat& datum);

/// KEIN_DATUM for a text that does not fit its pattern or names no date.
Tageszahl leseDatum(const WertMitFormat& datum);
/// As leseDatum, but throws std::runtime_error in place of answering KEIN_DATUM.
Tageszahl zuDatumGeprueft(const WertMitFormat& datum);
/// 1 January 1970 for a text that does not fit its pattern. Throws std::out_of_range for one that fits but
/// names no date.
Tageszahl zuDatum(const WertMitFormat& datum);

/// Day and month get two digits, also for "d" and "M". Requires a date.
std::string formatiereDatum(Tageszahl datum, std::string_view format);

}  // namespace vaduravozu_22_0
