#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "util/text/Ascii.h"

namespace vaduravozu_22_0 {

/// The cross sum of twice a digit.
constexpr int quersummeDoppelt(int ziffer) {
    return 2 * ziffer % 10 + 2 * ziffer / 10;
}

/// The digit that brings `summe` to the next multiple of ten.
constexpr int ergaenzungAufZehn(std::int64_t summe) {
    return static_cast<int>((10 - summe % 10) % 10);
}

/// A view of a number's characters, with the arithmetic that check digits are made of.
/// Positions count from 1 and ranges include both ends, as in the published rules. The caller first
/// makes sure that the positions exist and, for arithmetic, that they hold digits.
class Ziffern {
public:
    constexpr explicit Ziffern(std::string_view text) : text_(text) {}

    constexpr std::size_t laenge() const { return text_.size(); }
    constexpr char zeichen(std::size_t stelle) const { return text_[stelle - 1]; }
    constexpr std::string_view text(std::size_t von, std::size_t bis) const {
        return text_.substr(von - 1, bis + 1 - von);
    }

    constexpr bool sindZiffern(std::size_t von, std::size_t bis) const {
        return tarvik::ascii::allDigits(text(von, bis));
    }
    /// Whether the number consists of exactly `anzahl` digits.
    constexpr bool hatZiffern(std::size_t anzahl) const {
        return laenge() == anzahl && sindZiffern(1, anzahl);
    }

    constexpr int operator[](std::size_t stelle) const { return zeichen(stelle) - '0'; }

    /// At most 18 digits; 0 for none.
    constexpr std::int64_t zahl(std::size_t von, std::size_t bis) const {
        std::int64_t wert = 0;
        for (std::size_t stelle = von; stelle <= bis; ++stelle) {
            wert = 10 * wert + (*this)[stelle];
        }
        return wert;
    }

    /// The weighted sum of the digits from position `von` on.
    constexpr int summe(std::initializer_list<int> gewichte, std::size_t von = 1) const {
        int wert = 0;
        for (const int gewicht : gewichte) {
            wert += gewicht * (*this)[von++];
        }
        return wert;
    }

    /// Luhn's sum: the digit at `bis`, and every second one before it, counts as quersummeDoppelt().
    constexpr int luhnSumme(std::size_t von, std::size_t bis) const {
        int wert = 0;
        for (std::size_t stelle = von; stelle <= bis; ++stelle) {
            wert += (bis - stelle) % 2 == 0 ? quersummeDoppelt((*this)[stelle]) : (*this)[stelle];
        }
        return wert;
    }

    /// Whether the last digit is the check digit of all others by ISO/IEC 7064 MOD 11,10.
    constexpr bool erfuelltMod11Und10() const {
        int produkt = 10;
        for (std::size_t stelle = 1; stelle < laenge(); ++stelle) {
            const int rest = ((*this)[stelle] + produkt) % 10;
            produkt = 2 * (rest == 0 ? 10 : rest) % 11;
        }
        return (11 - produkt) % 10 == (*this)[laenge()];
    }

private:
    std::string_view text_;
};

}  // namespace vaduravozu_22_0
