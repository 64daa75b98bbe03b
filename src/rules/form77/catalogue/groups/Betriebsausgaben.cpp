/*
 * Checks the expense lines and the way from them to the taxable profit: totals must be present and
 * agree with their parts, explanations need the amount they explain, and travel costs must cover
 * the private share. Several conditions share the field lists at the top, so a change to a list
 * reaches each rule that names it. A missing total is reported by GESAMTREGELN, which run first;
 * 600614 and 600648 therefore stay silent when their total is empty.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// The lines that 600614 adds up. 6002701 must stay out, because that rule subtracts it: with 200
// entered there, listing it here as well would add and subtract the same 200, and the deduction
// would vanish.
constexpr Felder ABZIEHBARE_AUSGABEN =
    "6001401, 6001501, 6001601, 6001701, 6001801, 6001901, 6002001, 6002101, 6002201, 6003102, 6002301, "
    "6003302, 6002401, 6003201, 6003703, 6003301, 6003901, 6004004, 6004003, 6004801, 6004304, 6004402, "
    "6004501, 6004202, 6004303, 6005001, 6005101, 6005201, 6004901, 6004002, 6004102, 6005002, 6003101, "
    "6004302, 6005303, 6005801, 6005903, 6006003, 6006103, 6003702";
/// The one expense line that lowers the total.
constexpr Feld WEGE_ZUR_BETRIEBSSTAETTE = "6002701";
// Serves only to ask whether any single value was entered. It is not meant for a sum, since
// 6002701 would then count with the wrong sign.
constexpr Felder AUSGABEN = ABZIEHBARE_AUSGABEN.und(WEGE_ZUR_BETRIEBSSTAETTE);

// The private use of the car, which is an income line, and the trips to work. Rule 600562 spells
// out the same two fields itself, so a change here has to be repeated there.
constexpr Felder PRIVATE_FAHRTEN = "6000901, 6002701";
// 6002101 covers movable assets including vehicles, and 6007321 the vehicles alone. They must not
// share a list, or the depreciation of a vehicle would count twice. Whether 6007321 is filled
// decides which list applies: 600576 takes the one with it, 600577 this one.
constexpr Felder FAHRTKOSTEN = "6002101, 6005801, 6005903, 6006003, 6006103, 6004202";
/// With the asset register's depreciation of vehicles in place of that of all movable assets.
constexpr Felder FAHRTKOSTEN_MIT_KFZ_AFA = "6005801, 6005903, 6006003, 6006103, 6004202, 6007321";

/// The investment deductions of the three years before that are added back.
constexpr Felder HINZURECHNUNGEN = "6007302, 6007402, 6007502";
/// The asset register's totals of disposals, without the current assets.
constexpr Felder ABGAENGE =
    "6007021, 6007041, 6007061, 6007121, 6007141, 6007228, 6007323, 6007343, 6007363, 6007421, 6007441";
// Used twice by 600648: its terms tell whether anything was entered, and its value is the expected
// result. With 50000 in 6005501, 30000 in 6005601, 2000 in 6007302, 5000 in 6004804 and 0
// elsewhere, it gives 17000. The three fields of HINZURECHNUNGEN are repeated here and must be
// kept in step.
constexpr Formel KORRIGIERTER_GEWINN =
    "6005501 - 6005601 + 6007302 + 6007402 + 6007502 + 6006401 - 6004804 + 6006702 + 6006703";

// clang-format off
constexpr Regel GESAMTREGELN[] = {
    {600597, "6005301", Pflichtfeld<"6005301">,
     "Es liegt kein Eintrag zur Summe der Betriebsausgaben vor."},
    {600640, "6006801", Pflichtfeld<"6006801">,
     "Es liegt kein Eintrag zum korrigierten Gewinn/Verlust vor."},
    {600641, "6007002", Pflichtfeld<"6007002">,
     "Es liegt kein Eintrag zum Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG vor."_latin9},
    {600642, "6007202", Pflichtfeld<"6007202">,
     "Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust vor."},
};

// The rules run in the order of this array, which is not that of their numbers: 600562 comes after
// 600653. Where a condition opens with a test for filled or empty fields, && keeps the amounts
// from being read when that test fails.
constexpr Regel KAVO_REGELN[] = {
    {600546, "6001401",
     [](Pruefung& p) {
         // 3000 against a total of 2500 is a finding, 2500 against 2500 is not. The test for zero
         // matters when the total is negative: an entered 0 would otherwise exceed a total of
         // -100.
         return p.istGefuellt("6001401") && p.zahl("6001401") != 0 && p.istGefuellt("6001201")
                && p.zahl("6001401") > p.zahl("6001201");
     },
     "Der eingetragene Wert der Betriebsausgabenpauschale bzw. der Freibetrag nach § 3 Nummer 26, 26a "
     "und/oder 26b EStG übersteigt die Summe der Betriebseinnahmen."_latin9},
    {600573, "6003102",
     [](Pruefung& p) {
         // With add-backs of 1000, 500 and 0, a reduction of 1500 still passes and 1501 is
         // reported. The comparison is made only once at least one of the three add-backs is
         // filled.
         return p.istGefuellt("6003102") && p.mindestensEinerGefuellt(HINZURECHNUNGEN)
                && p.zahl("6003102") > p.summe(HINZURECHNUNGEN);
     },
     "Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht übersteigen (§ 7g "
     "Absatz 2 EStG)."_latin9},
    {600604, "6005301",
     [](Pruefung& p) { return p.istGefuellt("6005301") && p.zahl("6005301") != 0 && p.istLeer(AUSGABEN); },
     "Es wurde die Summe der Betriebsausgaben eingetragen, es wurden aber keine Einzelwerte angegeben."},
    {600614, "6005301",
     [](Pruefung& p) {
         // With lines of 1000 and 500 and 200 in 6002701, the total must be 1300. There is no
         // tolerance, so a difference of one cent is reported. A total without any single value
         // belongs to 600604, so the two rules do not report the same case.
         return p.istGefuellt("6005301") && p.mindestensEinerGefuellt(AUSGABEN)
                && p.zahl("6005301") != p.summe(ABZIEHBARE_AUSGABEN) - p.zahl(WEGE_ZUR_BETRIEBSSTAETTE);
     },
     "Der bei der Summe der Betriebsausgaben eingetragene Wert entspricht nicht der sich rechnerisch "
     "ergebenden Summe aus den erklärten Einzelwerten."_latin9},
    {600644, "6007002", SummeWeichtAb<"6006801, 6006903", "6007002">,
     "Der Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten "
     "Gewinn/Verlust nach Berücksichtigung des Teileinkünfteverfahrens bzw. § 8b KStG "
     "(Korrekturbetrag)."_latin9},
    {600645, "6007202", SummeWeichtAb<"6007002, 6007102", "6007202">,
     "Der steuerpflichtige Gewinn/Verlust entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a EStG "
     "zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."_latin9},
    {600646, "6006902", Unvollstaendig<"6006902, 6006903">,
     "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren bzw. § 8b KStG wurden nicht "
     "gemeinsam angegeben."_latin9},
    {600648, "6006801",
     [](Pruefung& p) {
         // An empty 6006801 is left to 600640, so a missing result is not reported a second time
         // as a wrong one.
         return p.mindestensEinerGefuellt(KORRIGIERTER_GEWINN.terme) && p.istGefuellt("6006801")
                && p.rechne(KORRIGIERTER_GEWINN) != p.zahl("6006801");
     },
     "Der korrigierte Gewinn/Verlust entspricht nicht den Betriebseinnahmen abzüglich der Summe der "
     "Betriebsausgaben korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 "
     "EStG), den Gewinnzuschlag nach § 6b Absatz 7 und 10 EStG, die Hinzu- bzw. Abrechnungen beim Wechsel "
     "der Gewinnermittlungsart sowie um die Ergebnisanteile aus Beteiligungen an "
     "Personengesellschaften."_latin9},
    {600650, "6003121", WennGefuelltDannPflicht<"6003121", "6003102">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Herabsetzungsbeträge nach § 7g "
     "Absatz 2 EStG eingegeben haben."_latin9},
    {600652, "6004821", WennGefuelltDannPflicht<"6004821", "6004804">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Investitionsabzugsbeträge nach § "
     "7g Absatz 1 EStG eingegeben haben."_latin9},
    {600653, "6006721", WennGefuelltDannPflicht<"6006721", "6006702">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Hinzurechnungen und Abrechnungen "
     "bei Wechsel der Gewinnermittlungsart eingegeben haben."_latin9},
    {600562, "6002701", WennEinerGefuelltDannPflicht<"6002701, 6000901", FAHRTKOSTEN>,
     "Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten und/oder private Kfz-Nutzung "
     "angegeben, aber keine Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche "
     "Kraftfahrzeugkosten und andere Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für "
     "Anlagevermögen)."_latin9},
    {600576, "6007321",
     [](Pruefung& p) {
         // Private use of 3000 and trips of 1500 make 4500: travel costs of 4000 give a finding,
         // costs of 4500 do not.
         return p.istGefuellt("6007321") && p.mindestensEinerGefuellt(PRIVATE_FAHRTEN)
                && p.summe(PRIVATE_FAHRTEN) > p.summe(FAHRTKOSTEN_MIT_KFZ_AFA);
     },
     "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und "
     "Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht "
     "kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten (laufende und feste Kosten), AfA auf "
     "Kraftfahrzeuge (gemäß Anlage AVKavo) und Schuldzinsen zur Finanzierung von Anschaffungs- und "
     "Herstellungskosten von Wirtschaftsgütern des Anlagevermögens)."_latin9},
    {600577, "6000901",
     [](Pruefung& p) {
         // The counterpart of 600576 for a register without vehicle depreciation. As the one needs
         // 6007321 filled and the other needs it empty, at most one of them reports.
         return p.istLeer("6007321") && p.mindestensEinerGefuellt(PRIVATE_FAHRTEN)
                && p.summe(PRIVATE_FAHRTEN) > p.summe(FAHRTKOSTEN);
     },
     "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und "
     "Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht "
     "kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; "
     "Schuldzinsen für Anlagevermögen)."_latin9},
    {600654, "6007302", WennGefuelltDannPflicht<"6007350", "6007302">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der "
     "Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_latin9},
    {600655, "6007402", WennGefuelltDannPflicht<"6007450", "6007402">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der "
     "Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_latin9},
    {600656, "6007502", WennGefuelltDannPflicht<"6007550", "6007502">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Hinzurechnung der "
     "Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."_latin9},
    {600657, "6002401",
     [](Pruefung& p) {
         // ABGAENGE lists column totals only, so the sum can be compared as an amount: 800 and 200
         // in the register require 1000 in 6002401. Adding row fields to the list would count each
         // disposal twice.
         return p.mindestensEinerGefuellt(ABGAENGE) && p.summe(ABGAENGE) != p.zahl("6002401");
     },
     "Die Summe der in der Anlage AVKavo erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" ohne "
     "Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen Wirtschaftsgüter "
     "in der Anlage Kavo."_latin9},
    {600658, "6006902",
     [](Pruefung& p) {
         // The two amounts are expected to have opposite signs. 1000 with 400 is a finding, 1000
         // with -400 is not; a 0 in either field fits neither branch and passes. Legal forms
         // outside the set of natural persons are not checked.
         return p.wertInMenge(RECHTSFORM, natuerlichePersonen())
                && ((p.zahl("6006902") > 0 && p.zahl("6006903") > 0)
                    || (p.zahl("6006902") < 0 && p.zahl("6006903") < 0));
     },
     "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren wurden nicht mit unterschiedlichen "
     "Vorzeichen eingegeben."_latin9},
};
// clang-format on

}  // namespace

// Both arrays have the same element type, so swapped arguments would still compile. The required
// totals would then be checked only where the data hold the form.
constexpr Regelgruppe BETRIEBSAUSGABEN{"/KAVO/AnlKavo801/Gewinnermittlung_Betriebsausgaben", GESAMTREGELN,
                                       KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
