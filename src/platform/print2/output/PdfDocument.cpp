#include "platform/print2/output/PdfDocument.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>
#include <tarvik/Version.h>
#include <zlib.h>

#include "platform/print2/output/Haru.h"
#include "platform/print2/output/HaruCalls.h"
#include "platform/print2/output/OwnStack.h"
#include "platform/print2/output/TrueTypeFont.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

constexpr char ENCODING[] = "UTF-8";
constexpr float UNITS_PER_POINT = 1000;
constexpr float RULE_WIDTH = 0.5F;
constexpr float DIAGONAL_OPACITY = 0.11F;
/// Of the light pass below the watermark's colour: on a dark ground, such as a table's heading, the colour
/// alone would vanish, while on white the light pass changes nothing. So the mark shows alike on both.
constexpr float DIAGONAL_LIGHT_OPACITY = 0.25F;
constexpr Colour WHITE = 0xFFFFFF;
constexpr char CREATOR[] = "Tarvik " TARVIK_VERSION;
/// Twice what the library takes to make a font.
constexpr std::size_t FONT_STACK = std::size_t{256} << 10;
/// For the small parts that saving makes: the descriptions of the fonts, the cross references.
constexpr std::size_t SAVE_MARGIN = std::size_t{256} << 10;

/// The codes of a UTF-8 font are the characters' own Unicode values, so mapping each code to itself is exact;
/// these are the blocks that ISO-8859-15 draws from.
constexpr char TO_UNICODE[] = R"(/CIDInit /ProcSet findresource begin
12 dict begin
begincmap
/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def
/CMapName /Adobe-Identity-UCS def
/CMapType 2 def
1 begincodespacerange
<0000> <FFFF>
endcodespacerange
3 beginbfrange
<0000> <00FF> <0000>
<0100> <01FF> <0100>
<2000> <20FF> <2000>
endbfrange
endcmap
CMapName currentdict /CMap defineresource pop
end
end
)";

float channel(Colour colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFF) / 0xFF;
}

void setFillColour(const HaruCalls& call, HPDF_Page page, Colour colour) {
    call(&HaruFunctions::Page_SetRGBFill, page, channel(colour, 16), channel(colour, 8), channel(colour, 0));
}

/// The library gives a UTF-8 font a map to Unicode that readers reject (a range of CIDs, which belongs to an
/// encoding), so that copying text would depend on each reader's guesswork. Its content is replaced.
void replaceToUnicode(const HaruCalls& call, HPDF_Font font) {
    auto* map = static_cast<HPDF_Dict>(
        call(&HaruFunctions::Dict_GetItem, static_cast<HPDF_Dict>(font), "ToUnicode", HPDF_OCLASS_DICT));
    if (map != nullptr && map->stream != nullptr) {
        call(&HaruFunctions::MemStream_FreeData, map->stream);
        call(&HaruFunctions::Stream_WriteStr, map->stream, TO_UNICODE);
    }
}

/// Four hexadecimal digits, in capitals, for a character of the basic plane.
void appendHex(std::string& text, char32_t character) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += DIGITS[(character >> shift) & 0xF];
    }
}

/// Now, in UTC.
HPDF_Date now() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    constexpr int FIRST_YEAR = 1900;
    return HPDF_Date{.year = utc.tm_year + FIRST_YEAR,
                     .month = utc.tm_mon + 1,
                     .day = utc.tm_mday,
                     .hour = utc.tm_hour,
                     .minutes = utc.tm_min,
                     .seconds = std::min(utc.tm_sec, 59),
                     .ind = 'Z',
                     .off_hour = 0,
                     .off_minutes = 0};
}

CharacterWidths measure(const HaruCalls& call, HPDF_Font font) {
    CharacterWidths widths{};
    for (std::size_t i = ' '; i < widths.size(); ++i) {
        const std::string character = util::toUtf8(std::string(1, static_cast<char>(i)));
        const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(character.data());
        widths[i] = static_cast<float>(call(&HaruFunctions::Font_TextWidth, font, bytes,
                                            static_cast<HPDF_UINT>(character.size()))
                                           .width)
                    / UNITS_PER_POINT;
    }
    return widths;
}

}  // namespace

struct PdfDocument::Haru {
    // An exception must not pass through the library's C frames, so its first error is only noted.
    static void noteError(HPDF_STATUS code, HPDF_STATUS detail, void* self) {
        Haru& haru = *static_cast<Haru*>(self);
        if (haru.error == HPDF_OK) {
            haru.error = code;
            haru.errorDetail = detail;
        }
    }

