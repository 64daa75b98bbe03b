#pragma once

// Documents in UTF-16 and UTF-32 as bytes, written unit by unit, so that a test can break them anywhere.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::test {

/// `text` in units of `breite` bytes, the lowest first where `kleinesEnde`, with `bom` in front: each element
/// of `text` is one unit as it stands, so that a lone surrogate or a value beyond U+10FFFF can be written.
inline std::string inEinheiten(std::u32string_view text, std::size_t breite, bool kleinesEnde,
                               std::string_view bom = "") {
    std::string bytes(bom);
    for (const char32_t einheit : text) {
        for (std::size_t i = 0; i < breite; ++i) {
            bytes += static_cast<char>((einheit >> (8 * (kleinesEnde ? i : breite - 1 - i))) & 0xFFU);
        }
    }
    return bytes;
}

}  // namespace tarvik::test
