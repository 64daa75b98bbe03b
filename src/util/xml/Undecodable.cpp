#include "util/xml/Undecodable.h"

#include <cstddef>

namespace tarvik::util::xml {
namespace {

enum class Encoding { UTF8, ASCII, UTF16LE, UTF16BE };

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

/// The value of `encoding` in the XML declaration that `xml` begins with; empty where there is none.
std::string_view declaredEncoding(std::string_view xml) {
    if (!xml.starts_with("<?xml")) {
        return {};
    }
    const std::string_view declaration = xml.substr(0, xml.find("?>"));
    const std::size_t name = declaration.find("encoding");
    const std::size_t quote = declaration.find_first_of("\"'", name);
    if (name == std::string_view::npos || quote == std::string_view::npos) {
        return {};
    }
    const std::size_t end = declaration.find(declaration[quote], quote + 1);
    return end == std::string_view::npos ? std::string_view{}
                                         : declaration.substr(quote + 1, end - quote - 1);
}

/// Where the text begins, behind a byte-order mark.
struct Start {
    Encoding encoding;
    std::size_t offset;
};

std::optional<Start> startOf(std::string_view xml) {
    using namespace std::string_view_literals;
    if (xml.starts_with("\xEF\xBB\xBF")) {
        return Start{Encoding::UTF8, 3};
    }
    if (xml.starts_with("\xFF\xFE")) {
        return Start{Encoding::UTF16LE, 2};
    }
    if (xml.starts_with("\xFE\xFF")) {
        return Start{Encoding::UTF16BE, 2};
    }
    if (xml.starts_with("<\0?\0"sv)) {
        return Start{Encoding::UTF16LE, 0};
    }
    if (xml.starts_with("\0<\0?"sv)) {
        return Start{Encoding::UTF16BE, 0};
    }
    const std::string_view declared = declaredEncoding(xml);
    if (declared.empty() || sameName(declared, "UTF-8") || sameName(declared, "UTF8")) {
        return Start{Encoding::UTF8, 0};
    }
    if (sameName(declared, "US-ASCII") || sameName(declared, "ASCII")) {
        return Start{Encoding::ASCII, 0};
    }
    return std::nullopt;
}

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

std::optional<Undecodable> scanBytes(std::string_view xml, std::size_t offset, bool ascii) {
    Position position;
    for (std::size_t at = offset; at < xml.size();) {
        const std::size_t length =
            ascii ? (static_cast<unsigned char>(xml[at]) < 0x80 ? 1 : 0) : utf8Length(xml, at);
        if (length == 0) {
            return Undecodable{position.line,
                               position.column,
                               at,
                               position.lineStart,
                               ascii ? "US-ASCII" : "UTF-8",
                               hex(static_cast<unsigned char>(xml[at]), 2)};
        }
        position.pass(length == 1 ? static_cast<char32_t>(xml[at]) : U'x', at + length);
        at += length;
    }
    return std::nullopt;
}

std::optional<Undecodable> scanUtf16(std::string_view xml, std::size_t offset, bool littleEndian) {
    const auto unit = [&](std::size_t at) {
        const auto low = static_cast<unsigned char>(xml[littleEndian ? at : at + 1]);
        const auto high = static_cast<unsigned char>(xml[littleEndian ? at + 1 : at]);
        return static_cast<unsigned>(high << 8U | low);
    };
    Position position;
    for (std::size_t at = offset; at + 1 < xml.size();) {
        const unsigned first = unit(at);
        std::size_t length = 2;
        if (first >= 0xD800 && first <= 0xDBFF) {
            const bool paired = at + 3 < xml.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF;
            length = paired ? 4 : 0;
        } else if (first >= 0xDC00 && first <= 0xDFFF) {
            length = 0;
        }
        if (length == 0) {
            return Undecodable{position.line,      position.column, at,
                               position.lineStart, "UTF-16",        hex(first, 4)};
        }
        position.pass(static_cast<char32_t>(first), at + length);
        at += length;
    }
    return std::nullopt;
}

/// More than the parser decodes ahead: 48 KiB of bytes, or 16 Ki characters.
constexpr std::size_t READ_AHEAD = 64 * 1024;

}  // namespace

std::optional<Undecodable> firstUndecodable(std::string_view xml) {
    const std::optional<Start> start = startOf(xml);
    if (!start) {
        return std::nullopt;
    }
    switch (start->encoding) {
        case Encoding::UTF8: return scanBytes(xml, start->offset, false);
        case Encoding::ASCII: return scanBytes(xml, start->offset, true);
        case Encoding::UTF16LE: return scanUtf16(xml, start->offset, true);
        case Encoding::UTF16BE: return scanUtf16(xml, start->offset, false);
    }
    return std::nullopt;
}

std::optional<Undecodable> undecodableUtf8Behind(std::string_view xml, std::uint64_t line) {
    std::optional<Undecodable> byte = scanBytes(xml, xml.starts_with("\xEF\xBB\xBF") ? 3 : 0, false);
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
