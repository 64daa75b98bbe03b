/*
 * Splits a written decimal number into sign and digit strings and compares two such numbers
 * without converting them, so nothing is rounded or overflows. The views point into the text given
 * to lies, which must outlive the result.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "util/text/Ascii.h"

namespace vaduravozu_22_0 {

/// A decimal number as it is written. It borrows the digits, so it is exact at any length.
struct ZahlText {
    bool plus = false;
    bool minus = false;
    bool istNull = true;
    std::string_view vorkomma;   ///< never empty
    std::string_view nachkomma;  ///< empty exactly where there is no separator

    /// Nothing unless `text` is an optional sign, digits, and optionally `trenner` and more digits.
    static constexpr std::optional<ZahlText> lies(std::string_view text, char trenner) {
        ZahlText zahl;
        zahl.plus = text.starts_with('+');
        zahl.minus = text.starts_with('-');
        text.remove_prefix(zahl.plus || zahl.minus ? 1 : 0);
        zahl.vorkomma = zahl.nimmZiffern(text);
        // A lone separator at the end stays in the text and so fails the test below: "5," is
        // refused, as are "5,a" and ",5".
        if (text.size() > 1 && text.front() == trenner) {
            text.remove_prefix(1);
            zahl.nachkomma = zahl.nimmZiffern(text);
        }
        if (zahl.vorkomma.empty() || !text.empty()) {
            return std::nullopt;
        }
        return zahl;
    }

    constexpr bool istKleinerAls(const ZahlText& andere) const {
        if (istNegativ() != andere.istNegativ()) {
            return istNegativ();
        }
        // For two negative numbers the magnitudes swap sides: -5 is less than -3 because 3 is less
        // than 5.
        return istNegativ() ? andere.hatKleinerenBetrag(*this) : hatKleinerenBetrag(andere);
    }

private:
    constexpr std::string_view nimmZiffern(std::string_view& text) {
        std::size_t anzahl = 0;
        for (; anzahl < text.size() && tarvik::ascii::isDigit(text[anzahl]); ++anzahl) {
            // Runs on over both calls, so "0,00" is zero but "0,01" is not.
            istNull = istNull && text[anzahl] == '0';
        }
        const std::string_view ziffern = text.substr(0, anzahl);
        text.remove_prefix(anzahl);
        return ziffern;
    }

    // "-0" is not negative and thus equals "0".
    constexpr bool istNegativ() const { return minus && !istNull; }

    constexpr std::string_view ganzeStellen() const {
        // For "000" the search finds nothing; the minimum keeps substr in range and yields an
        // empty string.
        return vorkomma.substr(std::min(vorkomma.find_first_not_of('0'), vorkomma.size()));
    }
    constexpr std::string_view dezimalStellen() const {
        return nachkomma.substr(0, nachkomma.find_last_not_of('0') + 1);
    }

    constexpr bool hatKleinerenBetrag(const ZahlText& andere) const {
        const std::string_view links = ganzeStellen();
        const std::string_view rechts = andere.ganzeStellen();
        if (links.size() != rechts.size()) {
            return links.size() < rechts.size();
        }
        // With equal lengths, text order is number order. Decimals compare from the left: "35" <
        // "4", as 0.35 < 0.4.
        return links != rechts ? links < rechts : dezimalStellen() < andere.dezimalStellen();
    }
};

}  // namespace vaduravozu_22_0
