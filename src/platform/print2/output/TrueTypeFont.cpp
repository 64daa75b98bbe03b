#include "platform/print2/output/TrueTypeFont.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/print2/output/FontFiles.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

using Transform = std::array<float, 6>;

constexpr Transform IDENTITY = {1, 0, 0, 1, 0, 0};
/// Composite glyphs are nested only a few levels deep in real fonts.
constexpr int MAX_DEPTH = 8;
constexpr std::size_t MAX_VISITS = 1'000;

constexpr std::uint8_t ON_CURVE = 0x01;
constexpr std::uint8_t X_SHORT = 0x02;
constexpr std::uint8_t Y_SHORT = 0x04;
constexpr std::uint8_t REPEAT = 0x08;
constexpr std::uint8_t X_SAME_OR_POSITIVE = 0x10;
constexpr std::uint8_t Y_SAME_OR_POSITIVE = 0x20;

constexpr std::uint16_t ARGS_ARE_WORDS = 0x0001;
constexpr std::uint16_t ARGS_ARE_OFFSETS = 0x0002;
constexpr std::uint16_t HAS_SCALE = 0x0008;
constexpr std::uint16_t MORE_COMPONENTS = 0x0020;
constexpr std::uint16_t HAS_XY_SCALE = 0x0040;
constexpr std::uint16_t HAS_TWO_BY_TWO = 0x0080;

constexpr float F2DOT14 = 1 << 14;

/// The tables that an embedding copies into the document, and so reads; it reads no other.
constexpr std::array<std::string_view, 13> COPIED = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                                     "hmtx", "loca", "maxp", "name", "post", "prep"};

bool isCopied(std::string_view tag) {
    return std::find(COPIED.begin(), COPIED.end(), tag) != COPIED.end();
}

/// The sum of the big-endian 32-bit words of `table`, whose last word is filled up with zeros.
std::uint32_t checksum(std::string_view table) {
    const auto* at = reinterpret_cast<const unsigned char*>(table.data());
    const auto word = [](const unsigned char* bytes) {
        return std::uint32_t{bytes[0]} << 24U | std::uint32_t{bytes[1]} << 16U | std::uint32_t{bytes[2]} << 8U
               | bytes[3];
    };
    std::uint32_t sum = 0;
    const std::size_t whole = table.size() / 4 * 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        sum += word(at + i);
    }
    std::array<unsigned char, 4> last{};
    std::copy(at + whole, at + table.size(), last.begin());
    return sum + word(last.data());
}

OutlinePoint apply(const Transform& t, float x, float y) {
    return {t[0] * x + t[2] * y + t[4], t[1] * x + t[3] * y + t[5]};
}

/// `outer` after `inner`.
Transform compose(const Transform& outer, const Transform& inner) {
    const OutlinePoint origin = apply(outer, inner[4], inner[5]);
    return {outer[0] * inner[0] + outer[2] * inner[1],
            outer[1] * inner[0] + outer[3] * inner[1],
            outer[0] * inner[2] + outer[2] * inner[3],
            outer[1] * inner[2] + outer[3] * inner[3],
            origin.x,
            origin.y};
}

OutlinePoint middle(OutlinePoint a, OutlinePoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

/// TrueType curves are quadratic splines, in which two control points in a row imply the point on the
/// curve halfway between them.
Contour contourOf(const std::vector<OutlinePoint>& points, const std::vector<bool>& onCurve) {
    const std::size_t count = points.size();
    std::size_t first = 0;
    Contour contour{};
    if (onCurve.front()) {
        contour.start = points.front();
        first = 1;
    } else if (onCurve.back()) {
        contour.start = points.back();
    } else {
        contour.start = middle(points.front(), points.back());
    }
    const std::size_t last = onCurve.front() || !onCurve.back() ? count : count - 1;
    const OutlinePoint* control = nullptr;
    for (std::size_t i = first; i < last; ++i) {
        if (onCurve[i]) {
            contour.segments.push_back({control != nullptr, control ? *control : points[i], points[i]});
            control = nullptr;
        } else {
            if (control != nullptr) {
                contour.segments.push_back({true, *control, middle(*control, points[i])});
            }
            control = &points[i];
        }
    }
    contour.segments.push_back({control != nullptr, control ? *control : contour.start, contour.start});
    return contour;
}

}  // namespace