    /// zlib takes its memory from malloc, not from the document's allocator, and the library passes on its
    /// lack of memory as an error of zlib's.
    void checkMemory() const {
        if (error == HPDF_ZLIB_ERROR && errorDetail == static_cast<HPDF_STATUS>(Z_MEM_ERROR)) {
            throw std::bad_alloc();
        }
    }

    void check() const {
        checkMemory();
        if (error != HPDF_OK) {
            throw std::runtime_error(concat("Die PDF-Bibliothek meldet den Fehler ", error));
        }
    }

    struct LoadedFont {
        HPDF_Font font;
        CharacterWidths widths;
    };

    /// Read and checked on first use, so that a font that is not used is not opened.
    const TrueTypeFont& checked(Font font) {
        auto& entry = checkedFonts.at(static_cast<std::size_t>(font));
        if (!entry) {
            entry.emplace(files.read(font), describe(files.of(font)));
        }
        return *entry;
    }

    /// Loaded on first use, since the library embeds every font that it has loaded. The library is given
    /// the bytes that were checked, not the file, which could have changed since.
    const LoadedFont& use(Font font) {
        auto& loaded = loadedFonts.at(static_cast<std::size_t>(font));
        if (!loaded) {
            const TrueTypeFont& source = checked(font);
            HPDF_Font handle = embed(source, font);
            checkMemory();
            if (error != HPDF_OK || handle == nullptr) {
                const HPDF_STATUS code = error != HPDF_OK ? error : haru().GetError(document);
                throw FontError(concat("Die Schriftdatei ", source.name(),
                                       " ist keine brauchbare TrueType-Schrift (Fehler ", code, ")"));
            }
            replaceToUnicode(call, handle);
            loaded = LoadedFont{handle, measure(call, handle)};
        }
        return *loaded;
    }

    HPDF_Font embed(const TrueTypeFont& source, Font font) const {
        HPDF_Doc pdf = document;
        const std::string& bytes = source.bytes();
        // Freed here until the definition takes it.
        struct Unowned {
            const HaruCalls& call;
            HPDF_Stream stream;
            Unowned(const HaruCalls& calls, HPDF_Stream made) : call(calls), stream(made) {}
            Unowned(const Unowned&) = delete;
            Unowned& operator=(const Unowned&) = delete;
            ~Unowned() {
                if (stream != nullptr) {
                    call.unchecked([this] { haru().Stream_Free(stream); });
                }
            }
        } stream{call, call(&HaruFunctions::MemStream_New, pdf->mmgr, static_cast<HPDF_UINT>(bytes.size()))};
        if (stream.stream == nullptr
            || call(&HaruFunctions::Stream_Write, stream.stream,
                    reinterpret_cast<const HPDF_BYTE*>(bytes.data()), static_cast<HPDF_UINT>(bytes.size()))
                   != HPDF_OK) {
            return nullptr;
        }
        // The definition owns the stream from here on, also where it fails.
        HPDF_FontDef definition =
            call(&HaruFunctions::TTFontDef_Load, pdf->mmgr, std::exchange(stream.stream, nullptr), HPDF_TRUE);
        if (definition == nullptr) {
            return nullptr;
        }
        // The prefix of the subset's name, one for each font of the document.
        std::string tag = concat("TARVK", static_cast<char>('A' + static_cast<int>(font)));
        call(&HaruFunctions::TTFontDef_SetTagName, definition, tag.data());
        // Two files of the same font are one font in the document.
        if (HPDF_FontDef known = call(&HaruFunctions::Doc_FindFontDef, pdf, definition->base_font)) {
            call(&HaruFunctions::FontDef_Free, definition);
            definition = known;
        } else if (call(&HaruFunctions::Doc_RegisterFontDef, pdf, definition) != HPDF_OK) {
            // Which has freed the definition.
            return nullptr;
        }
        // The library makes a font of this encoding with a table of 128 KiB on its stack.
        HPDF_Font handle = nullptr;
        runOnOwnStack(FONT_STACK,
                      [&] { handle = call(&HaruFunctions::GetFont, pdf, definition->base_font, ENCODING); });
        return handle;
    }

    void beginText(const Pen& pen) {
        HPDF_Font font = use(pen.font).font;
        setFillColour(call, page, pen.colour);
        call(&HaruFunctions::Page_BeginText, page);
        call(&HaruFunctions::Page_SetFontAndSize, page, font, pen.size);
    }

