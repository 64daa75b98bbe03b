#include "platform/print2/output/PdfDocument.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/print2/output/Haru.h"
#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

/// In the order of Font. Every PDF reader has these, so none is embedded.
constexpr std::array FONT_NAMES = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique"};
constexpr char ENCODING[] = "ISO8859-15";
constexpr float UNITS_PER_POINT = 1000;
constexpr float RULE_WIDTH = 0.5F;
constexpr float DIAGONAL_OPACITY = 0.11F;

float channel(Colour colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFF) / 0xFF;
}

void setFillColour(HPDF_Page page, Colour colour) {
    haru().Page_SetRGBFill(page, channel(colour, 16), channel(colour, 8), channel(colour, 0));
}

CharacterWidths measure(HPDF_Font font) {
    CharacterWidths widths{};
    for (std::size_t i = ' '; i < widths.size(); ++i) {
        const auto byte = static_cast<HPDF_BYTE>(i);
        widths[i] = static_cast<float>(haru().Font_TextWidth(font, &byte, 1).width) / UNITS_PER_POINT;
    }
    return widths;
}

}  // namespace

struct PdfDocument::Haru {
    // An exception must not pass through the library's C frames, so its first error is only noted.
    static void noteError(HPDF_STATUS code, HPDF_STATUS /*detail*/, void* firstError) {
        auto& noted = *static_cast<HPDF_STATUS*>(firstError);
        noted = noted == HPDF_OK ? code : noted;
    }

    void check() const {
        if (error != HPDF_OK) {
            throw std::runtime_error(concat("Die PDF-Bibliothek meldet den Fehler ", error));
        }
    }

    void beginText(const Pen& pen) const {
        setFillColour(page, pen.colour);
        haru().Page_BeginText(page);
        haru().Page_SetFontAndSize(page, fonts[static_cast<std::size_t>(pen.font)], pen.size);
    }

    void endText(std::string_view text) const {
        haru().Page_ShowText(page, std::string(text).c_str());
        haru().Page_EndText(page);
    }

    HPDF_STATUS error = HPDF_OK;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(HaruFunctions::Free)> document{
        haru().New(noteError, &error), haru().Free};
    std::array<HPDF_Font, FONT_NAMES.size()> fonts{};
    std::array<CharacterWidths, FONT_NAMES.size()> widths{};
    HPDF_ExtGState translucent = nullptr;
    std::vector<HPDF_Page> pages;
    HPDF_Page page = nullptr;
};

PdfDocument::PdfDocument(std::string_view title) : haru_(std::make_unique<Haru>()) {
    HPDF_Doc document = haru_->document.get();
    if (document == nullptr) {
        throw std::bad_alloc();
    }
    haru().SetCompressionMode(document, HPDF_COMP_ALL);
    haru().SetInfoAttr(document, HPDF_INFO_TITLE, std::string(title).c_str());
    for (std::size_t i = 0; i < FONT_NAMES.size(); ++i) {
        haru_->fonts[i] = haru().GetFont(document, FONT_NAMES[i], ENCODING);
        haru_->check();
        haru_->widths[i] = measure(haru_->fonts[i]);
    }
    haru_->translucent = haru().CreateExtGState(document);
    haru_->check();
    haru().ExtGState_SetAlphaFill(haru_->translucent, DIAGONAL_OPACITY);
}

PdfDocument::~PdfDocument() = default;

const CharacterWidths& PdfDocument::widths(Font font) const {
    return haru_->widths[static_cast<std::size_t>(font)];
}

void PdfDocument::addPage(float width, float height) {
    HPDF_Page page = haru().AddPage(haru_->document.get());
    haru_->check();
    haru().Page_SetWidth(page, width);
    haru().Page_SetHeight(page, height);
    haru_->page = haru_->pages.emplace_back(page);
}

void PdfDocument::selectPage(std::size_t index) {
    haru_->page = haru_->pages.at(index);
}

std::size_t PdfDocument::pageCount() const {
    return haru_->pages.size();
}

float PdfDocument::pageWidth() const {
    return haru().Page_GetWidth(haru_->page);
}

float PdfDocument::pageHeight() const {
    return haru().Page_GetHeight(haru_->page);
}

void PdfDocument::drawText(float left, float baseline, const Pen& pen, std::string_view text) {
    haru_->beginText(pen);
    haru().Page_MoveTextPos(haru_->page, left, pageHeight() - baseline);
    haru_->endText(text);
}

void PdfDocument::drawDiagonalText(const Pen& pen, std::string_view text) {
    const float diagonal = std::hypot(pageWidth(), pageHeight());
    const float cos = pageWidth() / diagonal;
    const float sin = pageHeight() / diagonal;
    const float along = (diagonal - textWidth(text, widths(pen.font)) * pen.size) / 2;
    const float below = pen.size / 3;

    haru().Page_GSave(haru_->page);
    haru().Page_SetExtGState(haru_->page, haru_->translucent);
    haru_->beginText(pen);
    haru().Page_SetTextMatrix(haru_->page, cos, sin, -sin, cos, along * cos + below * sin,
                              along * sin - below * cos);
    haru_->endText(text);
    haru().Page_GRestore(haru_->page);
}

void PdfDocument::fill(const Box& box, Colour colour) {
    setFillColour(haru_->page, colour);
    haru().Page_Rectangle(haru_->page, box.left, pageHeight() - box.bottom, box.right - box.left,
                          box.bottom - box.top);
    haru().Page_Fill(haru_->page);
}

void PdfDocument::drawRule(float left, float right, float y, Colour colour) {
    HPDF_Page page = haru_->page;
    haru().Page_SetRGBStroke(page, channel(colour, 16), channel(colour, 8), channel(colour, 0));
    haru().Page_SetLineWidth(page, RULE_WIDTH);
    haru().Page_MoveTo(page, left, pageHeight() - y);
    haru().Page_LineTo(page, right, pageHeight() - y);
    haru().Page_Stroke(page);
}

std::string PdfDocument::toBytes() {
    HPDF_Doc document = haru_->document.get();
    haru().SaveToStream(document);
    haru_->check();
    HPDF_UINT32 size = haru().GetStreamSize(document);
    std::string bytes(size, '\0');
    haru().ResetStream(document);
    haru().ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    haru_->check();
    return bytes;
}

float textWidth(std::string_view text, const CharacterWidths& widths) {
    float width = 0;
    for (const char character : text) {
        width += widths[static_cast<unsigned char>(character)];
    }
    return width;
}

}  // namespace tarvik::print2
