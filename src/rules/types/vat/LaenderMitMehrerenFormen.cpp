/*
 * Checks the national part of VAT numbers for countries that use several forms or alternative
 * rules. The functions at the end test length and character classes first, then pass the text to
 * helpers that recompute the check character of one form. Helpers such as the Bulgarian ones read
 * fixed positions, counted from 1, without testing them again, so the shape test must stay ahead
 * of the arithmetic. The Czech rule also depends on the current year.
 */
#include <string_view>

#include "rules/base/Texte.h"
#include "rules/types/date/Kalender.h"
#include "rules/types/vat/Laenderregeln.h"

namespace vaduravozu_22_0::laenderregeln {

namespace {

constexpr bool zwischen(std::int64_t wert, std::int64_t von, std::int64_t bis) {
    return wert >= von && wert <= bis;
}

constexpr bool einesVon(char zeichen, std::string_view auswahl) {
    return auswahl.find(zeichen) != std::string_view::npos;
}

/// Whether digits 1 and 2 as the year, `monat`, and digits 5 and 6 as the day make a date.
bool istGeburtsdatum(Ziffern z, std::int64_t monat) {
    // The range test lets callers pass results such as 0, 15 or -37, and it keeps both month
    // digits single before they are joined.
    return zwischen(monat, 1, 12)
           && istDatumGueltig(concat(z.text(1, 2), monat / 10, monat % 10, z.text(5, 6)), "yyMMdd");
}

bool bulgarischeFirma(Ziffern z) {
    const int rest = z.summe({1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    // A remainder of 10 does not fit one digit, so a second set of weights is tried; if that gives
    // 10 as well, the check digit is 0.
    return (rest == 10 ? z.summe({3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10 : rest) == z[9];
}

bool bulgarischePerson(Ziffern z) {
    // The month carries the century: it is raised by 20 or by 40.
    const auto monat = z.zahl(3, 4);
    // Month 41 becomes 41 % 20 = 1, January. The limit of 60 is needed because 61 would also come
    // down to 1.
    return monat < 60 && istGeburtsdatum(z, monat % 20)
           && z.summe({2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 == z[10];
}

bool bulgarischerAuslaender(Ziffern z) {
    return z.summe({21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == z[10];
}

bool bulgarischeSonstige(Ziffern z) {
    return (11 - z.summe({4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11) % 11 == z[10];
}

/// Czech birth numbers issued up to this year of the 20th century have nine digits.
constexpr int LETZTES_JAHR_OHNE_PRUEFZIFFER = 53;

bool tschechischesGeburtsdatum(Ziffern z) {
    // A woman's month is raised by 50.
    const auto monat = z.zahl(3, 4);
    // 51 to 62 become 1 to 12, while 13 to 50 fall to 0 or below and fail the range test.
    return istGeburtsdatum(z, monat > 12 ? monat - 50 : monat);
}

bool tschechischeSondernummer(Ziffern z) {
    // Runs from 1 to 11. A remainder of 3 gives 8 and check digit 1; remainders 0 and 10 both end
    // at 8.
    const int pruefwert = 11 - z.summe({8, 7, 6, 5, 4, 3, 2}, 2) % 11;
    return z[1] == 6 && 9 - pruefwert % 10 == z[9];
}

bool spanischePerson(Ziffern z) {
    constexpr std::string_view PRUEFBUCHSTABEN = "TRWAGMYFPDXBNJZSQVHLCKE";
    const char art = z.zeichen(1);
    // A leading letter counts as a digit: Y as 1, Z as 2, others as 0. Y1234567 becomes 11234567,
    // whose remainder 10 by 23 selects 'X'.
    const int ersteZiffer = ascii::isDigit(art) ? z[1] : art == 'Y' ? 1 : art == 'Z' ? 2 : 0;
    return PRUEFBUCHSTABEN[(ersteZiffer * 10'000'000 + z.zahl(2, 8)) % 23] == z.zeichen(9);
}

/// Requires at least one of the two key characters to be no digit.
bool franzoesischerBuchstabenschluessel(Ziffern z) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    if (!einesVon(z.zeichen(1), ALPHABET) || !einesVon(z.zeichen(2), ALPHABET)) {
        return false;
    }
    const auto erstes = static_cast<int>(ALPHABET.find(z.zeichen(1)));
    const auto zweites = static_cast<int>(ALPHABET.find(z.zeichen(2)));
    // Numbers the keys without a gap: 0A is 0, 9Z is 239 and A0 is 240.
    const int schluessel = erstes < 10 ? 24 * erstes + zweites - 10 : 34 * erstes + zweites - 100;
    return schluessel % 11 == (z.zahl(3, 11) + schluessel / 11 + 1) % 11;
}

/// Government departments and health authorities.
bool britischeBehoerde(Ziffern z) {
    return z.sindZiffern(3, 5) && z.text(1, 2) == (z.zahl(3, 5) < 500 ? "GD" : "HA");
}

bool britischeFirma(Ziffern z) {
    // The last weights 10 and 1 add the two-digit check number itself. If the first seven digits
    // give 207, 84 completes 291 = 3 * 97; under the second method below 29 does, with 55 added.
    const int summe = z.summe({8, 7, 6, 5, 4, 3, 2, 10, 1});
    const auto stamm = z.zahl(1, 7);
    if (summe % 97 == 0) {
        return !zwischen(stamm, 100'000, 999'999) && !zwischen(stamm, 9'490'001, 9'700'000)
               && !zwischen(stamm, 9'990'001, 9'999'999);
    }
    return (summe + 55) % 97 == 0 && !zwischen(stamm, 1, 1'000'000);
}

/// The Irish letters stand for 0 to 22.
constexpr std::string_view IRISCHE_BUCHSTABEN = "WABCDEFGHIJKLMNOPQRSTUV";

/// The weighted sum of an Irish number, or -1 where it has none of the three forms.
int irischeSumme(Ziffern z) {
    if (z.laenge() == 8 && z.sindZiffern(1, 1) && ascii::isUpper(z.zeichen(2)) && z.sindZiffern(3, 7)) {
        // The old form counts as "0", digits 3 to 7, digit 1.
        return z.summe({7, 6, 5, 4, 3}, 3) + 2 * z[1];
    }
    const bool mitZusatz = z.laenge() == 9 && einesVon(z.zeichen(9), IRISCHE_BUCHSTABEN);
    if ((z.laenge() != 8 && !mitZusatz) || !z.sindZiffern(1, 7)) {
        return -1;
    }
    const int zusatz = mitZusatz ? static_cast<int>(IRISCHE_BUCHSTABEN.find(z.zeichen(9))) : 0;
    return z.summe({8, 7, 6, 5, 4, 3, 2}) + 9 * zusatz;
}

}  // namespace

bool britannien(Ziffern z) {
    if (z.laenge() == 5) {
        return britischeBehoerde(z);
    }
    const bool aufbau = z.hatZiffern(9) || (z.hatZiffern(12) && z.zahl(10, 12) != 0);
    // Nine zeros would give the sum 0 and pass the check, so they are refused here.
    return aufbau && z.zahl(1, 9) != 0 && britischeFirma(z);
}

bool bulgarien(Ziffern z) {
    if (z.hatZiffern(9)) {
        return bulgarischeFirma(z);
    }
    return z.hatZiffern(10) && (bulgarischePerson(z) || bulgarischerAuslaender(z) || bulgarischeSonstige(z));
}

bool frankreich(Ziffern z) {
    if (z.laenge() != 11 || !z.sindZiffern(3, 11)) {
        return false;
    }
    return z.sindZiffern(1, 2) ? z.zahl(1, 2) == (100 * z.zahl(3, 11) + 12) % 97
                               : franzoesischerBuchstabenschluessel(z);
}

bool irland(Ziffern z) {
    const int summe = irischeSumme(z);
    return summe >= 0 && IRISCHE_BUCHSTABEN[summe % 23] == z.zeichen(8);
}

// The check digit is 14 minus the remainder, wrapped at 11: 3 gives 0, and 4 gives 10, which no
// digit matches, leaving only the date.
bool lettland(Ziffern z) {
    if (!z.hatZiffern(11)) {
        return false;
    }
    // Lenient: a number that begins with a date needs no check digit.
    return (14 - z.summe({9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11) % 11 == z[11]
           || istDatumGueltig(z.text(1, 6), "ddMMyy");
}

bool spanien(Ziffern z) {
    if (z.laenge() != 9 || !z.sindZiffern(2, 8)) {
        return false;
    }
    const char art = z.zeichen(1);
    if (z.sindZiffern(9, 9)) {
        return einesVon(art, "ABCDEFGHJUV") && ergaenzungAufZehn(z.luhnSumme(2, 8)) == z[9];
    }
    if (einesVon(art, "ABCDEFGHNPQRSW")) {
        return z.zeichen(9) == 'J' - z.luhnSumme(2, 8) % 10;
    }
    return einesVon(art, "KLMXYZ0123456789") && spanischePerson(z);
}

bool tschechien(Ziffern z) {
    if (z.hatZiffern(8)) {
        return z[1] != 9 && (11 - z.summe({8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == z[8];
    }
    if (z.hatZiffern(9)) {
        return (z.zahl(1, 2) <= LETZTES_JAHR_OHNE_PRUEFZIFFER && tschechischesGeburtsdatum(z))
               || tschechischeSondernummer(z);
    }
    if (!z.hatZiffern(10)) {
        return false;
    }
    // In 2014 this refuses the years 15 to 53: ten-digit numbers start after 53, so such a birth
    // could only lie ahead.
    const bool inDerZukunft =
        zwischen(z.zahl(1, 2), aktuellesJahr() % 100 + 1, LETZTES_JAHR_OHNE_PRUEFZIFFER);
    return z.zahl(1, 10) % 11 == 0 && !inDerZukunft && tschechischesGeburtsdatum(z);
}

}  // namespace vaduravozu_22_0::laenderregeln
