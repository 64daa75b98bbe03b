/*
 * Checks BIC and IBAN values and answers with an error id, or with the id for no error. Both
 * checks go from general to specific and stop at the first failure: characters and length, then
 * the country, then for an IBAN the country's own layout and finally the remainder by 97. The
 * order matters, because later steps cut the text at fixed positions and rely on the characters
 * already being letters or digits.
 */
#include <algorithm>
#include <iterator>

#include "rules/base/Texte.h"
#include "rules/types/verifiers/Verifier.h"
#include "rules/types/verifiers/Zeichenklassen.h"

namespace vaduravozu_22_0 {

namespace {

// Must stay sorted, as pruefeBIC searches it by bisection. It also holds codes such as GP and RE,
// which have no row in the IBAN table.
constexpr std::string_view BIC_LAENDER[] = {"AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                            "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS",
                                            "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO",
                                            "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "YT"};

/// Country code and check digits.
constexpr std::size_t LAENGE_IBAN_KOPF = 4;
constexpr std::size_t MAX_LAENGE_IBAN = 34;

/// What follows the check digits in a country's IBAN: runs of characters, in the order of the members.
struct IbanAufbau {
    std::string_view land;
    std::size_t buchstaben = 0;  ///< capitals
    std::size_t ziffern = 0;
    std::size_t beliebige = 0;  ///< letters or digits
    std::size_t endziffern = 0;
    std::size_t optionaleZiffern = 0;
};

// Lengths leave out the four leading characters: DE has 18 digits here and 22 characters in all.
// The rows are searched one by one, so their order is free.
constexpr IbanAufbau IBAN_LAENDER[] = {
    {.land = "AT", .ziffern = 16},
    {.land = "BE", .ziffern = 12},
    {.land = "BG", .buchstaben = 4, .ziffern = 6, .beliebige = 8},
    {.land = "CH", .ziffern = 5, .beliebige = 12},
    {.land = "CY", .ziffern = 8, .beliebige = 16},
    {.land = "CZ", .ziffern = 20},
    {.land = "DE", .ziffern = 18},
    {.land = "DK", .ziffern = 14},
    {.land = "EE", .ziffern = 16},
    {.land = "ES", .ziffern = 20},
    {.land = "FI", .ziffern = 14},
    {.land = "FR", .ziffern = 10, .beliebige = 11, .endziffern = 2},
    {.land = "GB", .buchstaben = 4, .ziffern = 14},
    {.land = "GI", .buchstaben = 4, .beliebige = 15},
    {.land = "GR", .ziffern = 7, .beliebige = 16},
    {.land = "HR", .ziffern = 17},
    {.land = "HU", .ziffern = 24},
    {.land = "IE", .buchstaben = 4, .ziffern = 14},
    {.land = "IS", .ziffern = 22},
    {.land = "IT", .buchstaben = 1, .ziffern = 10, .beliebige = 12},
    {.land = "LI", .ziffern = 5, .beliebige = 12},
    {.land = "LT", .ziffern = 16},
    {.land = "LU", .ziffern = 3, .beliebige = 13},
    {.land = "LV", .buchstaben = 4, .beliebige = 13},
    {.land = "MC", .ziffern = 10, .beliebige = 11, .endziffern = 2},
    {.land = "MT", .buchstaben = 4, .ziffern = 5, .beliebige = 18},
    {.land = "NL", .buchstaben = 4, .ziffern = 10},
    {.land = "NO", .ziffern = 11},
    {.land = "PL", .ziffern = 8, .optionaleZiffern = 16},
    {.land = "PT", .ziffern = 21},
    {.land = "RO", .buchstaben = 4, .beliebige = 16},
    {.land = "SE", .ziffern = 20},
    {.land = "SI", .ziffern = 15},
    {.land = "SK", .ziffern = 20},
};

/// Requires `konto` to consist of letters and digits.
bool hatAufbau(std::string_view konto, const IbanAufbau& aufbau) {
    // The length is tested first, since substr throws beyond the end. For FR, 10 digits and 11
    // free characters put the closing digits at offset 21 and the length at 23; for PL any length
    // from 8 to 24 passes. The free run is not tested here, as the caller has done that.
    const std::size_t ende = aufbau.buchstaben + aufbau.ziffern + aufbau.beliebige;
    const std::size_t minLaenge = ende + aufbau.endziffern;
    return konto.size() >= minLaenge && konto.size() <= minLaenge + aufbau.optionaleZiffern
           && bestehtAus(konto.substr(0, aufbau.buchstaben), ascii::isUpper)
           && ascii::allDigits(konto.substr(aufbau.buchstaben, aufbau.ziffern))
           && ascii::allDigits(konto.substr(ende));
}

/// Continues ISO/IEC 7064 MOD 97-10 from `rest`; the letters stand for 10 to 35.
int restMod97(int rest, std::string_view text) {
    for (const char c : text) {
        // A letter adds two decimal places: from remainder 3, A gives 310 % 97 = 19. Reducing at
        // each character keeps the value small however long the text is.
        rest = (ascii::isDigit(c) ? 10 * rest + (c - '0') : 100 * rest + (ascii::toUpper(c) - 'A' + 10)) % 97;
    }
    return rest;
}

}  // namespace

int pruefeBIC(std::string_view wert) {
    if ((wert.size() != 8 && wert.size() != 11) || !bestehtAus(wert.substr(0, 6), ascii::isLetter)
        || !bestehtAus(wert, istAlphanumerisch)) {
        return ids::BIC_AUFBAU;
    }
    const bool landBekannt =
        std::binary_search(std::begin(BIC_LAENDER), std::end(BIC_LAENDER), wert.substr(4, 2));
    return landBekannt ? ids::KEIN_FEHLER : ids::BIC_LAND;
}

int pruefeIBAN(std::string_view wert) {
    const std::string_view land = wert.substr(0, 2);
    // The length test must come first: substr(2, 2) would throw on a text shorter than two
    // characters.
    if (wert.size() <= LAENGE_IBAN_KOPF || wert.size() > MAX_LAENGE_IBAN || !bestehtAus(land, ascii::isLetter)
        || !ascii::allDigits(wert.substr(2, 2)) || !bestehtAus(wert, istAlphanumerisch)) {
        return ids::IBAN_AUFBAU;
    }
    const auto* aufbau = std::find_if(std::begin(IBAN_LAENDER), std::end(IBAN_LAENDER),
                                      [&](const IbanAufbau& zeile) { return zeile.land == land; });
    if (aufbau == std::end(IBAN_LAENDER)) {
        return ids::IBAN_LAND;
    }
    const std::string_view konto = wert.substr(LAENGE_IBAN_KOPF);
    if (!hatAufbau(konto, *aufbau)) {
        return ids::IBAN_LANDESAUFBAU;
    }
    // The first four characters are counted last, as the standard moves them to the end; a correct
    // number leaves 1.
    return restMod97(restMod97(0, konto), wert.substr(0, LAENGE_IBAN_KOPF)) == 1 ? ids::KEIN_FEHLER
                                                                                 : ids::IBAN_PRUEFZIFFER;
}

}  // namespace vaduravozu_22_0
