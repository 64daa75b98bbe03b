/*
 * Turns an error found in a number into a report: a message key plus a finished sentence in words
 * that suit the field's format. A constant table maps each ZahlFehler to its key and to text
 * numbers for plain numbers, amounts with two decimals and other amounts. meldeZahlFehler takes
 * the key from the row and has zahlFehlertext pick the text number, fill the placeholders and
 * insert the field name. Two negative markers in the table leave the choice to the format's
 * decimals.
 */
#include "rules/types/ZahlFehler.h"

#include <algorithm>
#include <array>

#include "rules/base/Texte.h"
#include "rules/base/findings/Meldungsschluessel.h"
#include "rules/types/FormalFehler.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {

namespace {

/// The numbers of the formal error texts for a format without and with a sign.
struct Texte {
    int ohneVorzeichen;
    // A single number in the table serves both cases: {19} gives 19 with and without a sign, while
    // {7, 8} gives 7 without and 8 with one.
    int mitVorzeichen = ohneVorzeichen;
};

struct Meldung {
    ZahlFehler fehler;
    std::string_view schluessel;
    // The one column that may hold the negative markers, since waehleTexte resolves them for plain
    // numbers alone. In an amount column they would reach formalFehlertext as a text number.
    Texte zahl;
    Texte betragMitCent;
    Texte andererBetrag;
};

/// In the column of the plain numbers: the text depends on the format's decimals.
constexpr int NACH_SCHREIBWEISE = -1;
constexpr int NACH_STELLEN = -2;

using enum ZahlFehler;
namespace key = meldungsschluessel;

// clang-format off
constexpr auto MELDUNGEN = std::to_array<Meldung>({
    {UNGUELTIGE_ZEICHEN,       key::ZAHL_HAT_UNGUELTIGE_ZEICHEN,   {NACH_SCHREIBWEISE}, {33, 34}, {22}},
    {OHNE_DEZIMAL_TRENNER,     key::ZAHL_OHNE_DEZIMAL_TRENNER,     {NACH_SCHREIBWEISE}, {33, 34}, {22}},
    {FALSCHE_ANZAHL_NACHKOMMASTELLEN,
                        key::ZAHL_FALSCHE_ANZAHL_NACHKOMMASTELLEN, {NACH_SCHREIBWEISE}, {33, 34}, {22}},
    {ZU_LANG,                  key::ZAHL_ZU_LANG,                  {19},                {42},     {30}},
    {MIT_VORZEICHEN,           key::ZAHL_MIT_VORZEICHEN,           {7},                 {35},     {23}},
    {MIT_PLUS,                 key::ZAHL_MIT_PLUS,                 {7, 8},              {35, 36}, {23, 24}},
    {IST_NULL,                 key::ZAHL_IST_NULL,                 {15, 16},            {15, 16}, {15, 16}},
    {FUEHRENDE_NULLEN,         key::ZAHL_HAT_FUEHRENDE_NULLEN,     {17},                {40},     {28}},
    {HAT_DEZIMAL_TRENNER,      key::ZAHL_HAT_DEZIMAL_TRENNER,      {9},                 {33},     {22}},
    {ZUVIELE_VORKOMMASTELLEN,  key::ZAHL_ZUVIELE_VORKOMMASTELLEN,  {NACH_STELLEN},      {38, 39}, {26, 27}},
    {NULL_ENTHAELT_VORZEICHEN, key::ZAHL_NULL_ENTHAELT_VORZEICHEN, {10},                {37},     {25}},
    {ZU_KURZ,                  key::ZAHL_ZU_KURZ,                  {18},                {41},     {29}},
    {ZU_KLEIN,                 key::ZAHL_ZU_KLEIN,                 {20},                {43},     {31}},
    {ZU_GROSS,                 key::ZAHL_ZU_GROSS,                 {21},                {44},     {32}},
    {STELLIGKEIT_ZU_LANG,      key::STELLIGKEIT_ZU_LANG,           {6},                 {6},      {6}},
});
// clang-format on

constexpr Texte NUR_GANZZAHL{1};
constexpr Texte GENAUE_NACHKOMMASTELLEN{2, 3};
constexpr Texte NACHKOMMASTELLEN_VON_BIS{4};
constexpr Texte IRGENDEINE_ZAHL{5};
constexpr Texte MAXIMALE_VORKOMMASTELLEN{11, 12};
constexpr Texte MAXIMALE_STELLEN{13, 14};

constexpr int CENT_STELLEN = 2;

// Searches by value because the rows do not follow the order of the enum. The result is
// dereferenced without a test for the end, so a new ZahlFehler needs its row in MELDUNGEN.
const Meldung& getMeldung(ZahlFehler fehler) {
    return *std::ranges::find(MELDUNGEN, fehler, &Meldung::fehler);
}

Texte texteDerSchreibweise(const FormatParameterZahl& format) {
    if (format.maxNachkommastellen > 0) {
        return NACHKOMMASTELLEN_VON_BIS;
    }
    // Past this test the format has no maximum but a fixed count of decimals: 0 gives text 1; 2
    // gives text 2, or 3 with a sign.
    if (format.maxNachkommastellen != UNBEGRENZT || format.nachkommastellen < 0) {
        return IRGENDEINE_ZAHL;
    }
    return format.nachkommastellen == 0 ? NUR_GANZZAHL : GENAUE_NACHKOMMASTELLEN;
}

// Amounts are settled before the markers are looked at. MIT_PLUS in a signed amount with two
// decimals takes {35, 36} and ends at text 36; without decimals it takes {23, 24}.
Texte waehleTexte(const Meldung& meldung, const FormatParameterZahl& format) {
    if (format.geldbetrag) {
        return format.nachkommastellen == CENT_STELLEN ? meldung.betragMitCent : meldung.andererBetrag;
    }
    // Zero decimals alone do not make a whole number: with a maximum of 1 or more,
    // ZUVIELE_VORKOMMASTELLEN needs text 11 or 12 instead of 13 or 14.
    const bool ganzzahlig = format.nachkommastellen == 0 && format.maxNachkommastellen < 1;
    switch (meldung.zahl.ohneVorzeichen) {
        case NACH_SCHREIBWEISE: return texteDerSchreibweise(format);
        case NACH_STELLEN: return ganzzahlig ? MAXIMALE_STELLEN : MAXIMALE_VORKOMMASTELLEN;
        default: return meldung.zahl;
    }
}

}  // namespace

