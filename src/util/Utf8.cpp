#include "util/Utf8.h"

#include "util/text/Latin9.h"

namespace tarvik::util {

namespace {

constexpr char continuationByte(char32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

}  // namespace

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
            result += static_cast<char>(0xE0 | character >> 12);
            result += continuationByte(character >> 6);
            result += continuationByte(character);
        }
    }
    return result;
}

std::optional<std::string> fromUtf8(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int continuations = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2;
        char32_t character = continuations == 0 ? lead : lead & (0x3F >> continuations);
        for (; continuations > 0 && i < text.size(); --continuations) {
            character = character << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        result += latin9::encode(character).value_or('?');
    }
    // Whatever was malformed or has no byte does not come back the same.
    return toUtf8(result) == text ? std::optional(result) : std::nullopt;
}

}  // namespace tarvik::util
