/*
 * Builds the parameter records of the field formats at compile time and gives each format a
 * constant for the format column of the field tables. Two helper functions fill the records for
 * amounts and texts, and the other kinds are written out directly. A format constant pairs a type
 * character with a pointer to its record, and several formats may share a character, so the
 * pointer is what tells them apart. FORMATE at the end gathers the record pointers for the form's
 * definition.
 */
#pragma once

#include "rules/form77/tables/Enumerationen.h"
#include "rules/runtime/meta/MetaDefinitionen.h"
#include "util/text/Latin9.h"

namespace tarvik_77_2014::tabellen {

using namespace vaduravozu_22_0;

/// Up to twelve digits and exactly two decimals. `textMaxLaenge` is reported, but not checked.
constexpr FormatParameterZahl geldbetrag(bool vorzeichen, int textMaxLaenge, std::string_view maxWert = {}) {
    // The text lengths follow from the digits. The shortest amount has one digit, the separator
    // and two decimals, which makes 4. The longest has 12 + 1 + 2 = 15 characters, and a sign
    // makes it 16, which is why the signed records pass 16 and the unsigned one 15.
    return {.vorzeichen = vorzeichen,
            .nullErlaubt = true,
            .vorkommastellen = 12,
            .nachkommastellen = 2,
            .maxNachkommastellen = 2,
            .textMinLaenge = 4,
            .textMaxLaenge = textMaxLaenge,
            .geldbetrag = true,
            .maxWert = maxWert};
}

// The pattern and the message are kept as views and not owned, so pass literals or other text that
// lives as long as the record.
constexpr FormatParameterString text(int maxLaenge, std::string_view muster = {},
                                     std::string_view fehlertext = {}) {
    // The length goes in twice, as the limit itself and as the reported maximum, so the two cannot
    // drift apart: text(55) sets both to 55.
    return {.maxLaenge = maxLaenge,
            .metaMinLaenge = 1,
            .metaMaxLaenge = maxLaenge,
            .muster = muster,
            .fehlertext = fehlertext};
}

/// A record's address is its format's identity, so each `Nummer` is a format of its own.
template <int Nummer>
inline constexpr FormatParameterZahl RECORD_BETRAG = geldbetrag(true, 16);
inline constexpr FormatParameterZahl RECORD_BETRAG_AB_NULL = geldbetrag(false, 15);
// The 9 is the length of the limit, six digits, a separator and two decimals. The bound itself
// comes from the limit's text, because the record still allows twelve digits before the separator.
// That text uses a point, although the form's header sets a comma as its decimal separator.
inline constexpr FormatParameterZahl RECORD_BETRAG_BIS_200000 = geldbetrag(false, 9, "200000.00");
template <int MaxLaenge>
inline constexpr FormatParameterString RECORD_TEXT = text(MaxLaenge);
// The pattern does not limit the number of digits; the upper bound of five comes from the first
// argument.
inline constexpr FormatParameterString RECORD_POSTLEITZAHL =
    text(5, R"(\d+)", "Das Feld '$Feld$' enthält enthält eine ungültige Postleitzahl."_latin9);
inline constexpr FormatParameterVordefiniert RECORD_STEUERNUMMER{13, 13, "Steuernummer"};
inline constexpr FormatParameterDatum RECORD_TAG_UND_MONAT{.format = "dd.MM."};
// Only this date format asks for the check from 1900 on, as the one above has no year to check.
inline constexpr FormatParameterDatum RECORD_DATUM{.format = "dd.MM.yyyy", .pruefeAb1900 = true};
inline constexpr FormatParameterJa RECORD_JA_X{"X"};
inline constexpr FormatParameterJa RECORD_JA_1{"1"};
inline constexpr FormatParameterJaNein RECORD_JA_NEIN{"1", "2"};

// What a field's format column may say. An amount may be negative unless it is AB_NULL or BIS_200000; which
// amounts those are has not been checked against the official form.
// clang-format off
inline constexpr MetaFeldFormat BETRAG            {'P', &RECORD_BETRAG<1>};
// The numbered variants up to BETRAG_8 have the same parameters as BETRAG and differ only in the
// record they point to.
inline constexpr MetaFeldFormat BETRAG_2          {'P', &RECORD_BETRAG<2>};
inline constexpr MetaFeldFormat BETRAG_3          {'P', &RECORD_BETRAG<3>};
inline constexpr MetaFeldFormat BETRAG_4          {'P', &RECORD_BETRAG<4>};
inline constexpr MetaFeldFormat BETRAG_5          {'P', &RECORD_BETRAG<5>};
inline constexpr MetaFeldFormat BETRAG_6          {'P', &RECORD_BETRAG<6>};
inline constexpr MetaFeldFormat BETRAG_7          {'P', &RECORD_BETRAG<7>};
inline constexpr MetaFeldFormat BETRAG_8          {'P', &RECORD_BETRAG<8>};
inline constexpr MetaFeldFormat BETRAG_AB_NULL    {'%', &RECORD_BETRAG_AB_NULL};
inline constexpr MetaFeldFormat BETRAG_BIS_200000 {'%', &RECORD_BETRAG_BIS_200000};
inline constexpr MetaFeldFormat TEXT_25           {'C', &RECORD_TEXT<25>};
inline constexpr MetaFeldFormat TEXT_29           {'C', &RECORD_TEXT<29>};
inline constexpr MetaFeldFormat TEXT_30           {'C', &RECORD_TEXT<30>};
inline constexpr MetaFeldFormat TEXT_55           {'C', &RECORD_TEXT<55>};
inline constexpr MetaFeldFormat TEXT_60           {'C', &RECORD_TEXT<60>};
inline constexpr MetaFeldFormat TEXT_999          {'C', &RECORD_TEXT<999>};
inline constexpr MetaFeldFormat POSTLEITZAHL      {'O', &RECORD_POSTLEITZAHL};
inline constexpr MetaFeldFormat STEUERNUMMER      {'A', &RECORD_STEUERNUMMER};
inline constexpr MetaFeldFormat TAG_UND_MONAT     {'T', &RECORD_TAG_UND_MONAT};
inline constexpr MetaFeldFormat DATUM             {'D', &RECORD_DATUM};
inline constexpr MetaFeldFormat JA_X              {'X', &RECORD_JA_X};
inline constexpr MetaFeldFormat JA_1              {'J', &RECORD_JA_1};
inline constexpr MetaFeldFormat JA_NEIN           {'Y', &RECORD_JA_NEIN};
// These three take their records from the enumerations and share one type character, so only the
// pointer says which list of values applies.
inline constexpr MetaFeldFormat EINKUNFTSART      {'H', &ENUMERATION_EINKUNFTSART};
inline constexpr MetaFeldFormat RECHTSFORM        {'H', &ENUMERATION_RECHTSFORM};
inline constexpr MetaFeldFormat BETRIEBSINHABER   {'H', &ENUMERATION_BETRIEBSINHABER};

// Every format constant above has its entry here, in the same order. The compiler does not notice
// a missing one, so add a new format in both places.
inline constexpr FormatTabellenEintrag FORMATE[] = {
    BETRAG.record, BETRAG_2.record, BETRAG_3.record, BETRAG_4.record, BETRAG_5.record, BETRAG_6.record,
    BETRAG_7.record, BETRAG_8.record, BETRAG_AB_NULL.record, BETRAG_BIS_200000.record,
    TEXT_25.record, TEXT_29.record, TEXT_30.record, TEXT_55.record, TEXT_60.record, TEXT_999.record,
    POSTLEITZAHL.record, STEUERNUMMER.record, TAG_UND_MONAT.record, DATUM.record,
    JA_X.record, JA_1.record, JA_NEIN.record, EINKUNFTSART.record, RECHTSFORM.record, BETRIEBSINHABER.record,
};
// clang-format on

}  // namespace tarvik_77_2014::tabellen