TrueTypeFont::TrueTypeFont(std::string bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {
    checkDirectory();
    checkSums();
    const Table head = table("head");
    const Table hhea = table("hhea");
    const Table maxp = table("maxp");
    cmap_ = table("cmap");
    glyf_ = table("glyf");
    loca_ = table("loca");
    hmtx_ = table("hmtx");
    constexpr std::size_t HEAD_SIZE = 54;
    constexpr std::size_t HHEA_SIZE = 36;
    constexpr std::size_t MAXP_SIZE = 6;
    // Version 0 of the table; an embedding reads up to its code pages, from later versions.
    constexpr std::size_t OS2_SIZE = 78;
    const Table os2 = table("OS/2");
    if (head.length < HEAD_SIZE || hhea.length < HHEA_SIZE || maxp.length < MAXP_SIZE
        || os2.length < OS2_SIZE) {
        damaged("head, hhea, maxp, OS/2");
    }
    // A font whose licence allows no embedding, no subset or only bitmaps cannot be embedded as a subset.
    constexpr std::size_t LICENCE_AT = 8;
    constexpr std::uint16_t NOT_EMBEDDED = 0x0002;
    constexpr std::uint16_t NO_SUBSET = 0x0100;
    constexpr std::uint16_t BITMAPS_ONLY = 0x0200;
    if ((u16(os2.offset + LICENCE_AT) & (NOT_EMBEDDED | NO_SUBSET | BITMAPS_ONLY)) != 0) {
        throw FontError(
            concat("Die Schriftdatei ", name_, " darf nach ihrer Lizenz nicht eingebettet werden"));
    }
    constexpr std::size_t UNITS_AT = 18;
    constexpr std::size_t LOCA_FORMAT_AT = 50;
    constexpr std::size_t METRICS_AT = 34;
    constexpr std::uint16_t FEWEST_UNITS = 16;
    constexpr std::uint16_t MOST_UNITS = 16384;
    unitsPerEm_ = u16(head.offset + UNITS_AT);
    const std::uint16_t locaFormat = u16(head.offset + LOCA_FORMAT_AT);
    longOffsets_ = locaFormat == 1;
    glyphCount_ = u16(maxp.offset + 4);
    metricCount_ = u16(hhea.offset + METRICS_AT);
    if (unitsPerEm_ < FEWEST_UNITS || unitsPerEm_ > MOST_UNITS || locaFormat > 1) {
        damaged("head");
    }
    // The PDF gives the box of all glyphs and the line's heights in thousandths of the em, as numbers of
    // at most 32767.
    constexpr std::size_t BOX_AT = 36;
    constexpr std::size_t HEIGHTS_AT = 4;
    constexpr long LARGEST_NUMBER = 32767;
    constexpr long PER_EM = 1000;
    const auto fits = [&](std::size_t at) {
        return std::abs(long{s16(at)}) * PER_EM / unitsPerEm_ <= LARGEST_NUMBER;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        if (!fits(head.offset + BOX_AT + 2 * i) || (i < 3 && !fits(hhea.offset + HEIGHTS_AT + 2 * i))) {
            damaged("head, hhea");
        }
    }
    if (glyphCount_ == 0 || metricCount_ == 0 || metricCount_ > glyphCount_) {
        damaged("maxp, hhea");
    }
    // A full metric for each of the first glyphs, and the left side bearing alone for the rest.
    if (hmtx_.length < 4U * metricCount_ + 2U * (glyphCount_ - metricCount_)) {
        damaged("hmtx");
    }
    if (loca_.length < (glyphCount_ + 1U) * (longOffsets_ ? 4U : 2U)) {
        damaged("loca");
    }
    checkGlyphs();
    checkCharacterMaps();
    checkNames();
}

void TrueTypeFont::checkDirectory() const {
    constexpr std::uint32_t TRUETYPE = 0x00010000;
    constexpr std::uint32_t APPLE_TRUETYPE = 0x74727565;
    constexpr std::size_t DIRECTORY_AT = 12;
    constexpr std::size_t RECORD_SIZE = 16;
    // The embedding reads the directory into a buffer of 10000 bytes, 16 for each table.
    constexpr std::size_t MOST_TABLES = 625;
    const std::uint32_t version = u32(0);
    const std::size_t count = u16(4);
    if ((version != TRUETYPE && version != APPLE_TRUETYPE) || count == 0) {
        damaged();
    }
    if (count > MOST_TABLES) {
        damaged("Tabellenverzeichnis");
    }
    // Every table lies inside the file, and no tag stands twice, so that each reader finds the same one. An
    // embedding reads each table that it copies from where it begins, which it cannot at the file's very end,
    // even where the table is empty.
    std::vector<std::uint32_t> tags;
    tags.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = DIRECTORY_AT + RECORD_SIZE * i;
        const std::size_t offset = u32(record + 8);
        const std::size_t length = u32(record + 12);
        const std::string_view tag = std::string_view(bytes_).substr(record, 4);
        if (offset == bytes_.size() && isCopied(tag)) {
            damaged(tag);
        }
        if (offset > bytes_.size() || length > bytes_.size() - offset) {
            // The tag goes into a line of the log only where it is plain text.
            damaged(std::all_of(tag.begin(), tag.end(), [](char c) { return c >= ' ' && c <= '~'; })
                        ? tag
                        : "Tabellenverzeichnis");
        }
        tags.push_back(u32(record));
    }
    std::sort(tags.begin(), tags.end());
    if (std::adjacent_find(tags.begin(), tags.end()) != tags.end()) {
        damaged();
    }
}

