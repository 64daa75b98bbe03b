#include "util/xml/Undecodable.h"

#include <algorithm>
#include <cstddef>

namespace tarvik::util::xml {
namespace {

std::string hex(unsigned value, int digits) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += DIGITS[(value >> shift) & 0xF];
    }
    return text;
}

/// The length of the UTF-8 sequence at `at`, or 0 where it is not one (RFC 3629: no overlong form, no
/// surrogate, nothing above U+10FFFF).
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0U;
    };
    const unsigned first = byte(0);
    const auto continues = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (first < 0x80) {
        return 1;
    }
    if (first >= 0xC2 && first <= 0xDF) {
        return continues(1) ? 2 : 0;
    }
    if (first >= 0xE0 && first <= 0xEF) {
        const unsigned low = first == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = first == 0xED ? 0x9F : 0xBF;
        return continues(1, low, high) && continues(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const unsigned low = first == 0xF0 ? 0x90 : 0x80;
        const unsigned high = first == 0xF4 ? 0x8F : 0xBF;
        return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

/// Counts lines as the parser does, a CR before an LF with it.
struct Position {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
    std::size_t lineStart = 0;
    bool afterCarriageReturn = false;

    /// `next` is the offset of the character behind it.
    void pass(char32_t character, std::size_t next) {
        const bool secondHalf = character == '\n' && afterCarriageReturn;
        afterCarriageReturn = character == '\r';
        if (secondHalf) {
            lineStart = next;
            return;
        }
        if (character == '\n' || character == '\r') {
            ++line;
            column = 1;
            lineStart = next;
        } else {
            ++column;
        }
    }
};

/// The first byte from `offset` on that does not decode in UTF-8.
std::optional<Undecodable> scanUtf8(std::string_view xml, std::size_t offset) {
    Position position;
    for (std::size_t at = offset; at < xml.size();) {
        const std::size_t length = utf8Length(xml, at);
        if (length == 0) {
            return Undecodable{position.line, position.column, at, position.lineStart,
                               hex(static_cast<unsigned char>(xml[at]), 2)};
        }
        position.pass(length == 1 ? static_cast<char32_t>(xml[at]) : U'x', at + length);
        at += length;
    }
    return std::nullopt;
}

/// The place of the character at `offset`, where everything before it decodes; in UTF-16 of either order
/// where `unit` is 2.
Undecodable placeOf(std::string_view xml, std::size_t offset, std::size_t unit, bool little) {
    Position position;
    std::size_t at = unit == 1 ? (xml.starts_with("\xEF\xBB\xBF") ? 3 : 0)
                               : (xml.starts_with("\xFF\xFE") || xml.starts_with("\xFE\xFF") ? 2 : 0);
    while (at < offset) {
        if (unit == 2) {
            const auto low = static_cast<unsigned char>(xml[at + (little ? 0 : 1)]);
            const auto high = static_cast<unsigned char>(xml[at + (little ? 1 : 0)]);
            position.pass(static_cast<char32_t>(high << 8U | low), at + 2);
            at += 2;
            continue;
        }
        const std::size_t length = std::max<std::size_t>(utf8Length(xml, at), 1);
        position.pass(length == 1 ? static_cast<char32_t>(xml[at]) : U'x', at + length);
        at += length;
    }
    return Undecodable{position.line,
                       position.column,
                       offset,
                       position.lineStart,
                       hex(static_cast<unsigned char>(xml[offset]), 2),
                       unit == 2 ? "UTF-16" : "UTF-8"};
}

/// How many bytes the parser takes for a sequence of UTF-8 that begins with `lead`.
std::size_t announced(unsigned char lead) {
    return lead >= 0xFC ? 6 : lead >= 0xF8 ? 5 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

/// More than the parser decodes ahead: 48 KiB of bytes, or 16 Ki characters.
constexpr std::size_t READ_AHEAD = 64 * 1024;

}  // namespace

std::optional<Undecodable> undecodableUtf8Behind(std::string_view xml, std::uint64_t line,
                                                 std::uint64_t column) {
    std::optional<Undecodable> byte = scanUtf8(xml, xml.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (!byte || byte->line < line || (byte->line == line && byte->column < column)) {
        return std::nullopt;
    }
    // The start of the parser's line, counted back from the byte's own.
    std::size_t start = byte->lineStart;
    for (std::uint64_t lines = byte->line; lines > line && start > 0 && byte->offset - start <= READ_AHEAD;
         --lines) {
        // Back over the break that ends the line before, a CR LF as one.
        std::size_t end = start - 1;
        end -= end > 0 && xml[end] == '\n' && xml[end - 1] == '\r' ? 1 : 0;
        start = end == 0 ? 0 : xml.find_last_of("\r\n", end - 1) + 1;
    }
    if (byte->offset - start > READ_AHEAD) {
        return std::nullopt;
    }
    return byte;
}

std::optional<Undecodable> droppedAtEnd(std::string_view xml, Decoding decoding) {
    if (decoding == Decoding::UTF16LE || decoding == Decoding::UTF16BE) {
        const std::size_t start = xml.starts_with("\xFF\xFE") || xml.starts_with("\xFE\xFF") ? 2 : 0;
        if (xml.size() <= start || (xml.size() - start) % 2 == 0) {
            return std::nullopt;
        }
        return placeOf(xml, xml.size() - 1, 2, decoding == Decoding::UTF16LE);
    }
    if (decoding != Decoding::UTF8) {
        return std::nullopt;
    }
    // The decoder stops at the first lead byte whose sequence would reach past the end.
    for (std::size_t back = std::min<std::size_t>(xml.size(), 5); back > 0; --back) {
        const std::size_t at = xml.size() - back;
        if (announced(static_cast<unsigned char>(xml[at])) > back) {
            return placeOf(xml, at, 1, false);
        }
    }
    return std::nullopt;
}

}  // namespace tarvik::util::xml
