/*
 * Decides a single comparison of two numbers, dates or texts. An empty optional from pruefeOrdnung
 * or toleranz means that the operator belongs to another group, not that the comparison failed, so
 * the overloads can try one group after the other and throw when none fits. Texts settle equality
 * themselves and use both helpers only to choose the error message. Nothing is kept between calls.
 */
#include "rules/runtime/evaluation/Vergleich.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::string_view FEHLERHAFTER_CODE = "Fehlerhafte Codeerzeugung: ";

std::string unbekannterOperator(Vergleichsoperator op) {
    return concat(FEHLERHAFTER_CODE, "Unbekannter Vergleichsoperator <", static_cast<int>(op), ">");
}

/// Nothing for an operator that is no relation of order.
template <typename T>
std::optional<bool> pruefeOrdnung(Vergleichsoperator op, const T& a, const T& b) {
    switch (op) {
        case Vergleichsoperator::GROESSER: return a > b;
        case Vergleichsoperator::UNGLEICH: return a != b;
        case Vergleichsoperator::KLEINER: return a < b;
        case Vergleichsoperator::GLEICH: return a == b;
        case Vergleichsoperator::GROESSER_GLEICH: return a >= b;
        case Vergleichsoperator::KLEINER_GLEICH: return a <= b;
        default: return std::nullopt;
    }
}

std::optional<int> toleranz(Vergleichsoperator op) {
    switch (op) {
        case Vergleichsoperator::TOLERANZ_10: return 10;
        case Vergleichsoperator::TOLERANZ_5: return 5;
        case Vergleichsoperator::TOLERANZ_2: return 2;
        case Vergleichsoperator::TOLERANZ_1: return 1;
        default: return std::nullopt;
    }
}

}  // namespace

bool pruefeVergleich(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b) {
    // Comes before any look at the operator, so an unknown operator does not throw while an
    // operand is invalid.
    if (a.istUngueltig() || b.istUngueltig()) {
        return false;
    }
    // Asks whether there is an answer, not what it is: for 3 > 5 the optional holds false, which
    // is returned here.
    if (const std::optional<bool> ergebnis = pruefeOrdnung(op, a, b)) {
        return *ergebnis;
    }
    if (const std::optional<int> erlaubt = toleranz(op)) {
        // True means that the tolerance is exceeded. With TOLERANZ_2, 7 and 5 give false, 8 and 5
        // give true.
        return abs(a - b) > RationalNumber(*erlaubt);
    }
    throw std::runtime_error(unbekannterOperator(op));
}

bool pruefeVergleich(std::string_view regelPfad, Vergleichsoperator op, Tageszahl a, Tageszahl b) {
    if (a == KEIN_DATUM || b == KEIN_DATUM) {
        return false;
    }
    // Dates have no tolerance step, so those operators end in the exception below, as MUSTER does.
    if (const auto ergebnis =
            pruefeOrdnung(op, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b))) {
        return *ergebnis;
    }
    throw std::runtime_error(
        concat("Fehler in Regel <", regelPfad, ">: ", FEHLERHAFTER_CODE, unbekannterOperator(op), '\n'));
}

bool pruefeVergleich(Vergleichsoperator op, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    if (op == Vergleichsoperator::GLEICH || op == Vergleichsoperator::UNGLEICH) {
        // For UNGLEICH with "A" and "B" both sides are false, which gives true.
        return (a == b) == (op == Vergleichsoperator::GLEICH);
    }
    // The comparison's outcome is ignored; has_value only picks out the four remaining relations.
    if (pruefeOrdnung(op, a, b).has_value()) {
        throw std::runtime_error(concat(
            FEHLERHAFTER_CODE, "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."));
    }
    if (toleranz(op).has_value()) {
        throw std::runtime_error(
            concat(FEHLERHAFTER_CODE, "Aufruf eines ToleranzVergleichs mit Stringparametern"));
    }
    throw std::runtime_error(concat(unbekannterOperator(op), '\n'));
}

}  // namespace vaduravozu_22_0