/// Each table that an embedding reads is as the directory's checksum of it says: a damaged outline, offset or
/// width passes every other check and prints as blank text. The head table is summed with its adjustment of
/// the whole file's checksum as zero, since that adjustment is set after the table's checksum.
void TrueTypeFont::checkSums() const {
    constexpr std::size_t DIRECTORY_AT = 12;
    constexpr std::size_t RECORD_SIZE = 16;
    constexpr std::size_t ADJUSTMENT_AT = 8;
    for (std::size_t i = 0, count = u16(4); i < count; ++i) {
        const std::size_t record = DIRECTORY_AT + RECORD_SIZE * i;
        const std::string_view tag = std::string_view(bytes_).substr(record, 4);
        if (!isCopied(tag)) {
            continue;
        }
        const std::string_view table = std::string_view(bytes_).substr(u32(record + 8), u32(record + 12));
        std::uint32_t sum = checksum(table);
        if (tag == "head" && table.size() >= ADJUSTMENT_AT + 4) {
            sum -= checksum(table.substr(ADJUSTMENT_AT, 4));
        }
        if (sum != u32(record + 4)) {
            damaged(concat(tag, ": Prüfsumme falsch"_latin9));
        }
    }
}

/// Each glyph lies inside `glyf`, and a composite one is made of glyphs that exist, without a cycle.
void TrueTypeFont::checkGlyphs() const {
    const auto offset = [&](std::size_t index) -> std::size_t {
        return longOffsets_ ? u32(loca_.offset + 4 * index) : 2U * u16(loca_.offset + 2 * index);
    };
    constexpr std::size_t HEADER_SIZE = 10;
    std::vector<std::vector<std::uint16_t>> components(glyphCount_);
    for (std::size_t glyph = 0; glyph < glyphCount_; ++glyph) {
        const std::size_t begin = offset(glyph);
        const std::size_t end = offset(glyph + 1);
        if (begin > end || end > glyf_.length || (begin != end && end - begin < HEADER_SIZE)) {
            damaged("loca");
        }
        if (begin == end || s16(glyf_.offset + begin) >= 0) {
            continue;
        }
        const std::size_t last = glyf_.offset + end;
        std::size_t at = glyf_.offset + begin + HEADER_SIZE;
        for (std::uint16_t flags = MORE_COMPONENTS; (flags & MORE_COMPONENTS) != 0;) {
            if (at + 4 > last) {
                damaged("glyf");
            }
            flags = u16(at);
            const std::uint16_t component = u16(at + 2);
            at += 4 + ((flags & ARGS_ARE_WORDS) != 0 ? 4 : 2);
            at += (flags & HAS_SCALE) != 0        ? 2
                  : (flags & HAS_XY_SCALE) != 0   ? 4
                  : (flags & HAS_TWO_BY_TWO) != 0 ? 8
                                                  : 0;
            if (at > last || component >= glyphCount_) {
                damaged("glyf");
            }
            components[glyph].push_back(component);
        }
    }
    // The depth of each glyph's nesting, once known; a cycle would nest without end.
    std::vector<int> depths(glyphCount_, -1);
    const auto depthOf = [&](const auto& self, std::uint16_t glyph, int level) -> int {
        if (level > MAX_DEPTH) {
            damaged("glyf");
        }
        if (depths[glyph] < 0) {
            int deepest = 0;
            for (const std::uint16_t component : components[glyph]) {
                deepest = std::max(deepest, self(self, component, level + 1) + 1);
            }
            depths[glyph] = deepest;
        }
        return depths[glyph];
    };
    for (std::size_t glyph = 0; glyph < glyphCount_; ++glyph) {
        depthOf(depthOf, static_cast<std::uint16_t>(glyph), 0);
    }
}

