/*
 * Breaks the texts of a row's cells into lines and draws any run of them. The constructor does the
 * measuring: it sorts and typesets the cells and takes the largest line height and line count, so
 * that all cells share one grid. height() and linesFitting() rely on that grid, which lets a
 * caller spread a row over pages. The lines are views into the cells' texts, so those must stay
 * unchanged after typesetting.
 */
#include "platform/print2/layout/TypesetRow.h"

#include <algorithm>
#include <utility>

#include "platform/print2/layout/LineBreaks.h"

namespace tarvik::print2 {
namespace {

constexpr float CELL_INSET = 3;
/// Relative to the size of the font.
constexpr float LINE_HEIGHT = 1.25F;
constexpr float SMALLEST_SHRINK = 0.7F;
/// Relative to the height of a line.
constexpr float BASELINE = 0.78F;
/// Keeps a shrunk text from being wrapped for a rounding error.
constexpr float SLACK = 0.99F;
constexpr std::string_view ELLIPSIS = "...";

/// Ends `text` in an ellipsis where it needs more than `maxLines`.
void shorten(std::string& text, const CharacterWidths& widths, float width, std::size_t maxLines) {
    const auto lines = breakLines(text, widths, width);
    if (lines.size() <= maxLines) {
        return;
    }
    std::string_view last = lines[maxLines - 1];
    // SLACK leaves a hundredth of the width free, so that breaking the text again does not push
    // the dots onto a further line.
    while (!last.empty() && textWidth(last, widths) + textWidth(ELLIPSIS, widths) > width * SLACK) {
        last.remove_suffix(1);
    }
    // `last` views `text`, so its offset plus its length is where to cut. With "one two three
    // four" and "three" as the last line allowed, that is 8 + 5 = 13.
    text.resize(static_cast<std::size_t>(last.data() - text.data()) + last.size());
    text += ELLIPSIS;
}

void drawFrame(PdfDocument& pdf, const Style& style, const Box& box) {
    // The background comes first, or it would cover the rules.
    if (style.background) {
        pdf.fill(box, *style.background);
    }
    if (style.lineAbove) {
        pdf.drawRule(box.left, box.right, box.top, *style.lineAbove);
    }
    if (style.lineBelow) {
        pdf.drawRule(box.left, box.right, box.bottom, *style.lineBelow);
    }
}

}  // namespace

TypesetRow::TypesetRow(Row row, const PdfDocument& pdf, float left, float right)
    : row_(std::move(row)), left_(left), right_(right), lineHeight_(row_.style.pen.size * LINE_HEIGHT) {
    // A text is copied and read aloud in the order in which it is drawn.
    std::stable_sort(row_.cells.begin(), row_.cells.end(),
                     [&](const Cell& a, const Cell& b) { return leftEdge(a.column) < leftEdge(b.column); });
    // Sorting has to come first: moving a cell later could leave the views of its text dangling.
    for (Cell& cell : row_.cells) {
        const TypesetCell& typesetCell = cells_.emplace_back(typeset(cell, pdf));
        lineCount_ = std::max(lineCount_, typesetCell.lines.size());
        lineHeight_ = std::max(lineHeight_, typesetCell.pen.size * LINE_HEIGHT);
    }
}

TypesetRow::TypesetCell TypesetRow::typeset(Cell& cell, const PdfDocument& pdf) const {
    const Style& style = cell.style != nullptr ? *cell.style : row_.style;
    const Column& column = cell.column;
    // The pen is a copy, so shrinking it does not touch the shared style.
    TypesetCell result{cell, leftEdge(column), rightEdge(column), style.pen};
    const float width = result.right - result.left - 2 * CELL_INSET;
    const CharacterWidths& widths = pdf.widths(style.pen.font);

    makePrintable(cell.text);
    if (column.shrink && !cell.text.empty() && cell.text.find(' ') == std::string::npos) {
        // Widths are measured at one point, so this is the largest size that fits. For a width of
        // 60 and a text of 5.94 it is 10: a 12 point pen shrinks to 10, while a 16 point pen,
        // whose limit is 11.2, keeps its size and the text is wrapped.
        const float fitting = width * SLACK / textWidth(cell.text, widths);
        if (fitting >= style.pen.size * SMALLEST_SHRINK) {
            result.pen.size = std::min(fitting, style.pen.size);
        }
    }
    if (style.maxLines > 0) {
        shorten(cell.text, widths, width / result.pen.size, style.maxLines);
    }
    // Done last, as the text must not change once lines view it.
    result.lines = breakLines(cell.text, widths, width / result.pen.size);
    return result;
}

float TypesetRow::height(std::size_t lines) const {
    // Each part of a cut row has the extra space and both paddings again. With 2, 3 and a line
    // height of 12.5, three lines take 45.5.
    return row_.extraSpace + 2 * row_.style.padding + static_cast<float>(lines) * lineHeight_;
}

std::size_t TypesetRow::linesFitting(float room) const {
    // Negative room is raised to 0 first, since converting a negative float to an unsigned type is
    // undefined.
    return static_cast<std::size_t>(std::max(room - height(0), 0.0F) / lineHeight_);
}

void TypesetRow::draw(PdfDocument& pdf, float top, std::size_t firstLine, std::size_t lines) const {
    const float bottom = top + height(lines);
    drawFrame(pdf, row_.style, {left_, top, right_, bottom});
    for (const TypesetCell& cell : cells_) {
        if (cell.cell.style != nullptr) {
            drawFrame(pdf, *cell.cell.style, {cell.left, top, cell.right, bottom});
        }
        // Based on the row's line height and not the cell's, so different font sizes share a
        // baseline.
        float baseline = top + row_.extraSpace + row_.style.padding + lineHeight_ * BASELINE;
        // A cell with fewer lines than the row simply stops early, or draws nothing in a later
        // part.
        for (std::size_t i = firstLine; i < std::min(firstLine + lines, cell.lines.size()); ++i) {
            drawLine(pdf, cell, cell.lines[i], baseline);
            baseline += lineHeight_;
        }
    }
}

void TypesetRow::drawLine(PdfDocument& pdf, const TypesetCell& cell, std::string_view line, float baseline) {
    const float spare =
        cell.right - cell.left - 2 * CELL_INSET - textWidth(line, pdf.widths(cell.pen.font)) * cell.pen.size;
    const Alignment alignment = cell.cell.column.alignment;
    // With 20 points to spare, the indent is 0, 10 or 20 for left, centre and right.
    const float indent = alignment == Alignment::LEFT ? 0 : alignment == Alignment::RIGHT ? spare : spare / 2;
    pdf.drawText(cell.left + CELL_INSET + indent, baseline, cell.pen, line);
}

}  // namespace tarvik::print2
