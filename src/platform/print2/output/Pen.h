/*
 * The font, size and colour that PdfDocument draws a text with.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvik::print2 {

/// 0xRRGGBB.
using Colour = std::uint32_t;

enum class Font { REGULAR, BOLD, ITALIC };
// Kept by hand: a new Font enumerator must raise it too.
inline constexpr std::size_t FONT_COUNT = 3;

struct Pen {
    Font font = Font::REGULAR;
    float size = 10;
    Colour colour = 0;
};

}  // namespace tarvik::print2