/// The maps are of the one version that there is. Each Unicode map of the basic plane (format 4) is sound;
/// the Windows one must be there, since an embedding maps the text's characters through it.
void TrueTypeFont::checkCharacterMaps() {
    constexpr std::uint16_t UNICODE_PLATFORM = 0;
    constexpr std::uint16_t WINDOWS_PLATFORM = 3;
    constexpr std::uint16_t WINDOWS_UNICODE = 1;
    constexpr std::uint16_t SEGMENTED = 4;
    if (cmap_.length < 4 || u16(cmap_.offset) != 0 || cmap_.length - 4 < 8U * u16(cmap_.offset + 2)) {
        damaged("cmap");
    }
    std::size_t unicode = 0;
    bool windows = false;
    for (std::size_t i = 0, count = u16(cmap_.offset + 2); i < count; ++i) {
        const std::size_t record = cmap_.offset + 4 + 8 * i;
        const std::uint16_t platform = u16(record);
        const std::uint16_t encoding = u16(record + 2);
        const std::size_t offset = u32(record + 4);
        if (offset > cmap_.length - 2) {
            damaged("cmap");
        }
        const std::size_t at = cmap_.offset + offset;
        const bool isWindows = platform == WINDOWS_PLATFORM && encoding == WINDOWS_UNICODE;
        if (isWindows && u16(at) != SEGMENTED) {
            damaged("cmap");
        }
        if ((platform == UNICODE_PLATFORM || isWindows) && u16(at) == SEGMENTED) {
            checkCharacterMap(at);
            if (isWindows) {
                checkMeasuredGlyphs(at);
            }
            unicode = at;
            windows = windows || isWindows;
        }
    }
    if (!windows) {
        damaged("cmap");
    }
    cmap_ = {unicode, u16(unicode + 2)};
}

