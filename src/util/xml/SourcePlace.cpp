/*
 * Finds the line and column of a unit that the parser reported, by reading the raw document again
 * from the last "<" before the end of the report. Both entry points get that stretch, decoded, and
 * the place of its "<" from partBefore(). placeInText() matches it backwards against the reported
 * text, as the two are lined up at their ends; placeInTag() scans it forwards as a start tag.
 * Either arrives at an offset into the stretch, which advanced() turns into a place. Nothing is
 * kept between calls, and source that does not fit gives no place.
 */
#include "util/xml/SourcePlace.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "util/xml/CharacterFault.h"

namespace tarvik::util::xml {
namespace {

constexpr std::u16string_view BLANKS = u" \t\r\n";

/// Bytes of a unit of the part that follows the XML declaration, which is where anything reported stands.
std::size_t widthOf(const DocumentEncoding& encoding) {
    switch (encoding.decoding) {
        case Decoding::UTF16LE:
        case Decoding::UTF16BE: return 2;
        case Decoding::UCS4LE:
        case Decoding::UCS4BE: return 4;
        // UTF-8 can be searched byte by byte as well: no byte of a longer sequence is below 0x80,
        // so none passes for "<".
        default: return 1;
    }
}

// Checks no bound: the caller has to leave a whole unit at `at`.
bool isLessThan(std::string_view xml, std::size_t at, const DocumentEncoding& encoding) {
    const std::size_t width = widthOf(encoding);
    const bool big = encoding.decoding == Decoding::UTF16BE || encoding.decoding == Decoding::UCS4BE;
    for (std::size_t i = 0; i < width; ++i) {
        // The "<" is the last byte of a big-endian unit and the first of a little-endian one, and
        // the others must be zero: 00 3C in UTF-16BE, 3C 00 in UTF-16LE.
        const char expected = (big ? i == width - 1 : i == 0) ? '<' : '\0';
        if (xml[at + i] != expected) {
            return false;
        }
    }
    return true;
}

/// The characters from the last "<" before `end` up to `end`, and the place of that "<".
struct Part {
    std::u16string text;
    TextPlace start;
};

std::optional<Part> partBefore(std::string_view xml, const DocumentEncoding& encoding, std::size_t end) {
    const std::size_t width = widthOf(encoding);
    const bool decodable = encoding.decoding != Decoding::OTHER || encoding.oneBytePerCharacter;
    // `end` has to lie on the border of a unit, counted from behind the byte order mark, or each
    // step back would read halves of two units: with a mark of 2 bytes and a width of 2, 10 passes
    // and 11 does not.
    if (!decodable || end > xml.size() || end < encoding.bomSize || (end - encoding.bomSize) % width != 0) {
        return std::nullopt;
    }
    // Tested before the step back, so that `at` neither enters the byte order mark nor wraps below
    // zero.
    for (std::size_t at = end; at >= encoding.bomSize + width;) {
        at -= width;
        if (isLessThan(xml, at, encoding)) {
            return Part{decodedBetween(xml, encoding, at, end), placeOf(xml, encoding, at)};
        }
    }
    return std::nullopt;
}

/// `place` moved over `text`, as the parser counts lines and columns.
TextPlace advanced(TextPlace place, std::u16string_view text) {
    // The CR of a CR LF is passed over and its LF makes the break, so 3:5 moved over a, CR, LF, b
    // gives 4:2. A surrogate pair counts as two columns.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        }
        place = text[i] == u'\n' || text[i] == u'\r' ? TextPlace{place.line + 1, 1}
                                                     : TextPlace{place.line, place.column + 1};
    }
    return place;
}

/// A reference to a character or to one of the entities that XML declares, as it stands in a text.
struct Reference {
    /// Behind its ";".
    std::size_t end;
    std::u16string units;
};

std::optional<Reference> referenceAt(std::u16string_view text, std::size_t at) {
    const std::size_t semicolon = text.find(u';', at);
    if (at >= text.size() || text[at] != u'&' || semicolon == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view name = text.substr(at + 1, semicolon - at - 1);
    constexpr std::pair<std::u16string_view, char16_t> PREDEFINED[] = {
        {u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"apos", u'\''}, {u"quot", u'"'}};
    for (const auto& [entity, character] : PREDEFINED) {
        if (name == entity) {
            return Reference{semicolon + 1, std::u16string(1, character)};
        }
    }
    const bool hexadecimal = name.starts_with(u"#x");
    // Ten units hold "#x" with eight hexadecimal digits or "#" with nine decimal ones, and either
    // fits 32 bits. A longer reference is refused, even if zeros pad it.
    if (!name.starts_with(u"#") || name.size() < (hexadecimal ? 3U : 2U) || name.size() > 10) {
        return std::nullopt;
    }
    std::string digits;
    for (const char16_t digit : name.substr(hexadecimal ? 2 : 1)) {
        // A bare cast would cut U+0131 down to 0x31, the digit 1. At a "?" from_chars stops early,
        // and the check of `last` refuses the reference.
        digits += static_cast<char>(digit < 0x80 ? digit : u'?');
    }
    std::uint32_t value = 0;
    const auto [last, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hexadecimal ? 16 : 10);
    if (error != std::errc() || last != digits.data() + digits.size() || value > 0x10FFFF) {
        return std::nullopt;
    }
    std::u16string units;
    // Beyond U+FFFF the text holds two units: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D
    // and 0xDE00.
    if (value > 0xFFFF) {
        units += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10U));
        units += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FFU));
    } else {
        units += static_cast<char16_t>(value);
    }
    return Reference{semicolon + 1, units};
}

