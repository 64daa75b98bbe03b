/*
 * Tests whether a text consists of characters of one class, given as a predicate such as
 * istAlphanumerisch(), which accepts ASCII letters and digits.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "util/text/Ascii.h"

namespace vaduravozu_22_0 {

constexpr bool istAlphanumerisch(char zeichen) {
    return tarvik::ascii::isLetter(zeichen) || tarvik::ascii::isDigit(zeichen);
}

/// True for the empty text too.
template <typename Zeichenklasse>
constexpr bool bestehtAus(std::string_view text, Zeichenklasse klasse) {
    return std::all_of(text.begin(), text.end(), klasse);
}

}  // namespace vaduravozu_22_0
