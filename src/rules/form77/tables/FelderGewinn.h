#pragma once

#include "rules/form77/tables/Formate.h"

/// The main schedule from line 71: the profit, reserves, withdrawals and contributions.
namespace tarvik_77_2014::tabellen {

// Columns: number, name, printed line, rows, mandatory, format, {Sachbereich, Kennzahl}, label
// clang-format off
inline constexpr MetaFeldDefinition FELDER_KAVO_803[] = {
    { 84, "6005501", "71",  1, MUSS, BETRAG,            {},              "Summe der Betriebseinnahmen (Übertrag aus Zeile 22)"_latin9},
    { 85, "6005601", "72",  1, MUSS, BETRAG,            {},              "abzüglich Summe der Betriebsausgaben (Übertrag aus Zeile 64) "_latin9},
    { 86, "6004804", "77",  1, KANN, BETRAG_BIS_200000, {{"25", "187"}}, "abzüglich Investitionsabzugsbeträge nach § 7g Absatz 1 EStG"_latin9},
    { 87, "6004821", "77",  1, KANN, TEXT_999,          {},              "Erläuterungen zu den Investitionsabzugsbeträgen nach § 7g Absatz 1 EStG"_latin9},
    { 88, "6006401", "76",  1, KANN, BETRAG,            {{"25", "123"}}, "zuzüglich Gewinnzuschlag nach § 6b Absätze 7 und 10 EStG"_latin9},
    { 89, "6006702", "78",  1, KANN, BETRAG,            {{"25", "250"}}, "Hinzurechnungen und Abrechnungen bei Wechsel der Gewinnermittlungsart"},
    { 90, "6006721", "78",  1, KANN, TEXT_999,          {},              "Erläuterungen zu den Hinzurechnungen und Abrechnungen bei Wechsel der Gewinnermittlungsart"_latin9},
    { 91, "6006703", "79",  1, KANN, BETRAG,            {{"25", "255"}}, "Ergebnisanteile aus Beteiligungen an Personengesellschaften"},
    { 92, "6006801", "80",  1, MUSS, BETRAG,            {{"25", "290"}}, "Korrigierter Gewinn/Verlust"},
    { 93, "6006902", "81",  1, KANN, BETRAG,            {{"25", "261"}}, "Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt"_latin9},
    { 94, "6006903", "81",  1, KANN, BETRAG,            {{"25", "262"}}, "Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt"_latin9},
    { 95, "6007002", "82",  1, MUSS, BETRAG,            {{"25", "293"}}, "Steuerpflichtiger Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG"_latin9},
    { 96, "6007102", "83",  1, KANN, BETRAG_AB_NULL,    {{"25", "271"}}, "Hinzurechnungsbetrag nach § 4 Absatz 4a EStG"_latin9},
    { 97, "6007202", "84",  1, MUSS, BETRAG,            {{"25", "219"}}, "Steuerpflichtiger Gewinn/Verlust"},
    { 98, "6007302", "73",  1, KANN, BETRAG_AB_NULL,    {{"25", "180"}}, "Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG aus 2011"_latin9},
    { 99, "6007402", "74",  1, KANN, BETRAG_AB_NULL,    {{"25", "181"}}, "Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG aus 2012"_latin9},
    {100, "6007502", "75",  1, KANN, BETRAG_AB_NULL,    {{"25", "182"}}, "Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG aus 2013"_latin9},
    {101, "6007550", "75",  1, KANN, TEXT_999,          {},              "Erläuterungen zu den Investitionsabzugsbeträgen nach § 7g Absatz 2 EStG aus 2013"_latin9},
    {102, "6007450", "74",  1, KANN, TEXT_999,          {},              "Erläuterungen zu den Investitionsabzugsbeträgen nach § 7g Absatz 2 EStG aus 2012"_latin9},
    {103, "6007350", "73",  1, KANN, TEXT_999,          {},              "Erläuterungen zu den Investitionsabzugsbeträgen nach § 7g Absatz 2 EStG aus 2011"_latin9},
    {104, "6008906", "89",  1, KANN, BETRAG_AB_NULL,    {{"27", "180"}}, "in 2011 abgezogen"},
    {105, "6009001", "90",  1, KANN, BETRAG_AB_NULL,    {{"27", "181"}}, "in 2012 abgezogen"},
    {106, "6009102", "91",  1, KANN, BETRAG_AB_NULL,    {{"27", "182"}}, "in 2013 abgezogen"},
    {107, "6008920", "89",  1, KANN, TEXT_999,          {},              "Erläuterungen zu 2011"_latin9},
    {108, "6009020", "90",  1, KANN, TEXT_999,          {},              "Erläuterungen zu 2012"_latin9},
    {109, "6009121", "91",  1, KANN, TEXT_999,          {},              "Erläuterungen zu 2013"_latin9},
};

inline constexpr MetaFeldDefinition FELDER_ERGAENZENDE_ANGABEN[] = {
    {110, "6005901", "85",  1, KANN, BETRAG,   {{"27", "187"}}, "Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR"_latin9},
    {111, "6005902", "85",  1, KANN, BETRAG,   {{"27", "120"}}, "Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR"_latin9},
    {112, "6006901", "86",  1, KANN, BETRAG,   {{"27", "170"}}, "Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR"_latin9},
    {113, "6005401", "87",  1, KANN, BETRAG,   {{"27", "191"}}, "Ausgleichsposten nach § 4g EStG"_latin9},
    {114, "6005402", "87",  1, KANN, BETRAG,   {{"27", "125"}}, "Ausgleichsposten nach § 4g EStG"_latin9},
    {115, "6006301", "88",  1, KANN, BETRAG,   {{"27", "190"}}, "Gesamtsumme (Übertrag in Zeile 50)"_latin9},
    {116, "6006302", "88",  1, KANN, BETRAG,   {{"27", "124"}}, "Gesamtsumme (Übertrag in Zeile 21)"_latin9},
    {117, "6006320", "88",  1, KANN, TEXT_999, {},              "Erläuterungen zu den Rücklage und stillen Reserven"_latin9},
};

inline constexpr MetaFeldDefinition FELDER_ZUSAETZLICHE_ANGABEN[] = {
    {118, "6006601", "92",  1, KANN, BETRAG, {{"29", "122"}}, "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen"_latin9},
    {119, "6006701", "93",  1, KANN, BETRAG, {{"29", "123"}}, "Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen"_latin9},
};
// clang-format on

}  // namespace tarvik_77_2014::tabellen