/// The reference whose ";" stands at `semicolon`, and where it begins.
std::optional<std::pair<std::size_t, Reference>> referenceEndingAt(std::u16string_view text,
                                                                   std::size_t semicolon) {
    const std::size_t ampersand = text.rfind(u'&', semicolon);
    if (ampersand == std::u16string_view::npos) {
        return std::nullopt;
    }
    std::optional<Reference> reference = referenceAt(text, ampersand);
    // A ";" that merely follows a reference does not end it: in "&lt;;" the second one leads back
    // to the same "&", whose reference ends at 4, not 5.
    if (!reference || reference->end != semicolon + 1) {
        return std::nullopt;
    }
    return std::pair{ampersand, std::move(*reference)};
}

}  // namespace

std::optional<TextPlace> placeInText(std::string_view xml, const DocumentEncoding& encoding, std::size_t end,
                                     std::u16string_view text, std::size_t index) {
    const std::optional<Part> part = partBefore(xml, encoding, end);
    if (!part || index >= text.size()) {
        return std::nullopt;
    }
    const std::u16string_view source = part->text;
    // The text of a CDATA section is reported behind its end.
    std::size_t i = source.ends_with(u"]]>") ? source.size() - 3 : source.size();
    // i and j stand behind what is still to be compared in source and text. Once the unit at
    // `index` is consumed, i is where it is written: for the source "<b>a&lt;b", the text "a<b"
    // and index 1, the "b" takes i from 9 to 8 and j from 3 to 2, then the reference takes them to
    // 4 and 1, the place of the "&".
    std::size_t j = text.size();
    // Ours decode a byte beyond ASCII of a code page of single bytes as itself, the parser as its character.
    const bool codePage = encoding.decoding == Decoding::OTHER;
    const auto same = [codePage](char16_t unit, char16_t written) {
        return unit == written || (codePage && unit >= 0x80 && written >= 0x80);
    };
    while (j > index) {
        // The source ran out first, so the unit is not written behind this "<".
        if (i == 0) {
            return std::nullopt;
        }
        const char16_t unit = text[j - 1];
        const char16_t written = source[i - 1];
        if (written == u';' && unit != u';') {
            const auto reference = referenceEndingAt(source, i - 1);
            const std::size_t count = reference ? reference->second.units.size() : 0;
            // A count of 0 means that no reference could be read, as for an entity that the
            // document declares itself. `count > j` keeps the subtraction from wrapping.
            if (count == 0 || count > j || text.substr(j - count, count) != reference->second.units) {
                return std::nullopt;
            }
            i = reference->first;
            // Where `index` is the second unit of a surrogate pair, j must not pass below it; both
            // units stand at the "&".
            j = j - count > index ? j - count : index;
        } else if (same(unit, written) || (unit == u'\n' && written == u'\r')) {
            --i;
            --j;
            // A line end of CR LF is reported as one LF.
            if (unit == u'\n' && written == u'\n' && i > 0 && source[i - 1] == u'\r') {
                --i;
            }
        } else {
            return std::nullopt;
        }
    }
    return advanced(part->start, source.substr(0, i));
}

