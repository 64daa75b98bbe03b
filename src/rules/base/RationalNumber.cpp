/*
 * Does exact fraction arithmetic on 64-bit integers, with 128-bit intermediates so that products
 * and scaled values cannot overflow before they are judged. Addition, multiplication, rounding and
 * the reading of long texts end in setze, which stores the result, reduces it if it does not fit,
 * or marks the value invalid. The stored denominator stays positive throughout, which the
 * divisions here rely on. Formatting rounds a copy first and then writes out its digits.
 */
#include "rules/base/RationalNumber.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

__extension__ using Int128 = __int128;

constexpr std::int64_t MAXIMUM = std::numeric_limits<std::int64_t>::max();
// This is 18, since 10^18 fits into 64 signed bits and 10^19 does not.
constexpr int MAX_ZEHNERPOTENZ = std::numeric_limits<std::int64_t>::digits10;
/// A 128-bit number below this has room for one more digit.
constexpr Int128 LESEGRENZE = Int128{MAXIMUM} * MAXIMUM / 5;
constexpr std::string_view UNGUELTIGER_WERT = "Ungültiger Wert"_latin9;

Int128 betrag(Int128 zahl) {
    return zahl < 0 ? -zahl : zahl;
}

// Tests the denominator without its magnitude because callers pass a positive one. The smallest
// 64-bit number does not pass as a numerator, so a stored one can be negated.
bool passt(Int128 zaehler, Int128 nenner) {
    return betrag(zaehler) <= MAXIMUM && nenner <= MAXIMUM;
}

/// std::gcd refuses 128-bit numbers in standard C++.
Int128 euklid(Int128 a, Int128 b) {
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a;
}

void verlangeKommastellen(int kommastellen, std::string_view methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(
            concat("Fehlerhafter Aufruf: die Methode RationalNumber::", methode,
                   " darf nicht mit einem negativen Wert für 'kommastellen' aufgerufen werden."_latin9));
    }
}

/// Whether the magnitude goes up when `rest` / `nenner` of the last place is cut off.
bool rundetVonNullWeg(Rundungsart art, bool negativ, Int128 rest, std::int64_t nenner) {
    // With -125/100 and one decimal, runde cuts 1250/100 to 12 with rest 50. AUFRUNDEN keeps 12
    // and gives -1.2; ABRUNDEN and the commercial default go to 13 and give -1.3.
    switch (art) {
        case Rundungsart::AUFRUNDEN: return !negativ;
        case Rundungsart::ABRUNDEN: return negativ;
        default: return 2 * rest >= nenner;
    }
}

}  // namespace

std::int64_t RationalNumber::ggT(std::int64_t a, std::int64_t b) {
    // Callers must not divide by this 0. The getters test for a zero numerator first, and kuerzen
    // asks for a divisor above 1.
    if (a == 0 || b == 0) {
        return 0;
    }
    return static_cast<std::int64_t>(
        std::gcd(static_cast<std::uint64_t>(betrag(a)), static_cast<std::uint64_t>(betrag(b))));
}

std::int64_t RationalNumber::zehnHoch(int exponent) {
    if (exponent < 0 || exponent > MAX_ZEHNERPOTENZ) {
        throw std::out_of_range(concat("10^", exponent, " ist keine 64-Bit-Ganzzahl"));
    }
    std::int64_t potenz = 1;
    for (int i = 0; i < exponent; ++i) {
        potenz *= 10;
    }
    return potenz;
}

std::int64_t RationalNumber::getZaehler() const {
    return zaehler_ == 0 ? 0 : zaehler_ / ggT(zaehler_, nenner_);
}

std::int64_t RationalNumber::getNenner() const {
    return zaehler_ == 0 ? nenner_ : nenner_ / ggT(zaehler_, nenner_);
}

void RationalNumber::kuerzen() {
    if (const std::int64_t teiler = ggT(zaehler_, nenner_); teiler > 1) {
        zaehler_ /= teiler;
        nenner_ /= teiler;
    }
}

RationalNumber& RationalNumber::setze(Breit zaehler, Breit nenner) {
    // Reduces only under pressure: 150/100 stays as it is, while 10^19/10 becomes 10^18/1. If even
    // lowest terms do not fit, the old numbers stay and just the flag changes. An invalid mark set
    // earlier is not cleared here.
    if (!passt(zaehler, nenner)) {
        const Breit teiler = euklid(betrag(zaehler), nenner);
        zaehler /= teiler;
        nenner /= teiler;
    }
    if (passt(zaehler, nenner)) {
        zaehler_ = static_cast<std::int64_t>(zaehler);
        nenner_ = static_cast<std::int64_t>(nenner);
    } else {
        ungueltig_ = true;
    }
    return *this;
}

