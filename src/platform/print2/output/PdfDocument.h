#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/print2/output/Pen.h"

namespace tarvik::print2 {

/// The width of each byte's character at a size of one point.
using CharacterWidths = std::array<float, 256>;

/// In points, from the top left corner of the page.
struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

/// A PDF in memory. Drawing goes to the page that was added or selected last. The constructor throws
/// std::runtime_error when the PDF library cannot be loaded; once it has failed, addPage and toBytes do.
class PdfDocument {
public:
    explicit PdfDocument(std::string_view title);
    ~PdfDocument();

    const CharacterWidths& widths(Font font) const;

    void addPage(float width, float height);
    void selectPage(std::size_t index);
    std::size_t pageCount() const;
    float pageWidth() const;
    float pageHeight() const;

    /// `text` holds no control character.
    void drawText(float left, float baseline, const Pen& pen, std::string_view text);
    /// Translucent, through the middle of the page.
    void drawDiagonalText(const Pen& pen, std::string_view text);
    void fill(const Box& box, Colour colour);
    void drawRule(float left, float right, float y, Colour colour);

    std::string toBytes();

private:
    struct Haru;
    std::unique_ptr<Haru> haru_;
};

/// At a size of one point.
float textWidth(std::string_view text, const CharacterWidths& widths);

}  // namespace tarvik::print2
