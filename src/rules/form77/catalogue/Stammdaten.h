#pragma once

#include "rules/form77/catalogue/Feld.h"
#include "rules/runtime/evaluation/Mengen.h"
#include "util/text/ProcessWide.h"

/// The fields and codes that several rule groups test.
namespace tarvik_77_2014::katalog {

inline constexpr Feld RECHTSFORM = "6000602";
inline constexpr Feld EINKUNFTSART = "6000603";

/// Partnerships and the foreign forms "90" and "92" are in neither of the two sets of legal forms.
inline const vaduravozu_22_0::Textmenge& natuerlichePersonen() {
    static const tarvik::util::ProcessWide<vaduravozu_22_0::Textmenge> CODES{"11", "12", "13", "14",
                                                                             "15", "16", "19"};
    return *CODES;
}

inline const vaduravozu_22_0::Textmenge& koerperschaften() {
    static const tarvik::util::ProcessWide<vaduravozu_22_0::Textmenge> CODES{
        "31", "32", "35", "36", "37", "39", "41", "42", "43", "44", "45", "49",
        "51", "59", "61", "71", "72", "73", "74", "79", "81", "82", "83", "91"};
    return *CODES;
}

inline const vaduravozu_22_0::Textmenge& landUndForstwirtschaft() {
    static const tarvik::util::ProcessWide<vaduravozu_22_0::Textmenge> CODES{"1"};
    return *CODES;
}

/// Interest on debts up to this amount is always deductible (§ 4 Absatz 4a Satz 4 EStG).
inline constexpr int KUERZUNGSBETRAG = 2050;

/// Every field of the schedule of interest on debts.
inline constexpr Felder ANLAGE_SZE =
    "6012403, 6012502, 6012602, 6012702, 6012802, 6012501, 6012201, 6012301, 6012601, 6012901, 6013001, "
    "6013502, 6013602, 6013702, 6013802, 6013201, 6013202, 6013301, 6013401, 6012202, 6012302, 6013801, "
    "6013901";

}  // namespace tarvik_77_2014::katalog