std::string nachkommaNullen(const FormatParameterZahl& format) {
    // A negative count must not reach the cast to std::size_t, where it would become a huge
    // length.
    const int anzahl = format.maxNachkommastellen == UNBEGRENZT ? std::max(format.nachkommastellen, 0) : 0;
    return std::string(static_cast<std::size_t>(anzahl), '0');
}

std::string zahlFehlertext(ZahlFehler fehler, const FormatParameterZahl& format,
                           const PruefKontext& kontext) {
    const Texte texte = waehleTexte(getMeldung(fehler), format);
    const KonvertierungsInformation& info = kontext.konvertierungsInformation;
    // The same replacements are passed for each error, so a text may use any of them.
    // <decimalSeparatorInvalid> names the wrong character: points where the display separator is
    // not a point, else commas. STELLIGKEIT_ZU_LANG shows the fixed limit of 15 because it does
    // not depend on maxLaenge.
    const std::string text = formalFehlertext(
        format.vorzeichen ? texte.mitVorzeichen : texte.ohneVorzeichen, kontext,
        {{"<decimalSeparator>", concat(info.getDezimalTrennerDarstellung())},
         {"<decimalSeparatorInvalid>", info.isDarstellungsTrennerKeinPunkt() ? "Punkte" : "Kommata"},
         {"<zeros>", nachkommaNullen(format)},
         {"<numberOfDecimalPlaces>", concat(format.nachkommastellen)},
         {"<maxNumberOfDecimalPlaces>", concat(format.maxNachkommastellen)},
         {"<numberOfDigitsBeforeDecimalPoint>", concat(format.vorkommastellen)},
         {"<minLength>", concat(format.minLaenge)},
         {"<maxLength>", concat(fehler == STELLIGKEIT_ZU_LANG ? MAX_STELLIGKEIT : format.maxLaenge)},
         {"<minValue>", format.minWert},
         {"<maxValue>", format.maxWert}});
    return ersetzeFeldname(text, kontext);
}

Pruefergebnis meldeZahlFehler(ZahlFehler fehler, const FormatParameterZahl& format,
                              const PruefKontext& kontext) {
    // The text is an argument and is therefore built even when kontext.stumm is set.
    return meldeFormalFehler(kontext.ergebnis, getMeldung(fehler).schluessel, kontext.feld,
                             zahlFehlertext(fehler, format, kontext), kontext.stumm);
}

}  // namespace vaduravozu_22_0
