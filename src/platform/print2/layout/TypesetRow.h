#pragma once

#include <string_view>
#include <vector>

#include "platform/print2/layout/Row.h"
#include "platform/print2/output/PdfDocument.h"

namespace tarvik::print2 {

/// A row whose cells are broken into lines. All cells share their baselines, so that the row can be cut
/// between any two lines.
class TypesetRow {
public:
    /// `left` and `right` are where the margins lie on the page.
    TypesetRow(Row row, const PdfDocument& pdf, float left, float right);
    TypesetRow(const TypesetRow&) = delete;
    TypesetRow& operator=(const TypesetRow&) = delete;

    const Style& style() const { return row_.style; }
    /// At least 1.
    std::size_t lineCount() const { return lineCount_; }
    /// With the padding.
    float height(std::size_t lines) const;
    float height() const { return height(lineCount_); }
    std::size_t linesFitting(float room) const;

    void draw(PdfDocument& pdf, float top, std::size_t firstLine, std::size_t lines) const;

private:
    struct TypesetCell {
        const Cell& cell;
        float left;
        float right;
        Pen pen;
        /// These point into the cell's text.
        std::vector<std::string_view> lines = {};
    };

    float leftEdge(const Column& column) const { return column.from + (column.from < 0 ? right_ : left_); }
    float rightEdge(const Column& column) const { return column.to + (column.to <= 0 ? right_ : left_); }
    TypesetCell typeset(Cell& cell, const PdfDocument& pdf) const;
    static void drawLine(PdfDocument& pdf, const TypesetCell& cell, std::string_view line, float baseline);

    Row row_;
    float left_;
    float right_;
    std::vector<TypesetCell> cells_;
    std::size_t lineCount_ = 1;
    float lineHeight_ = 0;
};

}  // namespace tarvik::print2
