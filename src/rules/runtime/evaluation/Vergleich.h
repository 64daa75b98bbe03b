#pragma once

#include <string_view>

#include "rules/base/RationalNumber.h"
#include "rules/base/Uhr.h"

namespace vaduravozu_22_0 {

enum class Vergleichsoperator {
    GROESSER = 0,
    UNGLEICH = 1,
    KLEINER = 2,
    GLEICH = 3,
    GROESSER_GLEICH = 4,
    KLEINER_GLEICH = 5,
    TOLERANZ_10 = 8,  ///< the numbers differ by more than 10
    TOLERANZ_5 = 9,
    TOLERANZ_2 = 10,
    TOLERANZ_1 = 11,
    MUSTER = 12,
};

/// All three are false where an operand is invalid, no date or empty. Otherwise they throw
/// std::runtime_error for an operator that does not fit the operands; texts know only GLEICH and UNGLEICH.
bool pruefeVergleich(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b);
bool pruefeVergleich(std::string_view regelPfad, Vergleichsoperator op, Tageszahl a, Tageszahl b);
bool pruefeVergleich(Vergleichsoperator op, std::string_view a, std::string_view b);

}  // namespace vaduravozu_22_0
