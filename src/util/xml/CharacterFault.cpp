#include "util/xml/CharacterFault.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "util/Hex.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::util::xml {
namespace {

/// Where a unit does not decode.
constexpr char32_t NONE = 0xFFFFFFFF;

struct Step {
    /// The character, or NONE.
    char32_t character;
    /// In bytes; at least one.
    std::size_t length;
};

/// "0x" and `value` with at least `digits` digits.
std::string hex(std::uint32_t value, int digits) {
    return concat("0x", hexDigits(value, digits));
}

unsigned byteAt(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
}

/// The sequence of UTF-8 at `at`, as RFC 3629 allows it.
Step utf8At(std::string_view text, std::size_t at) {
    const std::optional<Utf8Character> character = utf8CharacterAt(text, at);
    return character ? Step{character->value, character->length} : Step{NONE, 1};
}

/// How many bytes the parser's decoder takes for a sequence of UTF-8 that begins with `lead`.
std::size_t announced(unsigned lead) {
    return lead >= 0xFC ? 6 : lead >= 0xF8 ? 5 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

std::size_t widthOf(Decoding decoding) {
    switch (decoding) {
        case Decoding::UTF16LE:
        case Decoding::UTF16BE: return 2;
        case Decoding::UCS4LE:
        case Decoding::UCS4BE: return 4;
        default: return 1;
    }
}

bool isBigEndian(Decoding decoding) {
    return decoding == Decoding::UTF16BE || decoding == Decoding::UCS4BE;
}

/// The unit of `width` bytes at `at`, which must be whole.
std::uint32_t unitAt(std::string_view text, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        unit = unit << 8U | byteAt(text, at + (bigEndian ? i : width - 1 - i));
    }
    return unit;
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

Step decodeAt(std::string_view xml, std::size_t at, Decoding decoding) {
    const std::size_t width = widthOf(decoding);
    if (at + width > xml.size()) {
        return {NONE, xml.size() - at};
    }
    switch (decoding) {
        case Decoding::UTF8: return utf8At(xml, at);
        case Decoding::ASCII: return {byteAt(xml, at) < 0x80 ? byteAt(xml, at) : NONE, 1};
        case Decoding::UTF16LE:
        case Decoding::UTF16BE: {
            const bool big = isBigEndian(decoding);
            const std::uint32_t unit = unitAt(xml, at, 2, big);
            if (isLowSurrogate(unit)) {
                return {NONE, 2};
            }
            if (!isHighSurrogate(unit)) {
                return {unit, 2};
            }
            const std::uint32_t low = at + 4 <= xml.size() ? unitAt(xml, at + 2, 2, big) : 0;
            return isLowSurrogate(low) ? Step{0x10000 + ((unit - 0xD800) << 10U) + (low - 0xDC00), 4}
                                       : Step{NONE, 2};
        }
        case Decoding::UCS4LE:
        case Decoding::UCS4BE: {
            const std::uint32_t value = unitAt(xml, at, 4, isBigEndian(decoding));
            return {value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? NONE : value, 4};
        }
        default: return {byteAt(xml, at), 1};
    }
}

Decoding decodingAt(const DocumentEncoding& encoding, std::size_t at) {
    return at < encoding.declarationEnd ? encoding.declarationDecoding : encoding.decoding;
}

/// Whether the eight bytes at `at` are all ASCII.
bool eightAscii(std::string_view xml, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, xml.data() + at, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

/// Whether the 32 bytes from `bytes` on are all ASCII.
bool thirtyTwoAscii(const char* bytes) {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint64_t third = 0;
    std::uint64_t fourth = 0;
    std::memcpy(&first, bytes, 8);
    std::memcpy(&second, bytes + 8, 8);
    std::memcpy(&third, bytes + 16, 8);
    std::memcpy(&fourth, bytes + 24, 8);
    return ((first | second | third | fourth) & 0x8080808080808080ULL) == 0;
}

/// Whether the eight bytes at `at` are all ASCII, and none of them ends a line.
bool eightOnOneLine(std::string_view xml, std::size_t at) {
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    constexpr std::uint64_t HIGH = 0x8080808080808080ULL;
    std::uint64_t word = 0;
    std::memcpy(&word, xml.data() + at, sizeof word);
    const auto holds = [&](unsigned char byte) {
        const std::uint64_t other = word ^ (ONES * byte);
        return ((other - ONES) & ~other & HIGH) != 0;
    };
    return (word & HIGH) == 0 && !holds('\n') && !holds('\r');
}

/// Moves `at` over what decodes as `decoding`, up to `end`, or just beyond it where a character begins before
/// it and ends behind it. False where it stops at a unit that does not decode.
bool passDecoding(std::string_view xml, std::size_t& at, std::size_t end, Decoding decoding) {
    if (decoding == Decoding::OTHER) {
        at = std::max(at, end);
        return true;
    }
    // Apart from `at`, which the compiler must otherwise write back at each step.
    std::size_t here = at;
    bool decodes = true;
    while (here < end) {
        if (widthOf(decoding) == 1) {
            // A declaration is ASCII nearly throughout, and this runs over each that reads.
            while (here + 32 <= end && thirtyTwoAscii(xml.data() + here)) {
                here += 32;
            }
            while (here + 8 <= end && eightAscii(xml, here)) {
                here += 8;
            }
            if (here >= end) {
                break;
            }
        }
        const Step step = decodeAt(xml, here, decoding);
        if (step.character == NONE) {
            decodes = false;
            break;
        }
        here += step.length;
    }
    at = here;
    return decodes;
}

/// The first offset from `at` on where `xml` does not decode as `decoding`, or `end`.
std::size_t firstFault(std::string_view xml, std::size_t at, std::size_t end, Decoding decoding) {
    return passDecoding(xml, at, end, decoding) ? end : at;
}

struct Counter {
    TextPlace place{1, 1};
    bool afterCarriageReturn = false;

    void pass(char32_t character) {
        const bool secondHalf = character == '\n' && afterCarriageReturn;
        afterCarriageReturn = character == '\r';
        if (secondHalf) {
            return;
        }
        if (character == '\n' || character == '\r') {
            place = {place.line + 1, 1};
        } else {
            place.column += character > 0xFFFF && character != NONE ? 2 : 1;
        }
    }
};

/// Walks the characters from the start, with the place of each, as `visit` (offset, character, place) wants:
/// until it answers false, at the latest for NONE at `end`. Eight bytes of ASCII that end no line pass at
/// once, unseen, where `passes` (offset, place) allows it, since a declaration may stand on one line of many
/// megabytes.
template <typename Passes, typename Visit>
void walk(std::string_view xml, const DocumentEncoding& encoding, std::size_t end, const Passes& passes,
          const Visit& visit) {
    Counter counter;
    std::size_t at = encoding.bomSize;
    while (at < end) {
        const Decoding decoding = decodingAt(encoding, at);
        if (widthOf(decoding) == 1 && at + 8 <= end && eightOnOneLine(xml, at) && passes(at, counter.place)) {
            counter.place.column += 8;
            counter.afterCarriageReturn = false;
            at += 8;
            continue;
        }
        const Step step = decodeAt(xml, at, decoding);
        if (!visit(at, step.character, counter.place)) {
            return;
        }
        counter.pass(step.character);
        at += step.length;
    }
    visit(end, NONE, counter.place);
}

/// Whether none of the eight bytes at `at` is below 0x20.
bool eightAbove1F(std::string_view xml, std::size_t at) {
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    std::uint64_t word = 0;
    std::memcpy(&word, xml.data() + at, sizeof word);
    return ((word - ONES * 0x20) & ~word & (ONES * 0x80)) == 0;
}

/// In an encoding of several bytes to a character that begins as ASCII, whose decoder is the parser's, a
/// zero byte is a NUL or none of its characters: a fault either way. Its column counts bytes.
std::optional<CharacterFault> firstNulByte(std::string_view xml, const DocumentEncoding& encoding) {
    const std::size_t at = xml.find('\0');
    if (encoding.declarationDecoding != Decoding::ASCII || at == std::string_view::npos) {
        return std::nullopt;
    }
    Counter counter;
    for (std::size_t i = 0; i < at; ++i) {
        counter.pass(byteAt(xml, i));
    }
    return CharacterFault{counter.place, at, hex(0, 1), Decoding::OTHER, false};
}

}  // namespace

std::string describe(const CharacterFault& byte) {
    const bool isByte = byte.shown.size() == 4;
    return concat(isByte ? "Das Byte "_latin9 : "Die Einheit "_latin9, byte.shown,
                  " ist kein gültiges "_latin9, nameOf(byte.decoding), ".");
}

std::string withBytesShown(std::string_view words, std::string_view xml, const CharacterFault& unit) {
    if (unit.decoding != Decoding::UTF8) {
        return std::string(words);
    }
    // The parser quotes the lead and the byte after it, or the one "at position N" of the sequence.
    std::size_t at = unit.offset;
    constexpr std::string_view POSITION = "' at position ";
    if (const std::size_t position = words.find(POSITION); position != std::string_view::npos) {
        const std::size_t digit = position + POSITION.size();
        if (digit < words.size() && words[digit] >= '1' && words[digit] <= '6') {
            at += static_cast<std::size_t>(words[digit] - '1');
        }
    }
    std::string shown;
    std::size_t from = 0;
    for (std::size_t quote = words.find('\''); quote != std::string_view::npos && quote + 2 < words.size();
         quote = words.find('\'', quote + 1)) {
        const char quoted = words[quote + 1];
        if (words[quote + 2] != '\'' || at >= xml.size() || (quoted != '?' && quoted != xml[at])) {
            continue;
        }
        shown += words.substr(from, quote - from);
        shown += hex(byteAt(xml, at++), 2);
        from = quote + 3;
        quote += 2;
    }
    shown += words.substr(from);
    return shown;
}

std::optional<CharacterFault> firstUndecodable(std::string_view xml, const DocumentEncoding& encoding) {
    const std::size_t declarationEnd = std::max(encoding.bomSize, encoding.declarationEnd);
    std::size_t at = firstFault(xml, encoding.bomSize, declarationEnd, encoding.declarationDecoding);
    if (at == declarationEnd) {
        at = firstFault(xml, declarationEnd, xml.size(), encoding.decoding);
    }
    if (at >= xml.size()) {
        return std::nullopt;
    }
    const Decoding decoding = decodingAt(encoding, at);
    const std::size_t width = widthOf(decoding);
    const bool whole = at + width <= xml.size();
    const unsigned lead = byteAt(xml, at);
    bool unnoticed = !whole;
    if (decoding == Decoding::UTF8) {
        // The parser drops a sequence that reaches past the end, and one of F5 to F7 that looks whole.
        const bool looksWhole =
            lead >= 0xF5 && lead <= 0xF7 && at + 4 <= xml.size() && (byteAt(xml, at + 1) & 0xC0U) == 0x80
            && (byteAt(xml, at + 2) & 0xC0U) == 0x80 && (byteAt(xml, at + 3) & 0xC0U) == 0x80;
        unnoticed = looksWhole || at + announced(lead) > xml.size();
    }
    return CharacterFault{
        placeOf(xml, encoding, at), at,
        whole && width > 1 ? hex(unitAt(xml, at, width, isBigEndian(decoding)), 2 * static_cast<int>(width))
                           : hex(lead, 2),
        decoding, unnoticed};
}

UndecodableSearch::UndecodableSearch(std::string_view xml, const DocumentEncoding& encoding)
    : xml_(xml), encoding_(encoding), at_(encoding.bomSize) {}

void UndecodableSearch::searchTo(std::size_t end) {
    end = std::min(end, xml_.size());
    // In the two parts that firstUndecodable searches apart.
    const std::size_t declarationEnd = std::max(encoding_.bomSize, encoding_.declarationEnd);
    if (!found_ && at_ < declarationEnd) {
        found_ = !passDecoding(xml_, at_, std::min(end, declarationEnd), encoding_.declarationDecoding);
        if (!found_ && at_ >= declarationEnd) {
            at_ = declarationEnd;
        }
    }
    if (!found_ && at_ >= declarationEnd) {
        found_ = !passDecoding(xml_, at_, end, encoding_.decoding);
    }
}

std::optional<CharacterFault> firstDisallowed(std::string_view xml, const DocumentEncoding& encoding) {
    if (encoding.decoding == Decoding::OTHER && !encoding.oneBytePerCharacter) {
        return firstNulByte(xml, encoding);
    }
    std::optional<CharacterFault> found;
    walk(
        xml, encoding, xml.size(), [&](std::size_t at, TextPlace /*place*/) { return eightAbove1F(xml, at); },
        [&](std::size_t at, char32_t character, TextPlace place) {
            const bool allowed = character == NONE
                                 || (character >= 0x20 && character != 0xFFFE && character != 0xFFFF)
                                 || character == '\t' || character == '\n' || character == '\r';
            if (!allowed) {
                found = CharacterFault{place, at, hex(character, 1), decodingAt(encoding, at), false};
            }
            return allowed && character != NONE;
        });
    return found;
}

TextPlace placeOf(std::string_view xml, const DocumentEncoding& encoding, std::size_t offset) {
    TextPlace found{1, 1};
    walk(
        xml, encoding, offset, [](std::size_t /*at*/, TextPlace /*place*/) { return true; },
        [&](std::size_t /*at*/, char32_t character, TextPlace place) {
            found = place;
            return character != NONE;
        });
    return found;
}

std::optional<std::size_t> offsetOf(std::string_view xml, const DocumentEncoding& encoding, TextPlace place) {
    std::optional<std::size_t> found;
    walk(
        xml, encoding, xml.size(),
        [&](std::size_t /*at*/, TextPlace here) {
            return here.line != place.line || here.column + 8 <= place.column;
        },
        [&](std::size_t at, char32_t character, TextPlace here) {
            if (here.line == place.line && here.column == place.column) {
                found = at;
                return false;
            }
            return character != NONE && here.line <= place.line;
        });
    return found;
}

std::u16string decodedBetween(std::string_view xml, const DocumentEncoding& encoding, std::size_t from,
                              std::size_t to) {
    std::u16string text;
    for (std::size_t at = from; at < to;) {
        const Step step = decodeAt(xml, at, decodingAt(encoding, at));
        if (step.character == NONE) {
            break;
        }
        if (step.character > 0xFFFF) {
            text += static_cast<char16_t>(0xD800 + ((step.character - 0x10000) >> 10U));
            text += static_cast<char16_t>(0xDC00 + ((step.character - 0x10000) & 0x3FFU));
        } else {
            text += static_cast<char16_t>(step.character);
        }
        at += step.length;
    }
    return text;
}

}  // namespace tarvik::util::xml