/// The map at `at`: its arrays inside it, its segments in order, and each character on a glyph that exists.
void TrueTypeFont::checkCharacterMap(std::size_t at) const {
    constexpr std::size_t HEADER_SIZE = 16;
    const std::size_t length = u16(at + 2);
    const std::size_t segments = u16(at + 6) / 2;
    if (at + length > cmap_.offset + cmap_.length || u16(at + 6) % 2 != 0 || segments == 0
        || length < HEADER_SIZE + 8 * segments) {
        damaged("cmap");
    }
    const std::size_t ends = at + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t rangeOffsets = deltas + 2 * segments;
    const std::size_t end = at + length;
    std::size_t next = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t first = u16(starts + 2 * i);
        const std::size_t last = u16(ends + 2 * i);
        const std::uint16_t delta = u16(deltas + 2 * i);
        const std::size_t rangeOffset = u16(rangeOffsets + 2 * i);
        if (first < next || last < first || rangeOffset % 2 != 0) {
            damaged("cmap");
        }
        next = last + 1;
        for (std::size_t character = first; character <= last; ++character) {
            std::uint16_t glyph = static_cast<std::uint16_t>(character);
            if (rangeOffset != 0) {
                const std::size_t position = rangeOffsets + 2 * i + rangeOffset + 2 * (character - first);
                if (position + 2 > end) {
                    damaged("cmap");
                }
                glyph = u16(position);
                if (glyph == 0) {
                    continue;
                }
            }
            if (static_cast<std::uint16_t>(glyph + delta) >= glyphCount_) {
                damaged("cmap");
            }
        }
    }
}

/// The embedding measures the font's heights by the boxes of the glyphs that the Windows map at `at` gives
/// "H" and "x", and reads each box from behind the glyph's count of contours, even where the glyph is
/// empty; it cannot read from the file's very end.
void TrueTypeFont::checkMeasuredGlyphs(std::size_t at) const {
    constexpr std::size_t BOX_AT = 2;
    for (const char32_t character : {U'H', U'x'}) {
        const std::uint16_t glyph = glyphIn(at, character);
        const std::size_t begin =
            longOffsets_ ? u32(loca_.offset + 4U * glyph) : 2U * u16(loca_.offset + 2U * glyph);
        if (glyf_.offset + begin + BOX_AT >= bytes_.size()) {
            damaged("glyf");
        }
    }
}

