#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The checksums of a font's table directory, written as a font's maker writes them, so that a font changed
/// on purpose is refused, or let through, for what was changed rather than for its checksums.
namespace tarvik::test {

namespace pruefsumme {

inline std::uint32_t lies32(std::span<const unsigned char> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24U | std::uint32_t{bytes[at + 1]} << 16U
           | std::uint32_t{bytes[at + 2]} << 8U | bytes[at + 3];
}

}  // namespace pruefsumme

/// Sets the checksum of each table of the font in `bytes` that lies inside it, each word of the table added
/// up, the last filled up with zeros, and that of head with its adjustment at 8 taken as zero. Leaves bytes
/// that hold no whole table directory as they are.
inline void versiegele(std::span<unsigned char> bytes) {
    constexpr std::size_t VERZEICHNIS = 12;
    constexpr std::size_t EINTRAG = 16;
    if (bytes.size() < VERZEICHNIS) {
        return;
    }
    const std::size_t anzahl = std::size_t{bytes[4]} << 8U | bytes[5];
    if (bytes.size() < VERZEICHNIS + EINTRAG * anzahl) {
        return;
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::size_t eintrag = VERZEICHNIS + EINTRAG * i;
        const std::size_t anfang = pruefsumme::lies32(bytes, eintrag + 8);
        const std::size_t laenge = pruefsumme::lies32(bytes, eintrag + 12);
        if (anfang > bytes.size() || laenge > bytes.size() - anfang) {
            continue;
        }
        const bool head = bytes[eintrag] == 'h' && bytes[eintrag + 1] == 'e' && bytes[eintrag + 2] == 'a'
                          && bytes[eintrag + 3] == 'd';
        std::uint32_t summe = 0;
        for (std::size_t at = 0; at < laenge; ++at) {
            if (!(head && at >= 8 && at < 12)) {
                summe += std::uint32_t{bytes[anfang + at]} << (8U * (3 - at % 4));
            }
        }
        for (std::size_t stelle = 0; stelle < 4; ++stelle) {
            bytes[eintrag + 4 + stelle] = static_cast<unsigned char>(summe >> (8U * (3 - stelle)));
        }
    }
}

}  // namespace tarvik::test
