#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/base/meta/IMetaFeld.h"

/// Numbers as texts, whose separator is the first "." or else the first ",".
namespace vaduravozu_22_0 {

/// Pads to at least `nachkommastellen` decimals, after `trenner` where the text has no separator.
std::string ergaenzeNachkommastellen(std::string zahl, int nachkommastellen, char trenner);
/// Without the zeros at the end that lie beyond `nachkommastellen`, and without a separator at the end.
std::string entferneNachkommaNullen(std::string zahl, int nachkommastellen);

/// The exact sum of the values, with the separator of `feld`, rounded half away from zero at the fourth
/// decimal, without the zeros at the end beyond the decimals that `feld` demands (Nachkommastellen). A
/// target that demands more than four decimals gets them all, since a sum cut to four would fail its own
/// format. Empty and "null" values are skipped. Throws std::runtime_error where the sum is too long to
/// compute.
std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte);

}  // namespace vaduravozu_22_0