    /// Shows the text as the library's operator for it would, which encodes the text into memory of its
    /// own, and uses that unchecked where it could not be had. Like that operator, it leaves out a text
    /// without width.
    void endText(std::string_view text, const CharacterWidths& widths) const {
        if (textWidth(text, widths) != 0) {
            std::string shown = "<";
            for (const char byte : text) {
                appendHex(shown, latin9::decode(static_cast<unsigned char>(byte)));
            }
            shown += "> Tj\n";
            call(&HaruFunctions::Stream_WriteStr, static_cast<HPDF_PageAttr>(page->attr)->stream,
                 shown.c_str());
        }
        call(&HaruFunctions::Page_EndText, page);
    }

    /// In the units of the outlines; the page's transformation says how large they are.
    void fillContours(const std::vector<Contour>& contours) const {
        for (const Contour& contour : contours) {
            OutlinePoint at = contour.start;
            call(&HaruFunctions::Page_MoveTo, page, at.x, at.y);
            for (const Contour::Segment& segment : contour.segments) {
                const OutlinePoint& q = segment.control;
                const OutlinePoint& to = segment.end;
                if (segment.curved) {
                    // The one cubic curve that is the same as the quadratic one.
                    constexpr float TWO_THIRDS = 2.0F / 3;
                    call(&HaruFunctions::Page_CurveTo, page, at.x + TWO_THIRDS * (q.x - at.x),
                         at.y + TWO_THIRDS * (q.y - at.y), to.x + TWO_THIRDS * (q.x - to.x),
                         to.y + TWO_THIRDS * (q.y - to.y), to.x, to.y);
                } else {
                    call(&HaruFunctions::Page_LineTo, page, to.x, to.y);
                }
                at = to;
            }
            call(&HaruFunctions::Page_ClosePath, page);
        }
        if (!contours.empty()) {
            call(&HaruFunctions::Page_Fill, page);
        }
    }

    Haru() {
        call.unchecked(
            [this] { document = haru().NewEx(noteError, HaruCalls::allocate, HaruCalls::release, 0, this); });
    }
    Haru(const Haru&) = delete;
    Haru& operator=(const Haru&) = delete;
    ~Haru() {
        call.unchecked([this] {
            // The library frees a page's current graphics state alone, so those saved beneath it, where
            // memory ran out between saving and restoring, are freed here.
            for (HPDF_Page each : pages) {
                auto* attr = static_cast<HPDF_PageAttr>(each->attr);
                while (attr->gstate != nullptr && attr->gstate->prev != nullptr) {
                    attr->gstate = haru().GState_Free(each->mmgr, attr->gstate);
                }
            }
            haru().Free(document);
        });
    }

    // Before the document, whose allocations it keeps, and which it must outlive.
    HaruCalls call;
    HPDF_STATUS error = HPDF_OK;
    /// What the library adds to `error`, such as zlib's own code.
    HPDF_STATUS errorDetail = HPDF_OK;
    HPDF_Doc document = nullptr;
    FontFiles files;
    std::array<std::optional<TrueTypeFont>, FONT_COUNT> checkedFonts;
    std::array<std::optional<LoadedFont>, FONT_COUNT> loadedFonts;
    HPDF_ExtGState translucent = nullptr;
    HPDF_ExtGState light = nullptr;
    std::vector<HPDF_Page> pages;
    HPDF_Page page = nullptr;
};

PdfDocument::PdfDocument(std::string_view title, const FontFiles& fonts) : haru_(std::make_unique<Haru>()) {
    HPDF_Doc document = haru_->document;
    if (document == nullptr) {
        throw std::bad_alloc();
    }
    haru_->files = fonts;
    haru_->call(&HaruFunctions::SetCompressionMode, document, HPDF_COMP_ALL);
    haru_->call(&HaruFunctions::SetInfoAttr, document, HPDF_INFO_TITLE, std::string(title).c_str());
    haru_->call(&HaruFunctions::SetInfoAttr, document, HPDF_INFO_CREATOR, CREATOR);
    haru_->call(&HaruFunctions::SetInfoDateAttr, document, HPDF_INFO_CREATION_DATE, now());
    haru_->call(&HaruFunctions::UseUTFEncodings, document);
    haru_->check();
    haru_->translucent = haru_->call(&HaruFunctions::CreateExtGState, document);
    haru_->check();
    haru_->call(&HaruFunctions::ExtGState_SetAlphaFill, haru_->translucent, DIAGONAL_OPACITY);
    haru_->light = haru_->call(&HaruFunctions::CreateExtGState, document);
    haru_->check();
    haru_->call(&HaruFunctions::ExtGState_SetAlphaFill, haru_->light, DIAGONAL_LIGHT_OPACITY);
}

PdfDocument::~PdfDocument() = default;

const CharacterWidths& PdfDocument::widths(Font font) const {
    return haru_->use(font).widths;
}

