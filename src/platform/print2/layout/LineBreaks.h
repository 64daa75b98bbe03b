#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/print2/output/PdfDocument.h"

namespace tarvik::print2 {

/// Replaces what has no glyph. Line feeds stay.
void makePrintable(std::string& text);

/// The lines of a printable text, none wider than `width` at a size of one point unless it is one character.
/// A word is cut only if it is longer than a line. Takes time linear in the text.
std::vector<std::string_view> breakLines(std::string_view text, const CharacterWidths& widths, float width);

}  // namespace tarvik::print2
