#include "util/xml/Undecodable.h"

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

/// More than the parser decodes ahead: 48 KiB of bytes, or 16 Ki characters.
constexpr std::size_t READ_AHEAD = 64 * 1024;

}  // namespace

std::optional<Undecodable> undecodableUtf8Behind(std::string_view xml, std::uint64_t line) {
    std::optional<Undecodable> byte = scanUtf8(xml, xml.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (!byte || byte->line < line) {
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

}  // namespace tarvik::util::xml
