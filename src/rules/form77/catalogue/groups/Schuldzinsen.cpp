/*
 * Recalculates the non-deductible interest of Anlage SZE step by step and compares each step with
 * the entered value. The profit parts give 6012802, which is split into profit 6012201 and loss
 * 6013702; withdrawals less profit and contributions give 6012601, split again into 6012901 and
 * 6013502. The loss and under-withdrawal side gives 6013201, whose positive part 6013202 reduces
 * the cumulative figure 6013301. Six percent of that, 6013401, competes with the ceiling 6013801,
 * and the lower one goes to 6013901 and on to 6007102 in Anlage Kavo. Further rules test for
 * missing entries and for agreement with Anlage Kavo.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

/// Unlike BerechnetWeichtAb it is silent where the balance or all of its terms are missing.
bool saldoWeichtAb(Pruefung& p, const Formel& formel, Feld saldo) {
    // The formula string serves twice: its terme tell which fields must be present, and rechne
    // evaluates it. One filled term is enough to start the comparison, which is exact and has no
    // cent tolerance. For "6012501 - 6012201 - 6012301" with 5000.00, 3000.00 and 500.00 the
    // result is 1500.00, so an entry of 1400.00 is reported. Staying silent on a missing side
    // avoids a second message, because each balance checked here has a pair of presence rules:
    // 606431/606432 for 6012601, 606428/606429 for 6013301, 606451/606452 for 6013201 and
    // 606414/606415 for 6012802.
    return p.mindestensEinerGefuellt(formel.terme) && p.istGefuellt(saldo)
           && p.rechne(formel) != p.zahl(saldo);
}

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {606475, "6013901",
     [](Pruefung& p) {
         // Expects the lower of the six percent amount and the ceiling. With 6013401 = 60.00 and
         // 6013801 = 1950.00 the entry must be 60.00; 1950.00 would be reported. One of the two
         // amounts is enough to start the comparison. The filled tests leave the remaining cases
         // to other rules: 606468 handles a result without either amount, and 606469 an amount
         // without a result. The accepted figure must then reappear in 6007102, which 606473
         // checks for presence and 606476 for equality, so in this example 60.00 is expected there
         // as well.
         return p.istGefuellt("6013901") && p.mindestensEinerGefuellt("6013401, 6013801")
                && p.zahl("6013901") != minimum(p.zahl("6013401"), p.zahl("6013801"));
     },
     "Bei den nichtabziehbaren Schuldzinsen sind entweder 6 % der kumulierten Überentnahmen oder der "
     "Höchstbetrag der nicht abziehbaren Schuldzinsen zu erfassen. Einzutragen ist der niedrigere "
     "Betrag."_latin9},
    {607430, "6013301",
     [](Pruefung& p) { return saldoWeichtAb(p, "6012901 + 6013001 - 6013202", "6013301"); },
     "Der angegebene Betrag der kumulierten Über-/ Unterentnahmen stimmt nicht mit dem sich anhand der "
     "erklärten Einzelbeträge (Überentnahme des laufenden Wirtschaftsjahres + Überentnahmen der "
     "vorangegangenen Wirtschaftsjahre - Verbleibender Betrag aus Unterentnahmen und Verlust) ergebenden "
     "Betrag überein."_latin9},
    {606431, "6012601", WennEinerGefuelltDannPflicht<"6012501, 6012201, 6012301", "6012601">,
     "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen, Gewinn und/oder Einlagen sind  "
     "angegeben, die Über-/Unterentnahme des laufenden Wirtschaftsjahres wurde jedoch nicht erklärt."_latin9},
    {606432, "6012601", WennGefuelltDannPflicht<"6012601", "6012501, 6012201, 6012301">,
     "Es wurde die Über-/Unterentnahme des lfd. Wirtschaftsjahres angegeben, es wurden aber weder Entnahmen "
     "einschl. Sach-, Leistungs- und Nutzungsentnahmen noch der Gewinn noch Einlagen erklärt."_latin9},
    {606433, "6012601",
     [](Pruefung& p) { return saldoWeichtAb(p, "6012501 - 6012201 - 6012301", "6012601"); },
     "Der eingetragene Wert zu den Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem "
     "Saldo der Einzelwerte (Entnahmen - Gewinn - Einlagen)."_latin9},
    {606428, "6013301", WennEinerGefuelltDannPflicht<"6012901, 6013001, 6013202", "6013301">,
     "Es wurde eine Überentnahme des laufenden Wirtschaftsjahres, Überentnahmen der vorangegangenen "
     "Wirtschaftsjahre und/oder ein verbleibender Betrag angegeben, die kumulierte Über-/Unterentnahme wurde "
     "jedoch nicht erklärt."_latin9},
    {606429, "6013301", WennGefuelltDannPflicht<"6013301", "6012901, 6013001, 6013202">,
     "Es wurde eine kumulierte Über-/Unterentnahme angegeben aber keine Einzelbeträge (Überentnahme des "
     "laufenden Wirtschaftsjahres, Überentnahmen der vorangegangenen Wirtschaftsjahre, Verbleibender Betrag "
     "aus Unterentnahmen und Verlust)."_latin9},
    {606438, "6013401", WennGefuelltDannPflicht<"6013301", "6013401">,
     "Es wurde eine kumulierte Über-/Unterentnahme angegeben, die Position \"davon 6 Prozent\" wurde jedoch "
     "nicht erklärt."_latin9},
    {606439, "6013401", WennGefuelltDannPflicht<"6013401", "6013301">,
     "Die Position \"davon 6 Prozent\" wurde angegeben, die kumulierte Über-/Unterentnahme wurde jedoch "
     "nicht erklärt."_latin9},
    {606451, "6013201", WennEinerGefuelltDannPflicht<"6013502, 6013602, 6013702, 6013802", "6013201">,
     "Es wurden Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre und/oder ein Verlust "
     "des laufenden und der vorangegangenen Wirtschaftsjahre angegeben, der verbleibende Betrag wurde jedoch "
     "nicht erklärt."_latin9},
    {606452, "6013201", WennGefuelltDannPflicht<"6013201", "6013502, 6013602, 6013702, 6013802">,
     "Es wurde ein verbleibender Betrag angegeben, es wurden jedoch weder Unterentnahmen des laufenden und "
     "der vorangegangenen Wirtschaftsjahre noch ein Verlust des laufenden und der vorangegangenen "
     "Wirtschaftsjahre erklärt."_latin9},
    {606453, "6013201",
     [](Pruefung& p) { return saldoWeichtAb(p, "6013502 + 6013602 - 6013702 - 6013802", "6013201"); },
     "Der verbleibende Betrag entspricht nicht dem Saldo der Einzelwerte (Unterentnahmen des lfd. "
     "Wirtschaftsjahres + Unterentnahmen der vorangegangenen Wirtschaftsjahre - Verlust des lfd. "
     "Wirtschaftsjahres - Verlust der vorangegangenen Wirtschaftsjahre)."},
    {606458, "6013801", WennEinerGefuelltDannPflicht<"6012202, 6012302", "6013801">,
     "Bei der Höchstbetragsberechnung wurden Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den "
     "übrigen Schuldzinsen) angegeben, der Höchstbetrag der nicht abziehbaren Schuldzinsen wurde jedoch "
     "nicht angegeben."_latin9},
    {606459, "6013801", WennGefuelltDannPflicht<"6013801", "6012202, 6012302">,
     "Bei der Höchstbetragsberechnung wurde der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, "
     "es wurden jedoch keine Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) "
     "erklärt."_latin9},
    {606468, "6013901", WennGefuelltDannPflicht<"6013901", "6013401, 6013801">,
     "Es wurden nicht abziehbare Schuldzinsen angegeben, jedoch weder die Position \"davon 6 Prozent\" noch "
     "der Höchstbetrag der nicht abziehbaren Schuldzinsen."_latin9},
    {606469, "6013901", WennEinerGefuelltDannPflicht<"6013401, 6013801", "6013901">,
     "Es wurde die Position \"davon 6 Prozent\" und/oder der Höchstbetrag der nicht abziehbaren Schuldzinsen "
     "angegeben, die nicht abziehbaren Schuldzinsen jedoch nicht."_latin9},
    {606496, "6013602",
     [](Pruefung& p) { return p.zahl("6013001") > 0 && p.zahl("6013602") > 0; },
     "Es liegen sowohl eine Eintragung zu Überentnahmen der vorangegangenen Wirtschaftsjahre (positiver "
     "Betrag) als auch eine Eintragung zu Unterentnahmen der vorangegangenen Wirtschaftsjahre (negativer "
     "Betrag) vor, obwohl sich diese gegenseitig ausschließen."_latin9},
    {606473, "6013901", WennGefuelltDannPflicht<"6013901", "6007102">,
     "Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Anlage SZE, Nicht abziehbare Schuldzinsen) "
     "wurde nicht als Hinzurechnungsbetrag nach § 4 Absatz 4a EStG in die Anlage Kavo übertragen."_latin9},
    {606476, "6013901", UebertragWeichtAb<"6013901", "6007102">,
     "Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Anlage SZE, Nicht abziehbare Schuldzinsen) "
     "entspricht nicht dem in die Anlage Kavo übertragenen Hinzurechnungsbetrag nach § 4 Absatz 4a "
     "EStG."_latin9},
    {600649, "6007421",
     [](Pruefung& p) {
         // Unlike its neighbours this rule reads no interest field: it links the disposals of
         // company shares, 6007421, to the profit corrections 6006902 and 6006903. The disposal
         // total must be greater than zero, so an entered 0 asks for no correction. What matters
         // is whether a correction was entered, not how large it is; its amount is not compared
         // with the disposals.
         return p.istGefuellt("6007421") && p.zahl("6007421") > 0 && p.istLeer("6006902, 6006903");
     },
     "Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem "
     "Teileinkünfteverfahren oder § 8b KStG unterliegen (Anlage AVKavo, Summe der Abgänge von Anteilen an "
     "Unternehmen etc.). Jedoch wurde in der Anlage Kavo keine Eintragung zur Korrektur des Gewinns, für "
     "bereits berücksichtigte Beträge für die das Teileinkünfteverfahren oder § 8b KStG gilt, "
     "gemacht."_latin9},
    {606600, "6012501",
     [](Pruefung& p) {
         // Both amounts are compared without asking whether they were entered, so the ANLAGE_SZE
         // test is what keeps the rule quiet for a return with none of those fields filled.
         // Without it, withdrawals stated in Anlage Kavo alone could be reported as a mismatch
         // with a schedule that was not used. One filled field from the list is enough, and it
         // need not be 6012501 itself. With 6012501 = 5000.00 and 6006601 = 4800.00 the rule
         // fires, and the message is attached to the SZE side.
         return p.mindestensEinerGefuellt(ANLAGE_SZE) && p.zahl("6012501") != p.zahl("6006601");
     },
     "Die Entnahmen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des lfd. Wirtschaftsjahres) "
     "entsprechen nicht den Entnahmen in der Anlage Kavo (Entnahmen im Sinne des § 4 Absatz 4a "
     "EStG)."_latin9},
    {606610, "6012301",
     [](Pruefung& p) {
         // Contributions follow the pattern of the withdrawals in 606600, here against 6006701.
         // The profit 6012403 is handled differently, by two rules that divide the cases between
         // them: 606405 compares it with 6007002 when it is filled, and 606411 reports it as
         // missing when it is blank but other ANLAGE_SZE fields are in use. A change to the
         // condition of one must keep the two from overlapping.
         return p.mindestensEinerGefuellt(ANLAGE_SZE) && p.zahl("6012301") != p.zahl("6006701");
     },
     "Die Einlagen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) "
     "entsprechen nicht den Einlagen in der Anlage Kavo (Einlagen im Sinne des § 4 Absatz 4a EStG)."_latin9},
    {606405, "6012403",
     [](Pruefung& p) { return p.istGefuellt("6012403") && p.zahl("6012403") != p.zahl("6007002"); },
     "Der in Anlage SZE eingetragene Gewinn/Verlust entspricht nicht dem eingegebenen Gewinn/Verlust vor "
     "Anwendung des § 4 Absatz 4a EStG laut Anlage Kavo ."_latin9},
    {606411, "6012403",
     [](Pruefung& p) { return p.istLeer("6012403") && p.mindestensEinerGefuellt(ANLAGE_SZE); },
     "In der Anlage SZE fehlt eine Eintragung zum Gewinn/Verlust."},
    {606412, "6012502",
     [](Pruefung& p) {
         // Looks for tax-free gains that were not added back. A correction in 6006903 counts only
         // when it is below zero: -400.00 calls for an entry in 6012502, while 0 or 400.00 does
         // not. The size of 6012502 is not checked against the correction, since the rule ends as
         // soon as that field is filled. The ANLAGE_SZE condition limits it to returns that use
         // the schedule, because the correction itself belongs to Anlage Kavo and can be present
         // without it.
         return p.istLeer("6012502") && p.mindestensEinerGefuellt(ANLAGE_SZE) && p.zahl("6006903") < 0;
     },
     "Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden keine "
     "steuerfreien Gewinne hinzugerechnet, obwohl ein Korrekturbetrag aufgrund steuerfreier Teileinkünfte "
     "(Anlage Kavo, Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren bzw. § 8b KStG gilt) "
     "berücksichtigt wurde."_latin9},
    {606413, "6012602", WennGefuelltDannPflicht<"6012602", "6006703">,
     "Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden Ergebnisanteile "
     "aus Mitunternehmerschaften berücksichtigt, obwohl in der Anlage Kavo bei der Ermittlung des Gewinns, "
     "keine Ergebnisanteile aus Beteiligungen an Personengesellschaften angesetzt worden sind."_latin9},
    {606414, "6012802", WennEinerGefuelltDannPflicht<"6012403, 6012502, 6012602, 6012702", "6012802">,
     "Es wurden ein Gewinn/Verlust, steuerfreie Gewinne, Ergebnisanteile aus Mitunternehmerschaften und/oder "
     "Veräußerungs-/Aufgabengewinn bzw. -verlust angegeben, der maßgebliche Gewinn/Verlust für Zwecke des § "
     "4 Absatz 4a EStG wurde jedoch nicht erklärt."_latin9},
    {606415, "6012802", WennGefuelltDannPflicht<"6012802", "6012403, 6012502, 6012602, 6012702">,
     "Es wurde der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG angegeben, es wurde jedoch "
     "weder ein Gewinn/Verlust, steuerfreie Gewinne, Ergebnisanteile aus Mitunternehmerschaften noch ein "
     "Veräußerungs-/Aufgabengewinn bzw. -verlust angegeben."_latin9},
    {606416, "6012802",
     [](Pruefung& p) { return saldoWeichtAb(p, "6012403 + 6012502 + 6012602 + 6012702", "6012802"); },
     "Der eingetragene Wert zum maßgeblichen Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG entspricht "
     "nicht der Summe der Einzelwerte."_latin9},
    {606499, "6013602",
     [](Pruefung& p) { return p.zahl("6013602") > 0 && p.zahl("6013802") > 0; },
     "Bei der Ermittlung des Hinzurechnungsbetrages wurden Eintragungen zum Verlust der vorangegangenen "
     "Wirtschaftsjahre, als auch zu den Unterentnahmen der vorangegangenen Wirtschaftsjahre vorgenommen, "
     "obwohl sich diese gegenseitig ausschließen."_latin9},
    {606421, "6012201",
     [](Pruefung& p) { return p.zahl("6012201") != mindestensNull(p.zahl("6012802")); },
     "Der eingetragene Gewinn für die Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres "
     "entspricht nicht dem rechnerisch ermittelten maßgeblichen Gewinn für Zwecke des § 4 Absatz 4a EStG "
     "oder es liegt ein Verlust vor. In Verlustfällen darf bei der Ermittlung der Über-/Unterentnahmen als "
     "maßgeblicher Gewinn nur der Wert 0 eingetragen werden."_latin9},
    {606422, "6013702",
     [](Pruefung& p) { return p.zahl("6013702") != mindestensNull(p.zahl("6012802") * -1); },
     "Der eingetragene Verlust für die Ermittlung des Hinzurechnungsbetrages entspricht nicht dem "
     "rechnerisch ermittelten maßgeblichen Verlust für Zwecke des § 4 Absatz 4a EStG oder es liegt ein "
     "Gewinn vor. In Gewinnfällen darf bei der Ermittlung des Hinzurechnungsbetrags als Verlust nur der Wert "
     "0 eingetragen werden."_latin9},
    {606485, "6012901",
     [](Pruefung& p) { return p.zahl("6012901") != mindestensNull(p.zahl("6012601")); },
     "Die eingetragene Überentnahme des laufenden Wirtschaftsjahres für die Ermittlung des "
     "Hinzurechnungsbetrages entspricht nicht der rechnerisch ermittelten Überentnahme des laufenden "
     "Wirtschaftsjahres. Wurde eine Unterentnahme (negativer Wert) errechnet, darf als Überentnahme nur der "
     "Wert 0 eingetragen werden."_latin9},
    {606486, "6013502",
     [](Pruefung& p) { return p.zahl("6013502") != mindestensNull(p.zahl("6012601") * -1); },
     "Die eingetragene Unterentnahme des laufenden Wirtschaftsjahres für die Ermittlung des "
     "Hinzurechnungsbetrages entspricht nicht der rechnerisch ermittelten Unterentnahme des laufenden "
     "Wirtschaftsjahres. Wurde eine Überentnahme (positiver Wert) errechnet, darf als Unterentnahme nur der "
     "Wert 0 eingetragen werden."_latin9},
    {607427, "6013202",
     [](Pruefung& p) { return p.zahl("6013202") != mindestensNull(p.zahl("6013201")); },
     "Der verbleibende Betrag ist nur dann in die Berechnung der kumulierten Über-/Unterentnahmen zu "
     "übernehmen, wenn er positiv ist. Ein negativer Betrag ist zur Verrechnung mit Unterentnahmen für die "
     "Folgejahre festzuhalten."_latin9},
    {606437, "6013401",
     [](Pruefung& p) {
         // Rounding to the cent comes before the comparison, since six percent of a cent amount
         // can have four decimals that an entry in cents could not match: 1234.56 * 0.06 =
         // 74.0736, so 74.07 is expected. The clamp to zero comes last and covers a cumulative
         // under-withdrawal: -1000.00 gives -60.00, so 0 must be entered. The comparison is not
         // guarded by a filled test; presence of the two fields is covered separately by 606438
         // and 606439.
         return p.zahl("6013401")
                != mindestensNull(aufCentAbgerundet(p.zahl("6013301") * "0.06"_dezimal));
     },
     "Der in der Position 'davon 6 Prozent' eingetragene Wert entspricht nicht 6 % der kumulierten "
     "Überentnahme. Ergibt sich eine kumulierte Unterentnahme (negativer Betrag) darf in der Position 'davon "
     "6 Prozent' nur der Wert 0 eingetragen werden."_latin9},
    {606457, "6013801",
     [](Pruefung& p) {
         // The reduction is taken off before the clamp to zero, and that order matters: clamping
         // the difference first would still let the result fall below zero afterwards. With
         // 6012202 = 5000.00 and 6012302 = 1000.00 the expected ceiling is 4000.00 less
         // KUERZUNGSBETRAG. If the difference is smaller than KUERZUNGSBETRAG, the expected entry
         // is 0, and the minimum in 606475 then becomes 0 as well, unless 6013401 is lower. A
         // positive correction amount 6012302 lowers the ceiling.
         return p.zahl("6013801") != mindestensNull(p.rechne("6012202 - 6012302") - KUERZUNGSBETRAG);
     },
     "Der bei der Höchstbetragsberechnung eingetragene Höchstbetrag stimmt nicht mit dem sich anhand der "
     "erklärten Einzelbeträge ergebenden Betrag überein. Ergibt die Berechnung einen negativen Betrag, darf "
     "beim Höchstbetrag nur der Wert 0 eingetragen werden."_latin9},
    {606462, "6012202",
     [](Pruefung& p) {
         // The remaining interest is the starting figure of the ceiling calculation, so a
         // difference from 6004303 in Anlage Kavo would carry on into 6013801 and possibly
         // 6013901. As with 606600 and 606610, the ANLAGE_SZE test stops a return without that
         // schedule from being compared.
         return p.mindestensEinerGefuellt(ANLAGE_SZE) && p.zahl("6012202") != p.zahl("6004303");
     },
     "Die in der Anlage SZE erklärten übrigen Schuldzinsen (Höchstbetragsberechnung) entsprechen nicht den "
     "übrigen Schuldzinsen in der Anlage Kavo."_latin9},
};
// clang-format on

}  // namespace

// The rules work on entered values, not on results of earlier rules, so table order is not
// calculation order and one wrong entry can raise several messages: a wrong 6013301 can trigger
// both 607430 and 606437. The split rules come in mirrored pairs and should be changed together.
// For 6012802 = -800.00, 606421 expects a profit of 0 in 6012201 and 606422 a loss of 800.00 in
// 6013702; for +800.00 the two swap. Rules 606485 and 606486 divide 6012601 in the same way, so
// losses and under-withdrawals are entered there as positive amounts.
constexpr Regelgruppe SCHULDZINSEN{"/KAVO/AnlEPRZins821/Schuldzinsen", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
