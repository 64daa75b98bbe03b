/*
 * Checks three kinds of eleven-character numbers and returns an error id for the first rule that
 * fails. Length comes first, then the character classes, then the rules of the single kind, and
 * the check digit last. The arithmetic relies on this order, since it takes the characters it
 * reads for digits.
 */
#include <algorithm>
#include <iterator>

#include "rules/types/verifiers/Verifier.h"
#include "rules/types/verifiers/Ziffern.h"

namespace vaduravozu_22_0 {

namespace {

/// Of all three kinds of number.
constexpr std::size_t LAENGE = 11;

/// The numeric codes of ISO 3166-1 and the withdrawn 530 (Netherlands Antilles), sorted.
constexpr int LAENDERNUMMERN[] = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,
    70,  72,  74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148,
    152, 156, 158, 162, 166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218,
    222, 226, 231, 232, 233, 234, 238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276,
    288, 292, 296, 300, 304, 308, 312, 316, 320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364,
    368, 372, 376, 380, 384, 388, 392, 398, 400, 404, 408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438,
    440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480, 484, 492, 496, 498, 499, 500, 504, 508, 512,
    516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562, 566, 570, 574, 578, 580, 581, 583,
    584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638, 642, 643, 646, 652, 654,
    659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706, 710, 716, 724,
    728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796, 798,
    800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894};

// Counts pairs of equal digits: a digit seen twice adds 1, one seen three times adds 0 + 1 + 2 =
// 3. The text must hold digits only, because each one is an array index.
int gleicheZiffernpaare(std::string_view ziffern) {
    int vorkommen[10] = {};
    int paare = 0;
    for (const char ziffer : ziffern) {
        paare += vorkommen[ziffer - '0']++;
    }
    return paare;
}

}  // namespace

int pruefeIdNr(std::string_view wert) {
    const Ziffern z(wert);
    if (z.laenge() != LAENGE) {
        return ids::IDNR_LAENGE;
    }
    if (!z.hatZiffern(LAENGE)) {
        return ids::IDNR_AUFBAU;
    }
    // Exactly one pair means that one digit occurs twice and no other repeats: 1123456789 passes,
    // 1112345678 with 3 pairs does not.
    if (gleicheZiffernpaare(z.text(1, 10)) != 1) {
        return ids::IDNR_ZIFFERNVERTEILUNG;
    }
    return z.erfuelltMod11Und10() ? ids::KEIN_FEHLER : ids::IDNR_PRUEFZIFFER;
}

int pruefeVerfahrenskennung(std::string_view wert) {
    const Ziffern z(wert);
    if (z.laenge() != LAENGE) {
        return ids::VERFAHRENSKENNUNG_LAENGE;
    }
    // z[1] is read only after the digit test. Unlike in pruefeIdNr, a leading 0 is refused here.
    if (!z.hatZiffern(LAENGE) || z[1] == 0) {
        return ids::VERFAHRENSKENNUNG_AUFBAU;
    }
    return z.erfuelltMod11Und10() ? ids::KEIN_FEHLER : ids::VERFAHRENSKENNUNG_PRUEFZIFFER;
}

int pruefeRegistrierungsnummer(std::string_view wert) {
    const Ziffern z(wert);
    if (z.laenge() != LAENGE) {
        return ids::REGISTRIERUNGSNUMMER_LAENGE;
    }
    if (!wert.starts_with("EU") || !z.sindZiffern(3, LAENGE)) {
        return ids::REGISTRIERUNGSNUMMER_AUFBAU;
    }
    if (!std::binary_search(std::begin(LAENDERNUMMERN), std::end(LAENDERNUMMERN), z.zahl(3, 5))) {
        return ids::REGISTRIERUNGSNUMMER_LAND;
    }
    // Weights positions 3 to 10. For 27600001 the sum is 16 + 49 + 36 + 1 = 102, remainder 3, so
    // the number ends in 3; a remainder of 10 is written as 1.
    const int rest = z.summe({8, 7, 6, 5, 4, 3, 2, 1}, 3) % 11;
    return (rest == 10 ? 1 : rest) == z[LAENGE] ? ids::KEIN_FEHLER : ids::REGISTRIERUNGSNUMMER_PRUEFZIFFER;
}

}  // namespace vaduravozu_22_0
