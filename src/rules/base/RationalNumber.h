#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "util/text/Ascii.h"

namespace vaduravozu_22_0 {

enum class Rundungsart {
    KAUFMAENNISCH = 0,  ///< half away from zero
    AUFRUNDEN = 1,      ///< toward plus infinity
    ABRUNDEN = 2,       ///< toward minus infinity
};

namespace detail {

/// Requires 0/1. Gives up, with false, once `hatPlatz` says that a number cannot take another digit.
template <typename Zahl, typename HatPlatz>
constexpr bool liesDezimalzahl(std::string_view text, Zahl& zaehler, Zahl& nenner, HatPlatz hatPlatz) {
    bool negativ = false;
    int nennerFaktor = 1;
    for (const char c : text) {
        if (tarvik::ascii::isDigit(c)) {
            if (!hatPlatz(zaehler) || !hatPlatz(nenner)) {
                return false;
            }
            zaehler = zaehler * 10 + (c - '0');
            nenner *= nennerFaktor;
        } else if (c == ',' || c == '.') {
            nennerFaktor = 10;
        } else if (c == '-') {
            negativ = true;
        }
    }
    zaehler = negativ ? -zaehler : zaehler;
    return true;
}

}  // namespace detail

/// The exact number of all rule arithmetic: a fraction of two 64-bit integers.
///
/// A value is invalid if it is marked so, has the denominator 0, does not fit even in lowest terms, or is
/// computed from an invalid one. No relation holds between an invalid and a valid value, not even `!=`.
///
/// Fractions are reduced only when someone looks or when they would not fit, so that amounts stay in
/// cents and add and compare as integers.
class RationalNumber {
public:
    constexpr RationalNumber() = default;
    template <std::signed_integral Integer>
    constexpr RationalNumber(Integer ganzzahl) : RationalNumber(ganzzahl, 1) {}
    /// Inlined everywhere: every number read comes through here, and a call would cost more than the test
    /// that a positive denominator passes.
    [[gnu::always_inline]] constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner) {
        if (nenner > 0 && zaehler != OHNE_BETRAG) [[likely]] {
            zaehler_ = zaehler;
            nenner_ = nenner;
        } else {
            setzeVorzeichen(zaehler, nenner);
        }
    }
    /// Reads the digits. The first '.' or ',' starts the decimals, a '-' anywhere makes the value negative,
    /// and every other byte is skipped; so a text without digits is 0. Digits beyond 128 bits make it
    /// invalid.
    constexpr explicit RationalNumber(std::string_view text) {
        if (text.size() > std::numeric_limits<std::int64_t>::digits10) {
            liesLangenText(text);
        } else {
            detail::liesDezimalzahl(text, zaehler_, nenner_, [](std::int64_t) { return true; });
        }
    }

    /// In lowest terms, with the value's sign.
    std::int64_t getZaehler() const;
    /// In lowest terms and positive. A zero keeps the denominator that it was made with.
    std::int64_t getNenner() const;
    constexpr bool istUngueltig() const { return ungueltig_; }
    constexpr void setUngueltig(bool ungueltig) { ungueltig_ = ungueltig; }
    /// Truncated toward zero.
    constexpr std::int64_t ganzzahl() const { return zaehler_ / nenner_; }

    /// Stores the fraction in lowest terms, which changes no answer.
    void kuerzen();
    constexpr void abs() { zaehler_ = zaehler_ < 0 ? -zaehler_ : zaehler_; }
    /// Throws std::runtime_error for negative `kommastellen`.
    RationalNumber& runde(int kommastellen, Rundungsart art);

    /// Rounded, as in "-1234,50", or "Ungültiger Wert". Throws std::runtime_error for negative
    /// `kommastellen`.
    std::string toString(int kommastellen, Rundungsart art) const;
    /// As a fraction, "7" or "-3/2", or "Ungültiger Wert".
    std::string toString() const;
    /// The decimal digits, cut off after `kommastellen` decimals.
    std::string formatiere(int kommastellen) const;

    /// Positive, but 0 if either argument is 0.
    static std::int64_t ggT(std::int64_t a, std::int64_t b);
    /// Throws std::out_of_range unless `exponent` is 0 to 18.
    static std::int64_t zehnHoch(int exponent);

    RationalNumber& operator+=(const RationalNumber& other) {
        std::int64_t summe = 0;
        if (nenner_ != other.nenner_ || ungueltig_ || other.ungueltig_
            || __builtin_add_overflow(zaehler_, other.zaehler_, &summe) || summe == OHNE_BETRAG
            || (summe == 0 && zaehler_ != 0)) {
            return addiere(other);
        }
        zaehler_ = summe;
        return *this;
    }
    RationalNumber& operator-=(RationalNumber other) {
        other.zaehler_ = -other.zaehler_;
        return *this += other;
    }
    RationalNumber& operator*=(const RationalNumber& other);

    friend RationalNumber operator+(RationalNumber a, const RationalNumber& b) { return a += b; }
    friend RationalNumber operator-(RationalNumber a, const RationalNumber& b) { return a -= b; }
    friend RationalNumber operator*(RationalNumber a, const RationalNumber& b) { return a *= b; }

    /// Two invalid values compare by their numbers.
    friend constexpr std::partial_ordering operator<=>(const RationalNumber& a, const RationalNumber& b) {
        if (a.ungueltig_ != b.ungueltig_) {
            return std::partial_ordering::unordered;
        }
        return Breit{a.zaehler_} * b.nenner_ <=> Breit{b.zaehler_} * a.nenner_;
    }
    friend constexpr bool operator==(const RationalNumber& a, const RationalNumber& b) {
        return std::is_eq(a <=> b);
    }
    friend constexpr bool operator!=(const RationalNumber& a, const RationalNumber& b) {
        return a < b || b < a;
    }

private:
    __extension__ using Breit = __int128;

    /// The one number whose magnitude does not fit. It is never stored, so negating is always safe.
    static constexpr std::int64_t OHNE_BETRAG = std::numeric_limits<std::int64_t>::min();

    /// The rest of the constructor from two integers: a denominator of 0 or below, or an unfit numerator.
    constexpr void setzeVorzeichen(std::int64_t zaehler, std::int64_t nenner) {
        if (nenner == 0 || nenner == OHNE_BETRAG || zaehler == OHNE_BETRAG) {
            ungueltig_ = true;
        } else {
            zaehler_ = -zaehler;
            nenner_ = -nenner;
        }
    }
    void liesLangenText(std::string_view text);
    RationalNumber& addiere(const RationalNumber& other);
    /// Takes a fraction with a positive denominator, or becomes invalid if it cannot be made to fit.
    RationalNumber& setze(Breit zaehler, Breit nenner);

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool ungueltig_ = false;
};

constexpr RationalNumber abs(RationalNumber zahl) {
    zahl.abs();
    return zahl;
}

/// A constant of at most 18 characters, such as `"0.07"_dezimal`.
constexpr RationalNumber operator""_dezimal(const char* text, std::size_t laenge) {
    return RationalNumber(std::string_view(text, laenge));
}

}  // namespace vaduravozu_22_0
