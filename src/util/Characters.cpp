/*
 * Examines raw bytes without decoding them, either all of a text for forbidden ones or its
 * beginning for signs of its format.
 */
#include "util/Characters.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "util/Strings.h"

namespace tarvik::util {

namespace {

constexpr unsigned char NO_BREAK_SPACE = 0xA0;

constexpr std::array<std::string_view, 9> BYTE_ORDER_MARKS{
    "\xEF\xBB\xBF",      // UTF-8
    "\xFE\xFF",          // UTF-16, big-endian
    "\xFF\xFE",          // UTF-16, little-endian
    "\xF7\x64\x4C",      // UTF-1
    "\xDD\x73\x66\x73",  // UTF-EBCDIC
    "+/v8",
    "+/v9",
    "+/v+",
    "+/v/",  // UTF-7
};

constexpr bool isPrintable(unsigned char byte) {
    // The gap from 0x7F to 0xA0 shuts out DEL, the upper control characters and the no-break
    // space.
    return (byte >= ' ' && byte <= '~') || byte > NO_BREAK_SPACE;
}

}  // namespace

std::size_t findInvalidCharacter(std::string_view text, bool allowLineBreaks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isPrintable(byte) && !(allowLineBreaks && (byte == '\t' || byte == '\n' || byte == '\r'))) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool looksLikeXml(std::string_view text) {
    return trimView(text).starts_with('<');
}

bool startsWithBom(const char* text) {
    return text != nullptr
           && std::any_of(BYTE_ORDER_MARKS.begin(), BYTE_ORDER_MARKS.end(), [text](std::string_view mark) {
                  // Since no mark contains a zero byte, the comparison stops at the terminator of
                  // a shorter text and does not read past it. The text must therefore be
                  // null-terminated.
                  return std::strncmp(text, mark.data(), mark.size()) == 0;
              });
}

}  // namespace tarvik::util
