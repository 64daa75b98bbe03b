/*
 * Checks the reserves, hidden reserves and § 4g adjustment items of the supplementary details. Two
 * totals are guarded from three sides: total without parts, parts without total, and total
 * differing from its parts. For additions, 6005901, 6006901 and 6005401 feed 6006301 (600862,
 * 600859, 600875); for releases, 6005902 and 6005402 feed 6006302 (600884, 600889, 600990).
 * Separate rules relate the adjustment item 6005401 to its release 6005402 and to the proceeds in
 * 6000801, and others accept explanatory text only beside the amounts it explains. A new part must
 * be added to the three rules of its total together.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {600862, "6006301", WennGefuelltDannPflicht<"6006301", "6005901, 6006901, 6005401">,
     "Es wurde die Summe der Rücklagen, stillen Reserven und Ansparabschreibungen - Bildung/Übertragung "
     "angegeben, aber keine Einzelwerte zur Berechnung der Summe."_latin9},
    {600872, "6005402",
     [](Pruefung& p) { return p.istGefuellt("6005401") && p.zahl("6005401") > 0 && p.istLeer("6005402"); },
     "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein Auflösungsbetrag wurde jedoch nicht "
     "angegeben."_latin9},
    {600873, "6005402",
     [](Pruefung& p) {
         // The release must reach 20 % of the adjustment item, less one cent so that rounding does
         // not trigger the rule. For 6005401 = 1000.00 the limit is 200.00 - 0.01 = 199.99: a
         // release of 199.99 passes, 199.98 is reported. With an item of 0 the limit is -0.01, so
         // a release of 0 passes too. The test for filled fields comes first because a blank
         // release beside a positive item already belongs to 600872; without it, one omission
         // could produce both messages. The factors are given as text literals, which keeps them
         // out of binary floating point.
         return p.istGefuellt("6005401, 6005402")
                && p.zahl("6005402") < p.zahl("6005401") * "0.20"_dezimal - "0.01"_dezimal;
     },
     "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht "
     "mindestens 20% vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."_latin9},
    {600874, "6005401",
     [](Pruefung& p) { return p.istGefuellt("6005401, 6000801") && p.zahl("6005401") > p.zahl("6000801"); },
     "Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch die "
     "erklärten Betriebseinnahmen aus der Veräußerung oder Entnahme von Anlagevermögen."_latin9},
    {600875, "6006301", SummenfeldWeichtAb<"6006301", "6005901, 6006901, 6005401">,
     "Der als Summe der Rücklagen und stillen Reserven - Bildung/Übertragung berechnete Wert entspricht "
     "nicht der Summe der Einzelwerte."_latin9},
    {600859, "6006301", WennEinerGefuelltDannPflicht<"6005901, 6006901, 6005401", "6006301">,
     "Es wurden Einzelwerte zu Rücklagen und stillen Reserven - Bildung/Übertragung angegeben, die "
     "Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt."_latin9},
    {600889, "6006302", WennEinerGefuelltDannPflicht<"6005902, 6005402", "6006302">,
     "Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme "
     "(Auflösung) wurde jedoch nicht erklärt."_latin9},
    {600884, "6006302", WennGefuelltDannPflicht<"6006302", "6005902, 6005402">,
     "Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, aber "
     "keine Einzelwerte."_latin9},
    {600891, "6006320", WennGefuelltDannPflicht<"6006320", "6006301, 6006302">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Rücklagen, stille Reserven und "
     "Ansparabschreibungen eingegeben haben."_latin9},
    {600910, "6008906", WennGefuelltDannPflicht<"6008920", "6008906">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor "
     "drei Jahren gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben "
     "haben."_latin9},
    {600911, "6009001", WennGefuelltDannPflicht<"6009020", "6009001">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor "
     "zwei Jahren gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben "
     "haben."_latin9},
    {600912, "6009102", WennGefuelltDannPflicht<"6009121", "6009102">,
     "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch eine Rückgängigmachung der vor "
     "einem Jahr gebildeten Investitionsabzugsbeträge nach § 7g Absatz 3 bzw. 4 EStG eingegeben "
     "haben."_latin9,
     /*gemeldeteNummer=*/600890},
    {600990, "6006302", SummenfeldWeichtAb<"6006302", "6005902, 6005402">,
     "Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert "
     "entspricht nicht der Summe der Einzelwerte."_latin9},
};
// clang-format on

}  // namespace

// The reported field in an entry is chosen separately from the check's arguments, so changing one
// does not change the other. Rule 600891 is triggered by the explanation 6006320 and reports that
// same field, while 600910 is triggered by the explanation 6008920 but reports the missing amount
// 6008906; 600911 and 600912 follow the second pattern. Rule 600912 also sets gemeldeteNummer to
// 600890, so a search for either number should lead to that entry.
constexpr Regelgruppe ERGAENZENDE_ANGABEN{"/KAVO/AnlKavo803/Ergaenzende_Angaben", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