/// The names lie inside their table. The embedding calls the font by its PostScript name, in Macintosh
/// Roman for English or else in UTF-16 for American English, which must be there, and which, as each of its
/// other forms, has at most 63 characters and no NUL among them. The library's name of the font holds the
/// PostScript name and the style's name, of at most 119 characters together. The library takes each of
/// the two from the last record of it in Macintosh Roman, of any language, or else from the last in UTF-16
/// for American English, so that both must be there in one of these forms.
void TrueTypeFont::checkNames() const {
    const Table names = table("name");
    constexpr std::size_t HEADER_SIZE = 6;
    constexpr std::size_t RECORD_SIZE = 12;
    constexpr std::uint16_t POSTSCRIPT_NAME = 6;
    constexpr std::uint16_t MACINTOSH = 1;
    constexpr std::uint16_t WINDOWS = 3;
    constexpr std::uint16_t WINDOWS_UNICODE = 1;
    constexpr std::uint16_t AMERICAN_ENGLISH = 0x0409;
    constexpr std::size_t LONGEST_NAME = 63;
    if (names.length < HEADER_SIZE) {
        damaged("name");
    }
    const std::size_t count = u16(names.offset + 2);
    const std::size_t strings = u16(names.offset + 4);
    if (names.length < HEADER_SIZE + RECORD_SIZE * count || strings > names.length) {
        damaged("name");
    }
    constexpr std::uint16_t STYLE_NAME = 2;
    constexpr std::size_t LONGEST_NAME_AND_STYLE = 119;
    bool named = false;
    // The longest of each, in Macintosh Roman and in UTF-16.
    std::array<std::size_t, 2> longestNames{};
    std::array<std::size_t, 2> longestStyles{};
    // What the library takes, in Macintosh Roman and in UTF-16, as a length in bytes where it is there.
    std::array<std::optional<std::size_t>, 2> takenNames{};
    std::array<std::optional<std::size_t>, 2> takenStyles{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = names.offset + HEADER_SIZE + RECORD_SIZE * i;
        const std::uint16_t platform = u16(record);
        const std::uint16_t encoding = u16(record + 2);
        const std::uint16_t language = u16(record + 4);
        const std::size_t length = u16(record + 8);
        const std::size_t offset = u16(record + 10);
        if (offset + length > names.length - strings) {
            damaged("name");
        }
        const bool wide = platform == WINDOWS && encoding == WINDOWS_UNICODE;
        const std::uint16_t id = u16(record + 6);
        if ((platform == MACINTOSH && encoding == 0) || (wide && language == AMERICAN_ENGLISH)) {
            if (id == POSTSCRIPT_NAME) {
                takenNames.at(wide ? 1 : 0) = length;
            } else if (id == STYLE_NAME) {
                takenStyles.at(wide ? 1 : 0) = length;
            }
        }
        if (platform != MACINTOSH && !wide) {
            continue;
        }
        if (id == STYLE_NAME) {
            longestStyles.at(wide ? 1 : 0) =
                std::max(longestStyles.at(wide ? 1 : 0), length / (wide ? 2 : 1));
        }
        if (id != POSTSCRIPT_NAME || length == 0) {
            continue;
        }
        const std::string_view name =
            std::string_view(bytes_).substr(names.offset + strings + offset, length);
        const std::size_t width = wide ? 2 : 1;
        bool hasNul = false;
        for (std::size_t at = 0; at + width <= name.size(); at += width) {
            hasNul = hasNul || name.substr(at, width).find_first_not_of('\0') == std::string_view::npos;
        }
        if (length % width != 0 || length / width > LONGEST_NAME || hasNul) {
            damaged("name");
        }
        named = named || (platform == MACINTOSH && encoding == 0 && language == 0)
                || (wide && language == AMERICAN_ENGLISH);
        longestNames.at(wide ? 1 : 0) = std::max(longestNames.at(wide ? 1 : 0), length / width);
    }
    if (!named || longestNames[0] + longestStyles[0] > LONGEST_NAME_AND_STYLE
        || longestNames[1] + longestStyles[1] > LONGEST_NAME_AND_STYLE) {
        damaged("name");
    }
    // The library counts the Macintosh form where it has characters, else the UTF-16 one in characters,
    // half of its bytes rounded up; so a name of the one form may meet a style of the other.
    const auto taken = [](const std::array<std::optional<std::size_t>, 2>& forms) {
        return forms[0].value_or(0) != 0 ? *forms[0] : (forms[1].value_or(0) + 1) / 2;
    };
    if ((!takenNames[0] && !takenNames[1]) || (!takenStyles[0] && !takenStyles[1])
        || taken(takenNames) + taken(takenStyles) > LONGEST_NAME_AND_STYLE) {
        damaged("name");
    }
}

TrueTypeFont::Table TrueTypeFont::table(std::string_view tag) const {
    constexpr std::size_t DIRECTORY_AT = 12;
    constexpr std::size_t RECORD_SIZE = 16;
    for (std::size_t i = 0, count = u16(4); i < count; ++i) {
        const std::size_t record = DIRECTORY_AT + RECORD_SIZE * i;
        if (std::string_view(bytes_).substr(record, 4) == tag) {
            return {u32(record + 8), u32(record + 12)};
        }
    }
    damaged(tag);
}

std::uint16_t TrueTypeFont::u16(std::size_t offset) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 2) {
        damaged();
    }
    const auto* at = reinterpret_cast<const unsigned char*>(bytes_.data()) + offset;
    return static_cast<std::uint16_t>(at[0] << 8 | at[1]);
}

