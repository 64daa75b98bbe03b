#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::print2 {

/// In the font's units, with y upwards from the baseline.
struct OutlinePoint {
    float x;
    float y;
};

/// A closed line: from `start` through each segment's `end`, straight or as a quadratic curve whose
/// control point is `control`. The last segment returns to `start`.
struct Contour {
    struct Segment {
        bool curved;
        OutlinePoint control;
        OutlinePoint end;
    };
    OutlinePoint start;
    std::vector<Segment> segments;
};

/// A TrueType font file, checked, so that it can be embedded, and its glyph outlines, so that a text can be
/// drawn as shapes rather than as letters. The constructor checks every table that an embedding reads:
/// each lies inside the file, matches its checksum in the table directory, and their counts, offsets and
/// maps agree with each other. A damage that leaves each checksum as it was may pass. It and
/// appendOutline throw FontError, naming the file as `name`, for a file that is damaged or no TrueType
/// font, or whose licence forbids embedding it as a subset; they never read outside `bytes`.
class TARVIK_EXPORT TrueTypeFont {
public:
    TrueTypeFont(std::string bytes, std::string name);

    /// The file as it was checked.
    const std::string& bytes() const { return bytes_; }
    const std::string& name() const { return name_; }

    float unitsPerEm() const { return static_cast<float>(unitsPerEm_); }
    /// Appends the outline of `character`, moved `left` units to the right, and answers the width that it
    /// takes. A character that the font lacks has the font's glyph for that, as text would.
    float appendOutline(char32_t character, float left, std::vector<Contour>& contours) const;

private:
    struct Table {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    /// Throws FontError where the file has no such table.
    Table table(std::string_view tag) const;
    void checkDirectory() const;
    void checkSums() const;
    void checkGlyphs() const;
    void checkCharacterMaps();
    void checkCharacterMap(std::size_t at) const;
    void checkMeasuredGlyphs(std::size_t at) const;
    void checkNames() const;
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    std::int16_t s16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    [[noreturn]] void damaged(std::string_view table = {}) const;

    /// The glyph of `character` in the checked map of the basic plane at `map`, or 0 where it has none.
    std::uint16_t glyphIn(std::size_t map, char32_t character) const;
    float advance(std::uint16_t glyph) const;
    /// `transform` is a, b, c, d, e, f as in x' = a x + c y + e, y' = b x + d y + f.
    /// `visits` counts the glyphs on the way, so that a malicious nesting of components stays cheap.
    void appendGlyph(std::uint16_t glyph, const std::array<float, 6>& transform, int depth,
                     std::size_t& visits, std::vector<Contour>& contours) const;
    void appendSimple(std::size_t at, int contourCount, std::size_t end,
                      const std::array<float, 6>& transform, std::vector<Contour>& contours) const;
    void appendComposite(std::size_t at, std::size_t end, const std::array<float, 6>& transform, int depth,
                         std::size_t& visits, std::vector<Contour>& contours) const;

    std::string bytes_;
    std::string name_;
    std::uint16_t unitsPerEm_ = 0;
    bool longOffsets_ = false;
    std::uint16_t glyphCount_ = 0;
    std::uint16_t metricCount_ = 0;
    Table cmap_, glyf_, loca_, hmtx_;
};

}  // namespace tarvik::print2
