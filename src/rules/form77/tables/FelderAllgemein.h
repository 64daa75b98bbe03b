#pragma once

#include "rules/form77/tables/Formate.h"

/// The fields outside the numbered lines of the statement.
namespace tarvik_77_2014::tabellen {

// Columns: number, name, printed line, rows, mandatory, format, {Sachbereich, Kennzahl}, label, inserted mark
// clang-format off
inline constexpr MetaFeldDefinition FELDER_ALLGEMEINE_ANGABEN[] = {
    {  0, "0100070",  "0",  1, KANN, TEXT_999, {}, "", "J"},
    {  1, "0100071",  "0",  1, KANN, TEXT_999, {}, "", "J"},
    {  2, "0100072",  "0",  1, KANN, TEXT_999, {}, "", "J"},
    {  3, "0100073",  "0",  1, KANN, TEXT_999, {}, "", "J"},
    {  4, "0100074",  "0",  1, KANN, TEXT_999, {}, "", "J"},
    {  5, "0100075",  "0",  1, KANN, TEXT_999, {}, "", "J"},
    {  6, "0100076",  "0",  1, KANN, JA_NEIN,  {}, "", "J"},
};

inline constexpr MetaFeldDefinition FELDER_SIGNATUR[] = {
    {  7, "6000021",  "0",  1, KANN, JA_X, {}, "", "S"},
};

inline constexpr MetaFeldDefinition FELDER_MITWIRKUNG[] = {
    {319, "6000028",  "0",  1, KANN, TEXT_55, {}, "Nachname"},
    {320, "6000029",  "0",  1, KANN, TEXT_55, {}, "Vorname"},
    {321, "6000030",  "0",  1, KANN, TEXT_55, {}, "Straße"_latin9},
    {322, "6000031",  "0",  1, KANN, TEXT_55, {}, "Ort"},
    {323, "6000032",  "0",  1, KANN, TEXT_55, {}, "Freitext"},
    {324, "6000033",  "0",  1, KANN, TEXT_55, {}, "Telefon"},
};
// clang-format on

}  // namespace tarvik_77_2014::tabellen
