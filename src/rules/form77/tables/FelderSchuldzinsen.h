#pragma once

#include "rules/form77/tables/Formate.h"

/// The schedule of the interest on debts that may not be deducted.
namespace tarvik_77_2014::tabellen {

// Columns: number, name, printed line, rows, mandatory, format, {Sachbereich, Kennzahl}, label
// clang-format off
inline constexpr MetaFeldDefinition FELDER_SCHULDZINSEN[] = {
    {120, "6012201", "10",  1, KANN, BETRAG_AB_NULL, {},              "Gewinn (= positiver Betrag aus Zeile 8)"},
    {121, "6012301", "11",  1, KANN, BETRAG_AB_NULL, {{"41", "210"}}, "Einlagen (Übertrag aus Zeile 93 der Anlage Kavo)"_latin9},
    {122, "6012403",  "4",  1, KANN, BETRAG,         {},              "Gewinn/Verlust (Übertrag aus Zeile 82 der Anlage Kavo)"_latin9},
    {123, "6012501",  "9",  1, KANN, BETRAG_AB_NULL, {{"41", "100"}}, "Entnahmen (Übertrag aus Zeile 92 der Anlage Kavo)"_latin9},
    {124, "6012502",  "5",  1, KANN, BETRAG_AB_NULL, {{"41", "161"}}, "zuzüglich steuerfreie Gewinne"_latin9},
    {125, "6012601", "12",  1, KANN, BETRAG,         {},              "Über-/Unterentnahme des laufenden Wirtschaftsjahres ohne Berücksichtigung von Verlusten (positiv in Zeile 13; negativ in Zeile 15 eintragen)"_latin9},
    {126, "6012602",  "6",  1, KANN, BETRAG,         {{"41", "162"}}, "abzüglich Gewinnanteile/zuzüglich Verlustanteile aus Mitunternehmerschaften (in Zeile 79 der Anlage Kavo enthalten)"_latin9},
    {127, "6012702",  "7",  1, KANN, BETRAG,         {{"41", "163"}}, "zuzüglich Veräußerungs-/Aufgabegewinn beziehungsweise abzüglich Veräußerungs-/Aufgabeverlust"_latin9},
    {128, "6012802",  "8",  1, KANN, BETRAG,         {},              "Maßgeblicher Gewinn für Zwecke des § 4 Absatz 4a EStG (positiv in Zeile 10; negativ in Zeile 17 eintragen)"_latin9},
    {129, "6012901", "13",  1, KANN, BETRAG_AB_NULL, {},              "Überentnahme des laufenden Wirtschaftsjahres (= positiver Betrag aus Zeile 12)"_latin9},
    {130, "6013001", "14",  1, KANN, BETRAG_AB_NULL, {{"41", "310"}}, "Überentnahmen der vorangegangenen Wirtschaftsjahre (= positiver Betrag aus Zeile 20 des Vorjahres)"_latin9},
    {131, "6013801", "25",  1, KANN, BETRAG_AB_NULL, {},              "Höchstbetrag der nicht abziehbaren Schuldzinsen nach Abzug des Kürzungsbetrages gemäß § 4 Absatz 4a Satz 4 EStG in Höhe von 2.050,00 EUR (Ergibt sich ein negativer Betrag, ist hier der Wert \"0\" einzutragen.)"_latin9},
    {132, "6013201", "19",  1, KANN, BETRAG,         {},              "Verbleibender Betrag (Differenz Unterentnahmen/Verlust)"},
    {133, "6013202", "19",  1, KANN, BETRAG_AB_NULL, {},              "Verbleibender Betrag (Differenz Unterentnahmen/Verlust, sofern positiver Wert)"},
    {134, "6013301", "20",  1, KANN, BETRAG,         {},              "Kumulierte Über-/Unterentnahme"_latin9},
    {135, "6013401", "21",  1, KANN, BETRAG_AB_NULL, {},              "davon 6 Prozent (Ergibt sich in Zeile 20 ein negativer Betrag, ist hier der Wert \"0\" einzutragen.)"},
    {136, "6012202", "22",  1, KANN, BETRAG_AB_NULL, {},              "Übrige Schuldzinsen (Übertrag aus Zeile 47 der Anlage Kavo)"_latin9},
    {137, "6012302", "23",  1, KANN, BETRAG_AB_NULL, {{"41", "405"}}, "Korrekturbetrag zu den übrigen Schuldzinsen"_latin9},
    {138, "6013502", "15",  1, KANN, BETRAG_AB_NULL, {},              "Unterentnahmen des laufenden Wirtschaftsjahres (= negativer Betrag aus Zeile 12)"},
    {139, "6013602", "16",  1, KANN, BETRAG_AB_NULL, {{"41", "322"}}, "Unterentnahmen der vorangegangenen Wirtschaftsjahre (= negativer Betrag aus Zeile 20 des Vorjahres)"},
    {140, "6013702", "17",  1, KANN, BETRAG_AB_NULL, {},              "Verlust des laufenden Wirtschaftsjahres (= negativer Betrag aus Zeile 8)"},
    {141, "6013802", "18",  1, KANN, BETRAG_AB_NULL, {{"41", "332"}}, "Verlust der vorangegangenen Wirtschaftsjahre (= negativer Betrag aus Zeile 19 des Vorjahres)"},
    {142, "6013901", "26",  1, KANN, BETRAG_AB_NULL, {},              "Niedrigerer Betrag aus Zeile 21 oder 25 (Übertrag in Zeile 83 der Anlage Kavo)"_latin9},
};
// clang-format on

}  // namespace tarvik_77_2014::tabellen
