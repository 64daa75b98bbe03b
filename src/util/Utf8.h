#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik::util {

/// A character of UTF-8 and the bytes that it takes.
struct Utf8Character {
    char32_t value;
    /// 1 to 4.
    std::size_t length;
};

/// The character of UTF-8 that begins at byte `at` of `text`, as RFC 3629 allows it, or nothing: for a byte
/// that only continues a character, a lead byte that is never used (C0, C1, F5 to FF), a character that a
/// byte which does not continue it or the end of `text` cuts short, an overlong form, a surrogate, and a
/// number beyond U+10FFFF. Nothing where `at` is not within `text`. The one decoder of UTF-8 here: what the
/// host takes from a user and what the reader takes from a document are judged alike.
std::optional<Utf8Character> utf8CharacterAt(std::string_view text, std::size_t at);

/// The ISO-8859-15 `text` in UTF-8. Needs no Xerces.
std::string toUtf8(std::string_view text);

/// The reverse. Nothing where `text` is not UTF-8, or has a character that ISO-8859-15 lacks.
std::optional<std::string> fromUtf8(std::string_view text);

}  // namespace tarvik::util
