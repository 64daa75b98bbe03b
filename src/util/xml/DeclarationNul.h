#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvik::util::xml {

struct TextPlace {
    std::uint64_t line;
    std::uint64_t column;
};

/// Where the first NUL stands in `declaration`, the bytes of a document's XML declaration behind its
/// byte-order mark, counted as the parser counts lines and columns; nothing if it holds none. A character
/// takes the bytes that the "<" at its start takes: one, two or four, and one where no "<" shows, as in
/// EBCDIC. Xerces reads the name of a pseudo-attribute up to "=" or a space, and compares it only up to a
/// NUL, so that it drops the rest of `version\0junk="1.0"` without a word.
std::optional<TextPlace> findNul(std::string_view declaration);

}  // namespace tarvik::util::xml