std::uint32_t TrueTypeFont::u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) << 16 | u16(offset + 2);
}

void TrueTypeFont::damaged(std::string_view table) const {
    throw FontError(concat("Die Schriftdatei ", name_, " ist keine brauchbare TrueType-Schrift",
                           table.empty() ? "" : concat(" (", table, ")")));
}

std::uint16_t TrueTypeFont::glyphIn(std::size_t map, char32_t character) const {
    constexpr char32_t LAST_OF_PLANE = 0xFFFF;
    if (character > LAST_OF_PLANE) {
        return 0;
    }
    const std::size_t segments = u16(map + 6) / 2;
    const std::size_t ends = map + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t rangeOffsets = deltas + 2 * segments;
    for (std::size_t i = 0; i < segments; ++i) {
        if (u16(ends + 2 * i) < character) {
            continue;
        }
        const std::uint16_t start = u16(starts + 2 * i);
        if (character < start) {
            return 0;
        }
        const std::uint16_t delta = u16(deltas + 2 * i);
        const std::uint16_t rangeOffset = u16(rangeOffsets + 2 * i);
        std::uint16_t glyph = static_cast<std::uint16_t>(character);
        if (rangeOffset != 0) {
            glyph = u16(rangeOffsets + 2 * i + rangeOffset + 2 * (character - start));
            if (glyph == 0) {
                return 0;
            }
        }
        glyph = static_cast<std::uint16_t>(glyph + delta);
        return glyph < glyphCount_ ? glyph : 0;
    }
    return 0;
}

float TrueTypeFont::advance(std::uint16_t glyph) const {
    return u16(hmtx_.offset + 4U * std::min<std::size_t>(glyph, metricCount_ - 1U));
}

float TrueTypeFont::appendOutline(char32_t character, float left, std::vector<Contour>& contours) const {
    const std::uint16_t glyph = glyphIn(cmap_.offset, character);
    Transform moved = IDENTITY;
    moved[4] = left;
    std::size_t visits = 0;
    appendGlyph(glyph, moved, 0, visits, contours);
    return advance(glyph);
}

void TrueTypeFont::appendGlyph(std::uint16_t glyph, const Transform& transform, int depth,
                               std::size_t& visits, std::vector<Contour>& contours) const {
    if (glyph >= glyphCount_ || depth > MAX_DEPTH || ++visits > MAX_VISITS) {
        damaged();
    }
    const auto offset = [&](std::size_t index) -> std::size_t {
        return longOffsets_ ? u32(loca_.offset + 4 * index) : 2U * u16(loca_.offset + 2 * index);
    };
    const std::size_t begin = offset(glyph);
    const std::size_t end = offset(glyph + 1U);
    if (begin == end) {
        return;
    }
    constexpr std::size_t HEADER_SIZE = 10;
    if (begin > end || end > glyf_.length || end - begin < HEADER_SIZE) {
        damaged();
    }
    const std::size_t at = glyf_.offset + begin;
    const int contourCount = s16(at);
    if (contourCount >= 0) {
        appendSimple(at + HEADER_SIZE, contourCount, glyf_.offset + end, transform, contours);
    } else {
        appendComposite(at + HEADER_SIZE, glyf_.offset + end, transform, depth, visits, contours);
    }
}

