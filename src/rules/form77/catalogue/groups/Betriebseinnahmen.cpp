/*
 * Checks the income lines of the profit computation: the total must be present and match its
 * lines, and the sales tax received must fit the taxable income. A further rule compares the
 * flat-rate income of farmers with the declared type of income.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// Shared by 600260 and 600271, so that the test for missing lines and the test of the sum cover
// the same fields. 6000201 stays out, as 600210 ties it to 6000101, which is already listed.
constexpr Felder EINNAHMEN =
    "6000101, 6000301, 6000401, 6000501, 6000601, 6000701, 6000801, 6000901, 6001001, 6001101";

// clang-format off
constexpr Regel GESAMTREGELN[] = {
    {600253, "6001201", Pflichtfeld<"6001201">,
     "Es liegt kein Eintrag zur Summe der Betriebseinnahmen vor."},
};

constexpr Regel KAVO_REGELN[] = {
    {600210, "6000101", WennGefuelltDannPflicht<"6000201", "6000101">,
     "Es wurden Einnahmen im Sinne des § 19 Absatz 3 Nummer 1 und Nummer 2 UStG angegeben, aber nicht die "
     "Summe aller Betriebseinnahmen des Kleinunternehmers."_latin9},
    {600240, "6000601",
     [](Pruefung& p) { return p.istGefuellt("6000401") && p.zahl("6000401") != 0 && p.istLeer("6000601"); },
     "Es wurden Umsatzsteuerpflichtige Betriebseinnahmen angegeben, aber keine vereinnahmte Umsatzsteuer."},
    {600250, "6000601",
     [](Pruefung& p) {
         // The 1 subtracted is a tolerance: for taxable income of 1000 the limit is 69, so 69
         // passes and 68.99 is reported. An empty tax field is left to 600240.
         return p.istGefuellt("6000601, 6000401") && p.zahl("6000401") >= 0
                && p.zahl("6000601") < p.zahl("6000401") * "0.07"_dezimal - 1;
     },
     "Die vereinnahmte Umsatzsteuer kann nicht kleiner sein als 7 % der umsatzsteuerpflichtigen "
     "Betriebseinnahmen."},
    {600260, "6001201",
     [](Pruefung& p) { return p.istGefuellt("6001201") && p.zahl("6001201") != 0 && p.istLeer(EINNAHMEN); },
     "Es wurde die Summe der Betriebseinnahmen angegeben, aber keine Einzelwerte."},
    {600271, "6001201", SummenfeldWeichtAb<"6001201", EINNAHMEN>,
     "Die eingetragene Summe der Betriebseinnahmen entspricht nicht der Summe der Einzelwerte."},
    {600232, "6000603",
     [](Pruefung& p) {
         // It is enough that 6000301 is filled; its amount is not read.
         return p.istGefuellt("6000301") && p.istGefuellt(EINKUNFTSART)
                && p.wertAusserhalb(EINKUNFTSART, landUndForstwirtschaft());
     },
     "Es liegen Eintragungen zur Durchschnittssatzbesteuerung (§ 24 UStG) für Land- und Forstwirte vor, "
     "obwohl es sich nach der Angabe der Zuordnung der Einkunftsart um keinen land- und "
     "forstwirtschaftlichen Betrieb handelt."_latin9},
};
// clang-format on

}  // namespace

constexpr Regelgruppe BETRIEBSEINNAHMEN{"/KAVO/AnlKavo801/Gewinnermittlung_Betriebseinnahmen", GESAMTREGELN,
                                        KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
