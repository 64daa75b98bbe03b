#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Sources are UTF-8; texts at run time are ISO-8859-15 (Latin-9) bytes.
namespace tarvik::latin9 {

/// The Unicode character that `byte` stands for.
constexpr char32_t decode(unsigned char byte) {
    switch (byte) {
        case 0xA4: return U'€';
        case 0xA6: return U'Š';
        case 0xA8: return U'š';
        case 0xB4: return U'Ž';
        case 0xB8: return U'ž';
        case 0xBC: return U'Œ';
        case 0xBD: return U'œ';
        case 0xBE: return U'Ÿ';
        default: return byte;
    }
}

/// The byte for `character`, or nothing where ISO-8859-15 has none.
constexpr std::optional<char> encode(char32_t character) {
    if (character <= 0xFF && decode(static_cast<unsigned char>(character)) == character) {
        return static_cast<char>(character);
    }
    for (unsigned char byte = 0xA4; byte <= 0xBE; ++byte) {
        if (decode(byte) == character) {
            return static_cast<char>(byte);
        }
    }
    return std::nullopt;
}

namespace detail {

/// Deliberately not constexpr: reaching it stops the compilation, with its name as the message.
void characterHasNoIso885915Byte();

template <std::size_t N>
struct Literal {
    std::array<char, N> bytes{};
    std::size_t size = 0;

    consteval Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i++]);
            const int continuations = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
            char32_t character = continuations == 0 ? lead : lead & (0x3F >> continuations);
            for (int k = 0; k < continuations; ++k) {
                character = character << 6 | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
            }
            const std::optional<char> byte = encode(character);
            if (!byte) {
                characterHasNoIso885915Byte();
            }
            bytes[size++] = *byte;
        }
    }
};

}  // namespace detail
}  // namespace tarvik::latin9

/// `"Größe"_latin9` is that text in ISO-8859-15: static, and followed by a zero byte.
/// A character that has no such byte does not compile.
template <tarvik::latin9::detail::Literal text>
constexpr std::string_view operator""_latin9() {
    return {text.bytes.data(), text.size};
}