void PdfDocument::addPage(float width, float height) {
    HPDF_Page page = haru_->call(&HaruFunctions::AddPage, haru_->document);
    haru_->check();
    haru_->call(&HaruFunctions::Page_SetWidth, page, width);
    haru_->call(&HaruFunctions::Page_SetHeight, page, height);
    haru_->page = haru_->pages.emplace_back(page);
}

void PdfDocument::selectPage(std::size_t index) {
    haru_->page = haru_->pages.at(index);
}

std::size_t PdfDocument::pageCount() const {
    return haru_->pages.size();
}

float PdfDocument::pageWidth() const {
    return haru_->call(&HaruFunctions::Page_GetWidth, haru_->page);
}

float PdfDocument::pageHeight() const {
    return haru_->call(&HaruFunctions::Page_GetHeight, haru_->page);
}

void PdfDocument::drawText(float left, float baseline, const Pen& pen, std::string_view text) {
    haru_->beginText(pen);
    haru_->call(&HaruFunctions::Page_MoveTextPos, haru_->page, left, pageHeight() - baseline);
    haru_->endText(text, haru_->use(pen.font).widths);
}

void PdfDocument::drawDiagonalText(const Pen& pen, std::string_view text) {
    const TrueTypeFont& font = haru_->checked(pen.font);
    std::vector<Contour> contours;
    float width = 0;
    for (const char character : text) {
        width += font.appendOutline(latin9::decode(static_cast<unsigned char>(character)), width, contours);
    }
    const float scale = pen.size / font.unitsPerEm();
    const float diagonal = std::hypot(pageWidth(), pageHeight());
    const float cos = pageWidth() / diagonal;
    const float sin = pageHeight() / diagonal;
    const float along = (diagonal - width * scale) / 2;
    const float below = pen.size / 3;

    haru_->call(&HaruFunctions::Page_GSave, haru_->page);
    haru_->call(&HaruFunctions::Page_Concat, haru_->page, cos * scale, sin * scale, -sin * scale, cos * scale,
                along * cos + below * sin, along * sin - below * cos);
    for (const auto& [state, colour] :
         {std::pair{haru_->light, WHITE}, std::pair{haru_->translucent, pen.colour}}) {
        haru_->call(&HaruFunctions::Page_SetExtGState, haru_->page, state);
        setFillColour(haru_->call, haru_->page, colour);
        haru_->fillContours(contours);
    }
    haru_->call(&HaruFunctions::Page_GRestore, haru_->page);
}

void PdfDocument::fill(const Box& box, Colour colour) {
    setFillColour(haru_->call, haru_->page, colour);
    haru_->call(&HaruFunctions::Page_Rectangle, haru_->page, box.left, pageHeight() - box.bottom,
                box.right - box.left, box.bottom - box.top);
    haru_->call(&HaruFunctions::Page_Fill, haru_->page);
}

void PdfDocument::drawRule(float left, float right, float y, Colour colour) {
    HPDF_Page page = haru_->page;
    haru_->call(&HaruFunctions::Page_SetRGBStroke, page, channel(colour, 16), channel(colour, 8),
                channel(colour, 0));
    haru_->call(&HaruFunctions::Page_SetLineWidth, page, RULE_WIDTH);
    haru_->call(&HaruFunctions::Page_MoveTo, page, left, pageHeight() - y);
    haru_->call(&HaruFunctions::Page_LineTo, page, right, pageHeight() - y);
    haru_->call(&HaruFunctions::Page_Stroke, page);
}

std::string PdfDocument::toBytes() {
    HPDF_Doc document = haru_->document;
    // Saving goes on past a failed allocation into a part that it has freed, so it is given a reserve. What
    // it allocates, the file and each font's subset beside it, is less than what the document holds of its
    // pages and its fonts' files, twice.
    haru_->call.reserve(2 * haru_->call.held() + SAVE_MARGIN);
    haru_->call(&HaruFunctions::SaveToStream, document);
    haru_->call.reserve(0);
    haru_->check();
    HPDF_UINT32 size = haru_->call(&HaruFunctions::GetStreamSize, document);
    std::string bytes(size, '\0');
    haru_->call(&HaruFunctions::ResetStream, document);
    haru_->call(&HaruFunctions::ReadFromStream, document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    haru_->check();
    return bytes;
}

PdfDocument::MemorySource PdfDocument::takeMemoryFrom(MemorySource source) {
    return HaruCalls::takeMemoryFrom(source);
}

float textWidth(std::string_view text, const CharacterWidths& widths) {
    float width = 0;
    for (const char character : text) {
        width += widths[static_cast<unsigned char>(character)];
    }
    return width;
}

}  // namespace tarvik::print2
