#pragma once

#include "rules/runtime/evaluation/RegelKontext.h"

namespace tarvik_77_2014::katalog {

namespace rules = vaduravozu_22_0;
using rules::operator""_dezimal;

/// An exact number that a rule has read or computed. The right operand may also be a constant.
///
/// Comparisons go through the run's context: one is false if anything read since the one before was not
/// evaluable. So `!(a < b)` is not `a >= b`, and a number is read anew for each comparison.
class Zahl {
public:
    Zahl(rules::RegelKontext& kontext, const rules::RationalNumber& wert) : kontext_(&kontext), wert_(wert) {}

    Zahl operator+(const auto& b) const { return mit(wert_ + wertVon(b)); }
    Zahl operator-(const auto& b) const { return mit(wert_ - wertVon(b)); }
    Zahl operator*(const auto& b) const { return mit(wert_ * wertVon(b)); }

    bool operator==(const auto& b) const { return vergleiche(Operator::GLEICH, wertVon(b)); }
    bool operator!=(const auto& b) const { return vergleiche(Operator::UNGLEICH, wertVon(b)); }
    bool operator<(const auto& b) const { return vergleiche(Operator::KLEINER, wertVon(b)); }
    bool operator>(const auto& b) const { return vergleiche(Operator::GROESSER, wertVon(b)); }
    bool operator>=(const auto& b) const { return vergleiche(Operator::GROESSER_GLEICH, wertVon(b)); }

    friend Zahl mindestensNull(const Zahl& a) { return a.mit(rules::RegelKontext::maximum({0, a.wert_})); }
    friend Zahl minimum(const Zahl& a, const Zahl& b) {
        return a.mit(rules::RegelKontext::minimum({a.wert_, b.wert_}));
    }
    /// Toward minus infinity.
    friend Zahl aufCentAbgerundet(const Zahl& a) { return a.mit(rules::RegelKontext::abrunden(a.wert_, 2)); }

private:
    using Operator = rules::Vergleichsoperator;

    static rules::RationalNumber wertVon(const Zahl& zahl) { return zahl.wert_; }
    static rules::RationalNumber wertVon(const rules::RationalNumber& konstante) { return konstante; }

    Zahl mit(const rules::RationalNumber& wert) const { return {*kontext_, wert}; }
    bool vergleiche(Operator op, const rules::RationalNumber& b) const {
        return gilt(kontext_->vergleiche(op, wert_, b));
    }

    rules::RegelKontext* kontext_;
    rules::RationalNumber wert_;
};

}  // namespace tarvik_77_2014::katalog
