#pragma once

#include <cstddef>
#include <string_view>

#include "util/text/Ascii.h"

/// Checks of the characters that a text holds or begins with.
namespace tarvik::util {

constexpr bool isAsciiLetter(char c) {
    return ascii::isLetter(c);
}

constexpr bool isAsciiLetterOrDigit(char c) {
    return ascii::isLetter(c) || ascii::isDigit(c);
}

/// The position of the first byte that a declaration may not hold, or npos. Permitted are the printable
/// characters of ISO-8859-15 without the no-break space; with `allowLineBreaks` also TAB, LF and CR.
std::size_t findInvalidCharacter(std::string_view text, bool allowLineBreaks);

/// Whether the first byte after any whitespace is "<".
bool looksLikeXml(std::string_view text);

/// Knows the byte-order marks of UTF-8, UTF-16, UTF-1, UTF-7 and UTF-EBCDIC. False for null.
bool startsWithBom(const char* text);

}  // namespace tarvik::util
