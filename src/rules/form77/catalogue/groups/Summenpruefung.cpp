/*
 * Builds a compile-time table of arithmetic plausibility rules for asset-schedule amounts and
 * publishes it as one rule group. An entry ties a rule number and the field it concerns to a check
 * instantiated from field expressions, plus the German message for a mismatch. The checks form
 * layers: individual values such as 6007014[1-99] must add up to the declared total 6007015, some
 * totals must add up to a combined total such as 6007071, and closing book values must follow from
 * opening value, additions and deductions. That last check runs on declared totals and, for most
 * asset classes, also per line through the index [z].
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {607702, "6007015", SummeWeichtAb<"6007014[1-99]", "6007015">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt "
     "nicht mit dem erklärten Summenwert überein."_latin9},
    {607703, "6007017", SummeWeichtAb<"6007016[1-99]", "6007017">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607705, "6007021", SummeWeichtAb<"6007020[1-99]", "6007021">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607706, "6007023", SummeWeichtAb<"6007022[1-99]", "6007023">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt "
     "nicht mit dem erklärten Summenwert überein."_latin9},
    {607707, "6007013", SummeWeichtAb<"6007012[1-99]", "6007013">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht "
     "mit dem erklärten Summenwert überein."_latin9},
    {607712, "6007035", SummeWeichtAb<"6007034[1-99]", "6007035">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit "
     "dem erklärten Summenwert überein."_latin9},
    {607713, "6007037", SummeWeichtAb<"6007036[1-99]", "6007037">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Gebäude: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607715, "6007041", SummeWeichtAb<"6007040[1-99]", "6007041">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Gebäude: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607716, "6007043", SummeWeichtAb<"6007042[1-99]", "6007043">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit "
     "dem erklärten Summenwert überein."_latin9},
    {607717, "6007033", SummeWeichtAb<"6007032[1-99]", "6007033">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem "
     "erklärten Summenwert überein."_latin9},
    {607718, "6007039", SummeWeichtAb<"6007038[1-99]", "6007039">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607722, "6007055", SummeWeichtAb<"6007054[1-99]", "6007055">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607723, "6007057", SummeWeichtAb<"6007056[1-99]", "6007057">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Zugänge stimmt nicht mit dem "
     "erklärten Summenwert überein."_latin9},
    {607725, "6007061", SummeWeichtAb<"6007060[1-99]", "6007061">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Abgänge stimmt nicht mit dem "
     "erklärten Summenwert überein."_latin9},
    {607726, "6007063", SummeWeichtAb<"6007062[1-99]", "6007063">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert am Ende des "
     "Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607727, "6007053", SummeWeichtAb<"6007052[1-99]", "6007053">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): "
     "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607728, "6007059", SummeWeichtAb<"6007058[1-99]", "6007059">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und "
     "grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): AfA/Auflösungsbetrag stimmt nicht "
     "mit dem erklärten Summenwert überein."_latin9},
    {607732, "6007115", SummeWeichtAb<"6007114[1-99]", "6007115">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem "
     "erklärten Summenwert überein."_latin9},
    {607733, "6007117", SummeWeichtAb<"6007116[1-99]", "6007117">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Anteil Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607735, "6007121", SummeWeichtAb<"6007120[1-99]", "6007121">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Anteil Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607736, "6007123", SummeWeichtAb<"6007122[1-99]", "6007123">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607737, "6007113", SummeWeichtAb<"6007112[1-99]", "6007113">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607742, "6007135", SummeWeichtAb<"6007134[1-99]", "6007135">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607743, "6007137", SummeWeichtAb<"6007136[1-99]", "6007137">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607745, "6007141", SummeWeichtAb<"6007140[1-99]", "6007141">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607746, "6007143", SummeWeichtAb<"6007142[1-99]", "6007143">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: "
     "Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607747, "6007133", SummeWeichtAb<"6007132[1-99]", "6007133">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
     "Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607748, "6007139", SummeWeichtAb<"6007138[1-99]", "6007139">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
     "Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607772, "6007315", SummeWeichtAb<"6007314[1-99]", "6007315">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607773, "6007317", SummeWeichtAb<"6007316[1-99]", "6007317">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607774, "6007319", SummeWeichtAb<"6007318[1-99]", "6007319">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Sonderabschreibung nach § 7g Abs. 5 und 6 stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607776, "6007323", SummeWeichtAb<"6007322[1-99]", "6007323">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607777, "6007325", SummeWeichtAb<"6007324[1-99]", "6007325">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607778, "6007313", SummeWeichtAb<"6007312[1-99]", "6007313">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607779, "6007321", SummeWeichtAb<"6007320[1-99]", "6007321">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Kraftfahrzeuge: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607782, "6007335", SummeWeichtAb<"6007334[1-99]", "6007335">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607783, "6007337", SummeWeichtAb<"6007336[1-99]", "6007337">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607784, "6007339", SummeWeichtAb<"6007338[1-99]", "6007339">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Sonderabschreibung nach § 7g Abs. 5 und 6 stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607786, "6007343", SummeWeichtAb<"6007342[1-99]", "6007343">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607787, "6007345", SummeWeichtAb<"6007344[1-99]", "6007345">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607788, "6007333", SummeWeichtAb<"6007332[1-99]", "6007333">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607789, "6007341", SummeWeichtAb<"6007340[1-99]", "6007341">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Büroausstattung: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607792, "6007355", SummeWeichtAb<"6007354[1-99]", "6007355">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607793, "6007357", SummeWeichtAb<"6007356[1-99]", "6007357">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607794, "6007359", SummeWeichtAb<"6007358[1-99]", "6007359">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Sonderabschreibung nach § 7g Abs. 5 und 6 stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607796, "6007363", SummeWeichtAb<"6007362[1-99]", "6007363">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607797, "6007365", SummeWeichtAb<"6007364[1-99]", "6007365">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607798, "6007353", SummeWeichtAb<"6007352[1-99]", "6007353">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607799, "6007361", SummeWeichtAb<"6007360[1-99]", "6007361">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: "
     "Andere: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607802, "6007415", SummeWeichtAb<"6007414[1-99]", "6007415">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an "
     "Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten "
     "Summenwert überein."_latin9},
    {607803, "6007417", SummeWeichtAb<"6007416[1-99]", "6007417">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an "
     "Unternehmen: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607804, "6007421", SummeWeichtAb<"6007420[1-99]", "6007421">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an "
     "Unternehmen: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607805, "6007423", SummeWeichtAb<"6007422[1-99]", "6007423">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an "
     "Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607807, "6007413", SummeWeichtAb<"6007412[1-99]", "6007413">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an "
     "Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607808, "6007393", SummeWeichtAb<"6007384[1-99]", "6007393">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden "
     "Jahr: Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."_latin9},
    {607809, "6007394", SummeWeichtAb<"6007385[1-99]", "6007394">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden "
     "Jahr: AfA-/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA-/Auflösungsbetrag) "
     "überein."_latin9},
    {607810, "6007395", SummeWeichtAb<"6007386[1-99]", "6007395">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden "
     "Jahr: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "(Buchwert am Ende des Gewinnermittlungszeitraums) überein."_latin9},
    {607812, "6007435", SummeWeichtAb<"6007434[1-99]", "6007435">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
     "Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607813, "6007437", SummeWeichtAb<"6007436[1-99]", "6007437">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Zugänge "
     "stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607814, "6007441", SummeWeichtAb<"6007440[1-99]", "6007441">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Abgänge "
     "stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607815, "6007443", SummeWeichtAb<"6007442[1-99]", "6007443">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
     "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607816, "6007433", SummeWeichtAb<"6007432[1-99]", "6007433">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: "
     "Anschaffungs-/Herstellungskosten/Teilwert stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607822, "6007515", SummeWeichtAb<"6007514[1-99]", "6007515">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Zugänge stimmt "
     "nicht mit dem erklärten Summenwert überein."_latin9},
    {607823, "6007517", SummeWeichtAb<"6007516[1-99]", "6007517">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Abgänge stimmt "
     "nicht mit dem erklärten Summenwert überein."_latin9},
    {607824, "6007519", SummeWeichtAb<"6007518[1-99]", "6007519">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Buchwert am "
     "Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_latin9},
    {607825, "6007513", SummeWeichtAb<"6007512[1-99]", "6007513">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: "
     "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
     "überein."_latin9},
    {607834, "6007371", SummenfeldWeichtAb<"6007371", "6007319, 6007339, 6007359">,
     "Die eingetragene Summe der Sonderabschreibungen nach § 7g Abs. 5 und 6 EStG stimmt nicht mit der sich "
     "rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein."_latin9},
    {607837, "6007372", SummenfeldWeichtAb<"6007372", "6007321, 6007341, 6007361">,
     "Die eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter stimmt nicht mit der "
     "sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein."_latin9},
    {607840, "6007071", SummenfeldWeichtAb<"6007071", "6007039, 6007059">,
     "Die eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude und grundstücksgleiche "
     "Rechte stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden "
     "Summe überein."_latin9},
    {607862, "6007224", SummeWeichtAb<"6007245[1-99]", "6007224">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Anschaffungs-/Herstellungskosten/Teilwert stimmt nicht mit dem erklärten Summenwert  "
     "(Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein."_latin9},
    {607864, "6007225", SummeWeichtAb<"6007246[1-99]", "6007225">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert "
     "zu Beginn des Gewinnermittlungszeitraums) überein."_latin9},
    {607866, "6007226", SummeWeichtAb<"6007247[1-99]", "6007226">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."_latin9},
    {607868, "6007227", SummeWeichtAb<"6007248[1-99]", "6007227">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA/Auflösungsbetrag) überein."_latin9},
    {607870, "6007228", SummeWeichtAb<"6007249[1-99]", "6007228">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Abgänge stimmt nicht mit dem erklärten Summenwert (Abgänge) überein."_latin9},
    {607872, "6007229", SummeWeichtAb<"6007250[1-99]", "6007229">,
     "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
     "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am "
     "Ende des Gewinnermittlungszeitraums) überein."_latin9},
    {608006, "6007023", BerechnetWeichtAb<"6007015 + 6007017 - 6007021", "6007023">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
     "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."_latin9},
    {608106, "6007022[z]", BerechnetWeichtAb<"6007014[z] + 6007016[z] - 6007020[z]", "6007022[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht "
     "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + "
     "Zugänge - Abgänge)."_latin9},
    {608010, "6007043", BerechnetWeichtAb<"6007035 + 6007037 - 6007039 - 6007041", "6007043">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude entspricht "
     "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) "
     "+ Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_latin9},
    {608110, "6007042[z]",
     BerechnetWeichtAb<"6007034[z] + 6007036[z] - 6007038[z] - 6007040[z]", "6007042[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich "
     "rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums  + Zugänge  - "
     "AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608015, "6007063", BerechnetWeichtAb<"6007055 + 6007057 - 6007059 - 6007061", "6007063">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche "
     "Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag - Abgänge "
     "(Summe))."_latin9},
    {608115, "6007062[z]",
     BerechnetWeichtAb<"6007054[z] + 6007056[z] - 6007058[z] - 6007060[z]", "6007062[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte "
     "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums + Zugänge  - AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608021, "6007123", BerechnetWeichtAb<"6007115 + 6007117 - 6007121", "6007123">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
     "des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu "
     "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe))."_latin9},
    {608121, "6007122[z]", BerechnetWeichtAb<"6007114[z] + 6007116[z] - 6007120[z]", "6007122[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
     "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn "
     "des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_latin9},
    {608030, "6007143", BerechnetWeichtAb<"6007135 + 6007137 - 6007139 - 6007141", "6007143">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des "
     "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn "
     "des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge "
     "(Summe))."_latin9},
    {608130, "6007142[z]",
     BerechnetWeichtAb<"6007134[z] + 6007136[z] - 6007138[z] - 6007140[z]", "6007142[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen "
     "Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608046, "6007229", BerechnetWeichtAb<"6007225 + 6007226 - 6007227 - 6007228", "6007229">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen "
     "Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge "
     "(Summe))."_latin9},
    {608146, "6007250[z]",
     BerechnetWeichtAb<"6007246[z] + 6007247[z] - 6007248[z] - 6007249[z]", "6007250[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen "
     "Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums + Zugänge  - AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608055, "6007325", BerechnetWeichtAb<"6007315 + 6007317 - 6007319 - 6007321 - 6007323", "6007325">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge "
     "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Abs. 5 und 6 "
     "(Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_latin9},
    {608155, "6007324[z]",
     BerechnetWeichtAb<"6007314[z] + 6007316[z] - 6007318[z] - 6007320[z] - 6007322[z]", "6007324[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht "
     "dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - "
     "Sonderabschreibung nach § 7g Abs. 5 und 6 - AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608060, "6007345", BerechnetWeichtAb<"6007335 + 6007337 - 6007339 - 6007341 - 6007343", "6007345">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung "
     "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Abs. 5 und 6 "
     "(Summe) - AfA/Auflösungsbetrag - Abgänge (Summe))."_latin9},
    {608160, "6007344[z]",
     BerechnetWeichtAb<"6007334[z] + 6007336[z] - 6007338[z] - 6007340[z] - 6007342[z]", "6007344[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht "
     "dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - "
     "Sonderabschreibung nach § 7g Abs. 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608065, "6007365", BerechnetWeichtAb<"6007355 + 6007357 - 6007359 - 6007361 - 6007363", "6007365">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche "
     "Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Abs. 5 und 6 "
     "(Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_latin9},
    {608165, "6007364[z]",
     BerechnetWeichtAb<"6007354[z] + 6007356[z] - 6007358[z] - 6007360[z] - 6007362[z]", "6007364[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche "
     "Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Abs. 5 und 6 EStG  - "
     "AfA/Auflösungsbetrag - Abgänge)."_latin9},
    {608067, "6007395", BerechnetWeichtAb<"6007393 - 6007394", "6007395">,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum lfd. Jahr "
     "nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."_latin9},
    {608167, "6007386[z]", BerechnetWeichtAb<"6007384[z] - 6007385[z]", "6007386[z]">,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum lfd. Jahr "
     "nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."_latin9},
    {608068, "6017394", BerechnetWeichtAb<"6017392 - 6017393", "6017394">,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Abs. 2a "
     "EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."_latin9},
    {608070, "6007423", BerechnetWeichtAb<"6007415 + 6007417 - 6007421", "6007423">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an "
     "Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich "
     "rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge "
     "(Summe) - Abgänge (Summe))."_latin9},
    {608170, "6007422[z]", BerechnetWeichtAb<"6007414[z] + 6007416[z] - 6007420[z]", "6007422[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren "
     "Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert "
     "(Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_latin9},
    {608075, "6007443", BerechnetWeichtAb<"6007435 + 6007437 - 6007441", "6007443">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht "
     "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + "
     "Zugänge - Abgänge)."_latin9},
    {608175, "6007442[z]", BerechnetWeichtAb<"6007434[z] + 6007436[z] - 6007440[z]", "6007442[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht "
     "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + "
     "Zugänge - Abgänge)."_latin9},
    {608080, "6007519", BerechnetWeichtAb<"6007513 + 6007515 - 6007517", "6007519">,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert "
     "auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert "
     "(Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe))."_latin9},
    {608180, "6007518[z]", BerechnetWeichtAb<"6007512[z] + 6007514[z] - 6007516[z]", "6007518[z]">,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende "
     "Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert "
     "(Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge)."_latin9},
};
// clang-format on

}  // namespace

// Being constexpr, this group requires the whole table to be a constant expression. Its rules are
// not sorted by number: 608106 stands between 608006 and 608010, the line rule usually being the
// totals rule plus 100. SummeWeichtAb and BerechnetWeichtAb take the declared field last,
// SummenfeldWeichtAb takes it first; in all three it equals the entry's own field, so change both
// together. For 608006, totals of 1000 in 6007015, 200 in 6007017 and 300 in 6007021 give 1000 +
// 200 - 300 = 900 as the value expected in 6007023; building rule 608010 also subtracts
// depreciation, 6007039.
constexpr Regelgruppe SUMMENPRUEFUNG{"/KAVO/AnlKavoAnlV811/Summenpruefung", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
