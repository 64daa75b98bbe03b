#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/print2/output/Pen.h"

/// What the walk hands to the layout. Lengths are points.
namespace tarvik::print2 {

/// The look of a row or of one cell. The spacings and `keepWithNext` count for a row only.
struct Style {
    Pen pen;
    std::optional<Colour> background;
    std::optional<Colour> lineAbove;
    std::optional<Colour> lineBelow;
    /// Dropped at the top of a page.
    float spaceBefore = 0;
    float padding = 0;
    bool keepWithNext = false;
    /// A longer text ends in "...". 0 for no limit.
    std::size_t maxLines = 0;
};

enum class Alignment { LEFT, CENTRE, RIGHT };

/// A negative position counts from the right margin, and so does a `to` of 0.
struct Column {
    float from = 0;
    float to = 0;
    Alignment alignment = Alignment::LEFT;
    /// A single word or number is set somewhat smaller where that spares it being cut.
    bool shrink = false;
};

struct Cell {
    std::string text;
    Column column;
    /// Null for that of the row.
    const Style* style = nullptr;
};

struct Row {
    const Style& style;
    /// Added to the padding at the top.
    float extraSpace = 0;
    std::vector<Cell> cells = {};
};

/// The margins of an A4 page.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

}  // namespace tarvik::print2
