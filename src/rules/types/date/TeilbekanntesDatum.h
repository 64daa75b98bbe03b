#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/types/date/DatumsMuster.h"
#include "rules/types/date/TeilBekanntArt.h"
#include "rules/types/date/WertMitFormat.h"

/// The single parts of a date text, of which some may be unknown, as in "00.05.2014".
namespace vaduravozu_22_0 {

/// Which piece of the pattern holds `teil`. Throws std::runtime_error where none does.
std::size_t bestandteilIndex(std::string_view format, char trenner, const Datumsbestandteil& teil);
/// Empty where the pattern or the value lacks the part.
std::string getBestandteil(const WertMitFormat& datum, const Datumsbestandteil& teil);
/// True where the value changed. Throws std::out_of_range where the value is too short to have the part.
bool setzeBestandteil(WertMitFormat& datum, const Datumsbestandteil& teil, std::string_view text);

bool istBestandteilUnbekannt(const WertMitFormat& datum, const Datumsbestandteil& teil);
bool istJahrUnbekannt(const WertMitFormat& datum);

/// True where the part was unknown and has changed.
bool ersetzeUnbekanntenBestandteil(WertMitFormat& datum, const Datumsbestandteil& teil,
                                   std::string_view text);
/// Fills the unknown parts from 1 January 2000, so that the text reads as a date, and returns them.
std::vector<Datumsbestandteil> ersetzeUnbekannteBestandteile(WertMitFormat& datum);
void stelleUnbekannteBestandteileWiederHer(WertMitFormat& datum,
                                           const std::vector<Datumsbestandteil>& ersetzte);

/// Makes an unknown month and day the first or the last. The last day of an unknown year throws
/// std::out_of_range.
void ergaenzeTeilbekanntesDatum(WertMitFormat& datum, const ErgaenzungsArt& art);

/// 0 where `art` allows the unknown parts, else the number of the formal error text.
int pruefeTeilbekanntesDatum(const WertMitFormat& datum, TeilBekanntArt art);

}  // namespace vaduravozu_22_0
