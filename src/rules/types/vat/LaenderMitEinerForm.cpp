#include <array>
#include <string_view>

#include "rules/types/vat/Laenderregeln.h"

// Where a check value can be 10 or 11 and is compared with a digit as it is, no number is valid.
namespace vaduravozu_22_0::laenderregeln {

bool austria(Ziffern z) {
    return z.laenge() == 9 && z.zeichen(1) == 'U' && z.sindZiffern(2, 9)
           && ergaenzungAufZehn(z.luhnSumme(2, 7) + z[8] + 4) == z[9];
}

bool belgien(Ziffern z) {
    const std::size_t n = z.laenge();
    const bool aufbau = (z.hatZiffern(9) && z[1] >= 2) || (z.hatZiffern(10) && z[1] == 0 && z[2] >= 1);
    return aufbau && 97 - z.zahl(1, n - 2) % 97 == z.zahl(n - 1, n);
}

bool daenemark(Ziffern z) {
    return z.hatZiffern(8) && z[1] != 0 && z.summe({2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool deutschland(Ziffern z) {
    return z.hatZiffern(9) && z[1] != 0 && z.erfuelltMod11Und10();
}

bool estland(Ziffern z) {
    return z.hatZiffern(9) && z.zahl(1, 2) == 10
           && ergaenzungAufZehn(z.summe({3, 7, 1, 3, 7, 1, 3, 7})) == z[9];
}

bool finnland(Ziffern z) {
    return z.hatZiffern(8) && (11 - z.summe({7, 9, 10, 5, 8, 4, 2}) % 11) % 11 == z[8];
}

bool griechenland(Ziffern z) {
    return z.hatZiffern(9) && z.summe({256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == z[9];
}

bool italien(Ziffern z) {
    if (!z.hatZiffern(11)) {
        return false;
    }
    const auto amt = z.zahl(8, 10);
    const bool amtBekannt = (amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999;
    return amtBekannt && ergaenzungAufZehn(z.luhnSumme(1, 10)) == z[11];
}

bool kroatien(Ziffern z) {
    return z.hatZiffern(11) && z.erfuelltMod11Und10();
}

bool litauen(Ziffern z) {
    const std::size_t n = z.laenge();
    if (!(z.hatZiffern(9) || z.hatZiffern(12)) || z[n - 1] != 1) {
        return false;
    }
    const auto rest = [&](int gewicht) {
        int summe = 0;
        for (std::size_t stelle = 1; stelle < n; ++stelle) {
            summe += gewicht * z[stelle];
            gewicht = gewicht % 9 + 1;
        }
        return summe % 11;
    };
    // Lenient: the second sum counts whenever the first does not match, not only after a remainder of 10.
    return rest(1) == z[n] || rest(3) % 10 == z[n];
}

bool luxemburg(Ziffern z) {
    return z.hatZiffern(8) && z.zahl(1, 6) % 89 == z.zahl(7, 8);
}

bool malta(Ziffern z) {
    return z.hatZiffern(8) && z.zahl(1, 6) > 100'000 && 37 - z.summe({3, 4, 6, 7, 8, 9}) % 37 == z.zahl(7, 8);
}

bool niederlande(Ziffern z) {
    return z.laenge() == 12 && z.sindZiffern(1, 9) && z.zeichen(10) == 'B' && z.sindZiffern(11, 12)
           && z.zahl(11, 12) != 0 && z.summe({9, 8, 7, 6, 5, 4, 3, 2}) % 11 == z[9];
}

bool polen(Ziffern z) {
    return z.hatZiffern(10) && z.summe({6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11 == z[10];
}

bool portugal(Ziffern z) {
    if (!z.hatZiffern(9)) {
        return false;
    }
    const int pruefwert = 11 - z.summe({9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return (pruefwert >= 10 ? 0 : pruefwert) == z[9];
}

bool rumaenien(Ziffern z) {
    const std::size_t n = z.laenge();
    if (n < 5 || n > 10 || !z.sindZiffern(1, n)) {
        return false;
    }
    std::array<char, 10> text{};
    text.fill('0');
    z.text(1, n).copy(text.data() + (text.size() - n), n);
    const Ziffern aufgefuellt({text.data(), text.size()});
    return 10 * aufgefuellt.summe({7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10 == z[n];
}

bool schweden(Ziffern z) {
    return z.hatZiffern(12) && ergaenzungAufZehn(z.luhnSumme(1, 9)) == z[10] && z.zahl(11, 12) >= 1
           && z.zahl(11, 12) <= 94;
}

bool slowakei(Ziffern z) {
    constexpr std::string_view DRITTE_ZIFFERN = "234789";
    return z.hatZiffern(10) && z[1] != 0 && DRITTE_ZIFFERN.find(z.zeichen(3)) != std::string_view::npos
           && z.zahl(1, 10) % 11 == 0;
}

bool slowenien(Ziffern z) {
    if (!z.hatZiffern(8) || z[1] == 0) {
        return false;
    }
    const int rest = z.summe({8, 7, 6, 5, 4, 3, 2}) % 11;
    return rest != 0 && (11 - rest) % 10 == z[8];
}

bool ungarn(Ziffern z) {
    return z.hatZiffern(8) && ergaenzungAufZehn(z.summe({9, 7, 3, 1, 9, 7, 3})) == z[8];
}

bool zypern(Ziffern z) {
    if (z.laenge() != 9 || !z.sindZiffern(1, 8) || z.zahl(1, 2) == 12) {
        return false;
    }
    constexpr int WERT_AN_UNGERADER_STELLE[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    int summe = 0;
    for (std::size_t stelle = 1; stelle < 8; stelle += 2) {
        summe += WERT_AN_UNGERADER_STELLE[z[stelle]] + z[stelle + 1];
    }
    return z.zeichen(9) == 'A' + summe % 26;
}

}  // namespace vaduravozu_22_0::laenderregeln