std::optional<TextPlace> placeInTag(std::string_view xml, const DocumentEncoding& encoding, std::size_t end,
                                    TagPart part, std::u16string_view attribute, std::size_t index) {
    const std::optional<Part> tag = partBefore(xml, encoding, end);
    if (!tag) {
        return std::nullopt;
    }
    const std::u16string_view source = tag->text;
    const auto at = [&](std::size_t offset) { return advanced(tag->start, source.substr(0, offset)); };
    // The delimiter behind the name bounds it: at 4 in "<doc a='1'>", which leaves the indexes 0
    // to 2.
    std::size_t from = source.find_first_of(u" \t\r\n/>", 1);
    if (from == std::u16string_view::npos) {
        return std::nullopt;
    }
    if (part == TagPart::ELEMENT_NAME) {
        return index + 1 < from ? std::optional(at(1 + index)) : std::nullopt;
    }
    // Each round reads one attribute, with `from` behind the element's name or the last closing
    // quote.
    while (true) {
        const std::size_t nameStart = source.find_first_not_of(BLANKS, from);
        if (nameStart == std::u16string_view::npos || source[nameStart] == u'/'
            || source[nameStart] == u'>') {
            return std::nullopt;
        }
        const std::size_t nameEnd = source.find_first_of(u" \t\r\n=", nameStart);
        const std::size_t equals = source.find_first_not_of(BLANKS, nameEnd);
        // A search that starts from npos finds nothing, so a missing part carries through to
        // `quote`; testing that first keeps `equals` a valid index.
        const std::size_t quote =
            equals == std::u16string_view::npos ? equals : source.find_first_not_of(BLANKS, equals + 1);
        if (quote == std::u16string_view::npos || source[equals] != u'=') {
            return std::nullopt;
        }
        // Only the same quote closes the value, which may hold the other kind, or a ">".
        const std::size_t valueEnd = source.find(source[quote], quote + 1);
        if (valueEnd == std::u16string_view::npos) {
            return std::nullopt;
        }
        if (source.substr(nameStart, nameEnd - nameStart) == attribute) {
            if (part == TagPart::ATTRIBUTE_NAME) {
                return index < nameEnd - nameStart ? std::optional(at(nameStart + index)) : std::nullopt;
            }
            // Each blank is a space in the value, a CR LF one space, and a reference its characters.
            std::size_t units = 0;
            // `units` counts what the parser reports for the value before i. In "a&amp;b" index 2
            // passes the "a" and the five units of the reference, which count as one, and stops at
            // the "b", 6 behind the value's start.
            for (std::size_t i = quote + 1; i < valueEnd;) {
                std::size_t next =
                    source[i] == u'\r' && i + 1 < valueEnd && source[i + 1] == u'\n' ? i + 2 : i + 1;
                std::size_t count = 1;
                if (source[i] == u'&') {
                    const std::optional<Reference> reference = referenceAt(source, i);
                    if (!reference) {
                        return std::nullopt;
                    }
                    next = reference->end;
                    count = reference->units.size();
                }
                if (index < units + count) {
                    return at(i);
                }
                units += count;
                i = next;
            }
            return std::nullopt;
        }
        from = valueEnd + 1;
    }
}

}  // namespace tarvik::util::xml