void RationalNumber::liesLangenText(std::string_view text) {
    Breit zaehler = 0;
    Breit nenner = 1;
    // The limit is tested before each digit, on numerator and denominator alike. Length alone does
    // not make a text invalid, as leading zeros and skipped bytes take no room.
    if (detail::liesDezimalzahl(text, zaehler, nenner, [](Breit zahl) { return zahl < LESEGRENZE; })) {
        setze(zaehler, nenner);
    } else {
        ungueltig_ = true;
    }
}

RationalNumber& RationalNumber::addiere(const RationalNumber& other) {
    // Has to come before the short cuts below, which would otherwise drop the invalid mark of an
    // operand whose numerator is 0.
    if (ungueltig_ || other.ungueltig_) {
        ungueltig_ = true;
        return *this;
    }
    // A sum starts at 0/1 and many fields are empty, so these two are worth a short cut.
    if (zaehler_ == 0 && other.zaehler_ != 0) {
        // Takes over the other denominator too: 0/1 plus 1250/100 becomes 1250/100, and further
        // cents then add on the integer path of operator+=.
        return *this = other;
    }
    if (zaehler_ != 0 && other.zaehler_ == 0) {
        return *this;
    }
    // Extends to the least common denominator. For 1/4 + 1/6 the divisor is 2 and the factor 3, so
    // the sum is 1 * 3 + 1 * 2 = 5 over 4 * 3 = 12.
    const std::int64_t teiler = ggT(nenner_, other.nenner_);
    const Breit faktor = other.nenner_ / teiler;
    const Breit summe = zaehler_ * faktor + Breit{other.zaehler_} * (nenner_ / teiler);
    // Nothing reduces a zero later, so its denominator has to come from lowest terms.
    return setze(summe, summe == 0 && zaehler_ != 0 ? getNenner() : nenner_ * faktor);
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) {
    if (ungueltig_ || other.ungueltig_) {
        ungueltig_ = true;
        return *this;
    }
    // A zero product also gets its denominator from lowest terms: 0/100 times 150/100 is stored as
    // 0/200.
    if (zaehler_ == 0 || other.zaehler_ == 0) {
        return setze(0, Breit{getNenner()} * other.getNenner());
    }
    return setze(Breit{zaehler_} * other.zaehler_, Breit{nenner_} * other.nenner_);
}

RationalNumber& RationalNumber::runde(int kommastellen, Rundungsart art) {
    verlangeKommastellen(kommastellen, "runde");
    // Capping the power keeps the scaled numerator within 128 bits. More than 18 decimals
    // therefore work only if nothing remains at 18: 1/4 passes, 1/3 becomes invalid.
    const std::int64_t potenz = zehnHoch(std::min(kommastellen, MAX_ZEHNERPOTENZ));
    const bool negativ = zaehler_ < 0;
    // Works on the magnitude, so the division cuts toward zero for both signs; the sign returns at
    // the end. 1234567/1000 at two decimals gives 123456 with rest 700, which rounds commercially
    // to 123457/100.
    const Breit skaliert = betrag(zaehler_) * potenz;
    Breit gerundet = skaliert / nenner_;
    if (const Breit rest = skaliert - gerundet * nenner_; rest != 0) {
        if (kommastellen > MAX_ZEHNERPOTENZ) {
            ungueltig_ = true;
            return *this;
        }
        gerundet += rundetVonNullWeg(art, negativ, rest, nenner_) ? 1 : 0;
    }
    return setze(negativ ? -gerundet : gerundet, potenz);
}

std::string RationalNumber::toString(int kommastellen, Rundungsart art) const {
    // Tested here as well as in runde, so that the message names the method that was called.
    verlangeKommastellen(kommastellen, "toString");
    RationalNumber gerundet = *this;
    gerundet.runde(kommastellen, art);
    return gerundet.ungueltig_ ? std::string(UNGUELTIGER_WERT) : gerundet.formatiere(kommastellen);
}

std::string RationalNumber::toString() const {
    if (ungueltig_) {
        return std::string(UNGUELTIGER_WERT);
    }
    const std::int64_t nenner = getNenner();
    return nenner == 1 ? concat(getZaehler()) : concat(getZaehler(), '/', nenner);
}

std::string RationalNumber::formatiere(int kommastellen) const {
    // The sign is written separately because an integer part of 0 would lose it, as in "-0,5".
    const std::int64_t ohneVorzeichen = zaehler_ < 0 ? -zaehler_ : zaehler_;
    std::string text = concat(zaehler_ < 0 ? "-" : "", ohneVorzeichen / nenner_, kommastellen > 0 ? "," : "");
    Breit rest = ohneVorzeichen % nenner_;
    for (int stelle = 0; stelle < kommastellen; ++stelle) {
        // Long division, one digit per turn: for 3/2 the rest 1 becomes 10, which yields 5 and
        // rest 0, and further places are filled with 0. The rest is 128 bits wide because ten
        // times a 64-bit rest may not fit.
        rest *= 10;
        text += static_cast<char>('0' + rest / nenner_);
        rest %= nenner_;
    }
    return text;
}

}  // namespace vaduravozu_22_0