void TrueTypeFont::appendSimple(std::size_t at, int contourCount, std::size_t end, const Transform& transform,
                                std::vector<Contour>& contours) const {
    const auto byte = [&](std::size_t& position) {
        if (position >= end) {
            damaged();
        }
        return static_cast<std::uint8_t>(bytes_[position++]);
    };
    std::vector<std::size_t> lastPoints;
    for (int i = 0; i < contourCount; ++i) {
        const std::size_t lastPoint = u16(at + 2 * static_cast<std::size_t>(i));
        if (!lastPoints.empty() && lastPoint <= lastPoints.back()) {
            damaged();
        }
        lastPoints.push_back(lastPoint);
    }
    if (lastPoints.empty()) {
        return;
    }
    const std::size_t count = lastPoints.back() + 1;
    std::size_t position = at + 2 * lastPoints.size();
    position += 2 + u16(position);

    std::vector<std::uint8_t> flags;
    while (flags.size() < count) {
        const std::uint8_t flag = byte(position);
        flags.push_back(flag);
        for (int repeats = (flag & REPEAT) != 0 ? byte(position) : 0; repeats > 0; --repeats) {
            flags.push_back(flag);
        }
    }
    flags.resize(count);
    const auto coordinates = [&](std::uint8_t isShort, std::uint8_t sameOrPositive) {
        std::vector<float> values;
        int value = 0;
        for (const std::uint8_t flag : flags) {
            if ((flag & isShort) != 0) {
                const int step = byte(position);
                value += (flag & sameOrPositive) != 0 ? step : -step;
            } else if ((flag & sameOrPositive) == 0) {
                const int high = byte(position);
                value += static_cast<std::int16_t>(high << 8 | byte(position));
            }
            values.push_back(static_cast<float>(value));
        }
        return values;
    };
    const std::vector<float> xs = coordinates(X_SHORT, X_SAME_OR_POSITIVE);
    const std::vector<float> ys = coordinates(Y_SHORT, Y_SAME_OR_POSITIVE);

    std::size_t first = 0;
    for (const std::size_t lastPoint : lastPoints) {
        std::vector<OutlinePoint> points;
        std::vector<bool> onCurve;
        for (std::size_t i = first; i <= lastPoint; ++i) {
            points.push_back(apply(transform, xs[i], ys[i]));
            onCurve.push_back((flags[i] & ON_CURVE) != 0);
        }
        contours.push_back(contourOf(points, onCurve));
        first = lastPoint + 1;
    }
}

void TrueTypeFont::appendComposite(std::size_t at, std::size_t end, const Transform& transform, int depth,
                                   std::size_t& visits, std::vector<Contour>& contours) const {
    const auto f2dot14 = [&](std::size_t offset) { return static_cast<float>(s16(offset)) / F2DOT14; };
    for (std::uint16_t flags = MORE_COMPONENTS; (flags & MORE_COMPONENTS) != 0;) {
        if (at + 4 > end) {
            damaged();
        }
        flags = u16(at);
        const std::uint16_t component = u16(at + 2);
        at += 4;
        Transform own = IDENTITY;
        if ((flags & ARGS_ARE_WORDS) != 0) {
            own[4] = s16(at);
            own[5] = s16(at + 2);
            at += 4;
        } else {
            own[4] = static_cast<std::int8_t>(u16(at) >> 8);
            own[5] = static_cast<std::int8_t>(u16(at) & 0xFF);
            at += 2;
        }
        if ((flags & ARGS_ARE_OFFSETS) == 0) {
            // Components placed by matching points are rare; they keep the base's place.
            own[4] = own[5] = 0;
        }
        if ((flags & HAS_SCALE) != 0) {
            own[0] = own[3] = f2dot14(at);
            at += 2;
        } else if ((flags & HAS_XY_SCALE) != 0) {
            own[0] = f2dot14(at);
            own[3] = f2dot14(at + 2);
            at += 4;
        } else if ((flags & HAS_TWO_BY_TWO) != 0) {
            own[0] = f2dot14(at);
            own[1] = f2dot14(at + 2);
            own[2] = f2dot14(at + 4);
            own[3] = f2dot14(at + 6);
            at += 8;
        }
        if (at > end) {
            damaged();
        }
        appendGlyph(component, compose(transform, own), depth + 1, visits, contours);
    }
}

}  // namespace tarvik::print2
