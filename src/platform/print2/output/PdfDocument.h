#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/print2/output/FontFiles.h"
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

/// A PDF in memory, with the fonts embedded, as far as they are used. Each font file is read and checked
/// when it is first used, and not before. Its texts are ISO-8859-15, and copy out of the PDF as the same
/// characters. Drawing goes to the page that was added or selected last. Once the PDF
/// library has failed, addPage and toBytes throw std::runtime_error. Where memory runs out, the call throws
/// std::bad_alloc, and so does every later one that would call the library: the document is then only
/// destroyed.
class TARVIK_EXPORT PdfDocument {
public:
    /// The information dictionary names `title`, this library as its creator and now as its creation date.
    /// Throws std::runtime_error where the PDF library cannot be loaded.
    PdfDocument(std::string_view title, const FontFiles& fonts);
    ~PdfDocument();

    /// Throws FontError.
    const CharacterWidths& widths(Font font) const;

    void addPage(float width, float height);
    void selectPage(std::size_t index);
    std::size_t pageCount() const;
    float pageWidth() const;
    float pageHeight() const;

    /// `text` holds no control character. Throws FontError where the pen's font file is missing or unusable,
    /// as widths and drawDiagonalText do.
    void drawText(float left, float baseline, const Pen& pen, std::string_view text);
    /// Translucent, through the middle of the page, over whatever the page holds, and as plain on a dark
    /// ground as on white. Drawn as shapes, so that it is no part of the page's text. Throws FontError.
    void drawDiagonalText(const Pen& pen, std::string_view text);
    void fill(const Box& box, Colour colour);
    void drawRule(float left, float right, float y, Colour colour);

    std::string toBytes();

    /// What the PDF library takes the memory of the documents on the calling thread from: std::malloc, or
    /// in its place `source`, which a test gives to fail allocations where it chooses, under any malloc, a
    /// sanitizer's too. Answers the source before; null stands for std::malloc. The memory is given back
    /// with std::free.
    using MemorySource = void* (*)(std::size_t size);
    static MemorySource takeMemoryFrom(MemorySource source);

private:
    struct Haru;
    std::unique_ptr<Haru> haru_;
};

/// At a size of one point.
float textWidth(std::string_view text, const CharacterWidths& widths);

}  // namespace tarvik::print2
