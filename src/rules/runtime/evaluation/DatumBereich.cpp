/*
 * Compares day ranges and measures the distance between two dates. Years are derived from months,
 * and months from the calendar days of the ordered dates, with the sign put back afterwards. Days
 * are a plain difference of day numbers.
 */
#include "rules/runtime/evaluation/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

#include "rules/types/date/Kalender.h"

namespace vaduravozu_22_0 {

namespace {

constexpr int MONATE_IM_JAHR = 12;

int volleMonate(const Kalendertag& von, const Kalendertag& bis) {
    const int letzterTag = tageImMonat(bis.monat, bis.jahr);
    const bool abMonatsende = von.tag == tageImMonat(von.monat, von.jahr);
    // From 31 January to 28 February 2015 the month is full on the 28th, giving 1. From 28
    // February to 30 March it is full only on the 31st, giving 0.
    const int vollAm = abMonatsende ? letzterTag : std::min(von.tag, letzterTag);
    const int monate = (bis.jahr - von.jahr) * MONATE_IM_JAHR + bis.monat - von.monat;
    return bis.tag < vollAm ? monate - 1 : monate;
}

}  // namespace

DatumBereich::DatumBereich(Tageszahl anfang, Tageszahl ende) : anfang_(anfang), ende_(ende) {
    if (anfang == KEIN_DATUM || ende == KEIN_DATUM) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
    // An inverted range overlaps nothing, not even itself.
    return istGueltig() && other.istGueltig() && ende_ >= other.anfang_ && other.ende_ >= anfang_;
}

bool DatumBereich::ueberschneidetEinen(std::span<const DatumBereich> andere) const {
    return std::any_of(andere.begin(), andere.end(),
                       [this](const DatumBereich& other) { return ueberschneidet(other); });
}

int jahreZwischen(Tageszahl a, Tageszahl b) {
    // Integer division drops the remainder towards zero, so 13 months give 1 and -13 give -1.
    return monateZwischen(a, b) / MONATE_IM_JAHR;
}

int monateZwischen(Tageszahl a, Tageszahl b) {
    if (a == KEIN_DATUM || b == KEIN_DATUM) {
        return 0;
    }
    const int monate = volleMonate(zuKalendertag(std::min(a, b)), zuKalendertag(std::max(a, b)));
    return b < a ? -monate : monate;
}

int tageZwischen(Tageszahl a, Tageszahl b) {
    return a == KEIN_DATUM || b == KEIN_DATUM ? 0 : b - a;
}

}  // namespace vaduravozu_22_0
