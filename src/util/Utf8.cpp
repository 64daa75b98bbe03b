/*
 * Converts between ISO-8859-15 and UTF-8. Towards UTF-8, each byte becomes a character and is
 * written as one to three bytes, which cannot fail. The way back decodes one character at a time,
 * moves on by the length found, and gives up the whole text at the first character it cannot carry
 * over.
 */
#include "util/Utf8.h"

#include "util/text/Latin9.h"

namespace tarvik::util {

namespace {

// Keeps the lowest six bits only, so callers shift the wanted bits down but need not mask them.
constexpr char continuationByte(char32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

}  // namespace

std::optional<Utf8Character> utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (at >= text.size()) {
        return std::nullopt;
    }
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        return Utf8Character{lead, 1};
    }
    // The second byte's range shuts out the overlong forms, the surrogates and what lies beyond U+10FFFF; the
    // lead's, the rest of those and the leads that are never used.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return std::nullopt;
    }
    // The length is checked first, as the second byte may lie beyond the end. The subtraction
    // cannot wrap because `at` is below the size.
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high) {
        return std::nullopt;
    }
    // The mask keeps the lead's payload: five, four or three bits for lengths 2, 3 and 4. E2 82 AC
    // starts as 2, becomes 0x82 and ends as 0x20AC, the euro sign.
    char32_t value = lead & (0x7FU >> length);
    for (std::size_t i = at + 1; i < at + length; ++i) {
        // The third and fourth bytes are checked only here; the range above covers just the
        // second.
        if ((byte(i) & 0xC0U) != 0x80) {
            return std::nullopt;
        }
        value = value << 6U | (byte(i) & 0x3FU);
    }
    return Utf8Character{value, length};
}

std::string toUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char byte : text) {
        const char32_t character = latin9::decode(static_cast<unsigned char>(byte));
        if (character < 0x80) {
            result += byte;
        } else if (character < 0x800) {
            result += static_cast<char>(0xC0 | character >> 6);
            result += continuationByte(character);
        } else {
            // Only the euro sign gets here: byte A4 becomes E2 82 AC.
            result += static_cast<char>(0xE0 | character >> 12);
            result += continuationByte(character >> 6);
            result += continuationByte(character);
        }
    }
    return result;
}

std::optional<std::string> fromUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Character> character = utf8CharacterAt(text, at);
        // U+00A4 is refused although it is below 0x100, because byte A4 stands for the euro sign.
        const std::optional<char> byte = character ? latin9::encode(character->value) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        result += *byte;
        at += character->length;
    }
    return result;
}

}  // namespace tarvik::util
