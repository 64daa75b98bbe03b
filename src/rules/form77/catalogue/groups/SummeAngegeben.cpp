#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

/// The releases of the pooled items of 2014 back to 2010.
constexpr Felder AUFLOESUNGSBETRAEGE = "6007394, 6017393, 6017397, 6017402, 6017406";

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {607700, "6007013", WennEinerGefuelltDannPflicht<"6007012[1-99]", "6007013">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: "
     "Anschaffungs-/Herstellungskosten/Teilwert wurden Einzelwerte erklärt, die Summe wurde jedoch nicht "
     "angegeben."_latin9},
    {606700, "6007015", WennEinerGefuelltDannPflicht<"6007014[1-99]", "6007015">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606707, "6007017", WennEinerGefuelltDannPflicht<"6007016[1-99]", "6007017">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge wurden Einzelwerte erklärt, "
     "die Summe (Zugänge) wurde jedoch nicht angegeben."_latin9},
    {606708, "6007021", WennEinerGefuelltDannPflicht<"6007020[1-99]", "6007021">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge wurden Einzelwerte erklärt, "
     "die Summe (Abgänge) wurde jedoch nicht angegeben."_latin9},
    {606709, "6007023", WennEinerGefuelltDannPflicht<"6007022[1-99]", "6007023">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des "
     "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606710, "6007033", WennEinerGefuelltDannPflicht<"6007032[1-99]", "6007033">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert "
     "wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch "
     "nicht angegeben."_latin9},
    {606717, "6007035", WennEinerGefuelltDannPflicht<"6007034[1-99]", "6007035">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606718, "6007037", WennEinerGefuelltDannPflicht<"6007036[1-99]", "6007037">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge wurden Einzelwerte erklärt, die Summe "
     "(Zugänge) wurde jedoch nicht angegeben."_latin9},
    {606719, "6007039", WennEinerGefuelltDannPflicht<"6007038[1-99]", "6007039">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag wurden Einzelwerte "
     "erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_latin9},
    {606720, "6007041", WennEinerGefuelltDannPflicht<"6007040[1-99]", "6007041">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge wurden Einzelwerte erklärt, die Summe "
     "(Abgänge) wurde jedoch nicht angegeben."_latin9},
    {606727, "6007043", WennEinerGefuelltDannPflicht<"6007042[1-99]", "6007043">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des "
     "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606728, "6007053", WennEinerGefuelltDannPflicht<"6007052[1-99]", "6007053">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): "
     "Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe "
     "(Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_latin9},
    {606729, "6007055", WennEinerGefuelltDannPflicht<"6007054[1-99]", "6007055">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert zu "
     "Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606730, "6007057", WennEinerGefuelltDannPflicht<"6007056[1-99]", "6007057">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Zugänge wurden "
     "Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_latin9},
    {606737, "6007059", WennEinerGefuelltDannPflicht<"6007058[1-99]", "6007059">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): AfA / "
     "Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht "
     "angegeben."_latin9},
    {606738, "6007061", WennEinerGefuelltDannPflicht<"6007060[1-99]", "6007061">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Abgänge wurden "
     "Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_latin9},
    {606739, "6007063", WennEinerGefuelltDannPflicht<"6007062[1-99]", "6007063">,
     "Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert am "
     "Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606740, "6007113", WennEinerGefuelltDannPflicht<"6007112[1-99]", "6007113">,
     "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert "
     "wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Teilwert) wurde jedoch nicht "
     "angegeben."_latin9},
    {606747, "6007115", WennEinerGefuelltDannPflicht<"6007114[1-99]", "6007115">,
     "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des "
     "Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606748, "6007117", WennEinerGefuelltDannPflicht<"6007116[1-99]", "6007117">,
     "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe "
     "(Zugänge) wurde jedoch nicht angegeben."_latin9},
    {606749, "6007121", WennEinerGefuelltDannPflicht<"6007120[1-99]", "6007121">,
     "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe "
     "(Abgänge) wurde jedoch nicht angegeben."_latin9},
    {606750, "6007123", WennEinerGefuelltDannPflicht<"6007122[1-99]", "6007123">,
     "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums "
     "wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch "
     "nicht angegeben."_latin9},
    {606757, "6007133", WennEinerGefuelltDannPflicht<"6007132[1-99]", "6007133">,
     "Bei häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
     "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
     "angegeben."_latin9},
    {606758, "6007135", WennEinerGefuelltDannPflicht<"6007134[1-99]", "6007135">,
     "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606759, "6007137", WennEinerGefuelltDannPflicht<"6007136[1-99]", "6007137">,
     "Bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) "
     "wurde jedoch nicht angegeben."_latin9},
    {606760, "6007139", WennEinerGefuelltDannPflicht<"6007138[1-99]", "6007139">,
     "Bei häusliches Arbeitszimmer: Gebäudeteil: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die "
     "Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_latin9},
    {606767, "6007141", WennEinerGefuelltDannPflicht<"6007140[1-99]", "6007141">,
     "Bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) "
     "wurde jedoch nicht angegeben."_latin9},
    {606768, "6007143", WennEinerGefuelltDannPflicht<"6007142[1-99]", "6007143">,
     "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {607861, "6007224", WennEinerGefuelltDannPflicht<"6007245[1-99]", "6007224">,
     "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte "
     "erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht "
     "angegeben."_latin9},
    {607863, "6007225", WennEinerGefuelltDannPflicht<"6007246[1-99]", "6007225">,
     "Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_latin9},
    {607865, "6007226", WennEinerGefuelltDannPflicht<"6007247[1-99]", "6007226">,
     "Bei Immaterielle Wirtschaftsgüter: Zugänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
     "jedoch nicht angegeben."_latin9},
    {607867, "6007227", WennEinerGefuelltDannPflicht<"6007248[1-99]", "6007227">,
     "Bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe der "
     "Einzelwerte wurde jedoch nicht angegeben."_latin9},
    {607869, "6007228", WennEinerGefuelltDannPflicht<"6007249[1-99]", "6007228">,
     "Bei Immaterielle Wirtschaftsgüter: Abgänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde "
     "jedoch nicht angegeben."_latin9},
    {607871, "6007229", WennEinerGefuelltDannPflicht<"6007250[1-99]", "6007229">,
     "Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte "
     "erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_latin9},
    {606871, "6007313", WennEinerGefuelltDannPflicht<"6007312[1-99]", "6007313">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
     "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
     "angegeben."_latin9},
    {606872, "6007315", WennEinerGefuelltDannPflicht<"6007314[1-99]", "6007315">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums "
     "wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch "
     "nicht angegeben."_latin9},
    {606873, "6007317", WennEinerGefuelltDannPflicht<"6007316[1-99]", "6007317">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Zugänge wurden Einzelwerte erklärt, die Summe "
     "(Zugänge) wurde jedoch nicht angegeben."_latin9},
    {606874, "6007319", WennEinerGefuelltDannPflicht<"6007318[1-99]", "6007319">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die "
     "Summe (Sonderabschreibung nach § 7g Abs. 5 und 6) wurde jedoch nicht angegeben."_latin9},
    {606875, "6007321", WennEinerGefuelltDannPflicht<"6007320[1-99]", "6007321">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die "
     "Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_latin9},
    {606876, "6007323", WennEinerGefuelltDannPflicht<"6007322[1-99]", "6007323">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Abgänge wurden Einzelwerte erklärt, die Summe "
     "(Abgänge) wurde jedoch nicht angegeben."_latin9},
    {606877, "6007325", WennEinerGefuelltDannPflicht<"6007324[1-99]", "6007325">,
     "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums "
     "wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch "
     "nicht angegeben."_latin9},
    {606878, "6007333", WennEinerGefuelltDannPflicht<"6007332[1-99]", "6007333">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
     "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
     "angegeben."_latin9},
    {606879, "6007335", WennEinerGefuelltDannPflicht<"6007334[1-99]", "6007335">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums "
     "wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch "
     "nicht angegeben."_latin9},
    {606880, "6007337", WennEinerGefuelltDannPflicht<"6007336[1-99]", "6007337">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Zugänge wurden Einzelwerte erklärt, die Summe "
     "(Zugänge) wurde jedoch nicht angegeben."_latin9},
    {606881, "6007339", WennEinerGefuelltDannPflicht<"6007338[1-99]", "6007339">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung wurden Einzelwerte erklärt, die "
     "Summe (Sonderabschreibung nach § 7g Abs. 5 und 6) wurde jedoch nicht angegeben."_latin9},
    {606882, "6007341", WennEinerGefuelltDannPflicht<"6007340[1-99]", "6007341">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die "
     "Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_latin9},
    {606883, "6007343", WennEinerGefuelltDannPflicht<"6007342[1-99]", "6007343">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Abgänge wurden Einzelwerte erklärt, die Summe "
     "(Abgänge) wurde jedoch nicht angegeben."_latin9},
    {606884, "6007345", WennEinerGefuelltDannPflicht<"6007344[1-99]", "6007345">,
     "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums "
     "wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch "
     "nicht angegeben."_latin9},
    {606885, "6007353", WennEinerGefuelltDannPflicht<"6007352[1-99]", "6007353">,
     "Bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
     "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
     "angegeben."_latin9},
    {606886, "6007355", WennEinerGefuelltDannPflicht<"6007354[1-99]", "6007355">,
     "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606887, "6007357", WennEinerGefuelltDannPflicht<"6007356[1-99]", "6007357">,
     "Bei bewegliche Wirtschaftsgüter: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde "
     "jedoch nicht angegeben."_latin9},
    {606888, "6007359", WennEinerGefuelltDannPflicht<"6007358[1-99]", "6007359">,
     "Bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung wurden Einzelwerte erklärt, die Summe "
     "(Sonderabschreibung nach § 7g Abs. 5 und 6) wurde jedoch nicht angegeben."_latin9},
    {606889, "6007361", WennEinerGefuelltDannPflicht<"6007360[1-99]", "6007361">,
     "Bei bewegliche Wirtschaftsgüter: Andere: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die Summe "
     "(AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_latin9},
    {606890, "6007363", WennEinerGefuelltDannPflicht<"6007362[1-99]", "6007363">,
     "Bei bewegliche Wirtschaftsgüter: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde "
     "jedoch nicht angegeben."_latin9},
    {606891, "6007365", WennEinerGefuelltDannPflicht<"6007364[1-99]", "6007365">,
     "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606901, "6007393", WennEinerGefuelltDannPflicht<"6007384[1-99]", "6007393">,
     "Bei Sammelposten zum laufenden Jahr: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde "
     "jedoch nicht angegeben."_latin9},
    {606902, "6007394", WennEinerGefuelltDannPflicht<"6007385[1-99]", "6007394">,
     "Bei Sammelposten zum laufenden Jahr: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die Summe "
     "(AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_latin9},
    {606903, "6007395", WennEinerGefuelltDannPflicht<"6007386[1-99]", "6007395">,
     "Bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606911, "6007413", WennEinerGefuelltDannPflicht<"6007412[1-99]", "6007413">,
     "Bei Finanzanlagen: Anteile an Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert wurden "
     "Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht "
     "angegeben."_latin9},
    {606912, "6007415", WennEinerGefuelltDannPflicht<"6007414[1-99]", "6007415">,
     "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606913, "6007417", WennEinerGefuelltDannPflicht<"6007416[1-99]", "6007417">,
     "Bei Finanzanlagen: Anteile an Unternehmen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) "
     "wurde jedoch nicht angegeben."_latin9},
    {606914, "6007421", WennEinerGefuelltDannPflicht<"6007420[1-99]", "6007421">,
     "Bei Finanzanlagen: Anteile an Unternehmen: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) "
     "wurde jedoch nicht angegeben."_latin9},
    {606915, "6007423", WennEinerGefuelltDannPflicht<"6007422[1-99]", "6007423">,
     "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums wurden "
     "Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606931, "6007433", WennEinerGefuelltDannPflicht<"6007432[1-99]", "6007433">,
     "Bei Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, "
     "die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_latin9},
    {606932, "6007435", WennEinerGefuelltDannPflicht<"6007434[1-99]", "6007435">,
     "Bei Finanzanlagen: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte "
     "erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht "
     "angegeben."_latin9},
    {606933, "6007437", WennEinerGefuelltDannPflicht<"6007436[1-99]", "6007437">,
     "Bei Finanzanlagen: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht "
     "angegeben."_latin9},
    {606934, "6007441", WennEinerGefuelltDannPflicht<"6007440[1-99]", "6007441">,
     "Bei Finanzanlagen: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht "
     "angegeben."_latin9},
    {606935, "6007443", WennEinerGefuelltDannPflicht<"6007442[1-99]", "6007443">,
     "Bei Finanzanlagen: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, "
     "die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606941, "6007513", WennEinerGefuelltDannPflicht<"6007512[1-99]", "6007513">,
     "Bei Umlaufvermögen: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe "
     "(Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_latin9},
    {606942, "6007515", WennEinerGefuelltDannPflicht<"6007514[1-99]", "6007515">,
     "Bei Umlaufvermögen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht "
     "angegeben."_latin9},
    {606943, "6007517", WennEinerGefuelltDannPflicht<"6007516[1-99]", "6007517">,
     "Bei Umlaufvermögen: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht "
     "angegeben."_latin9},
    {606944, "6007519", WennEinerGefuelltDannPflicht<"6007518[1-99]", "6007519">,
     "Bei Umlaufvermögen: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die "
     "Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_latin9},
    {606951, "6007071", WennEinerGefuelltDannPflicht<"6007039, 6007059", "6007071">,
     "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude "
     "und/oder die Summe AfA/Auflösungsbetrag für Andere (z.B. grundstücksgleiche Rechte) angegeben, die "
     "Summe aller AfA Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch "
     "nicht erklärt."_latin9},
    {606952, "6007071", WennGefuelltDannPflicht<"6007071", "6007039, 6007059">,
     "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA Beträge/Auflösungsbeträge bei "
     "Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe "
     "AfA/Auflösungsbetrag für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt."_latin9},
    {606955, "6007371", WennEinerGefuelltDannPflicht<"6007319, 6007339, 6007359", "6007371">,
     "Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die "
     "Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche "
     "Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Abs. 5 und 6 EStG wurde jedoch "
     "nicht erklärt."_latin9},
    {606956, "6007371", WennGefuelltDannPflicht<"6007371", "6007319, 6007339, 6007359">,
     "Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibung nach § 7g Abs. 5 und 6 EStG "
     "angegeben, es wurde jedoch weder Sonderabschreibung für Kraftfahrzeuge noch Sonderabschreibung für "
     "Büroausstattung noch Sonderabschreibung für andere bewegliche Wirtschaftsgüter erklärt."_latin9},
    {606957, "6007372", WennEinerGefuelltDannPflicht<"6007321, 6007341, 6007361", "6007372">,
     "Bei beweglichen Wirtschaftsgütern wurde die AfA/der Auflösungsbetrag für Kraftfahrzeuge und/oder die "
     "AfA/der Auflösungsbetrag für Büroausstattung und/oder die AfA/der Auflösungsbetrag für andere "
     "bewegliche Wirtschaftsgüter angegeben, die Summe AfA/Auflösungsbetrag wurde jedoch nicht "
     "erklärt."_latin9},
    {606958, "6007372", WennGefuelltDannPflicht<"6007372", "6007321, 6007341, 6007361">,
     "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch "
     "weder die AfA/der Auflösungsbetrag für Kraftfahrzeuge noch die AfA/der Auflösungsbetrag für "
     "Büroausstattung noch die AfA/der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter "
     "angegeben."_latin9},
    {608071, "6017398", BerechnetWeichtAb<"6017396 - 6017397", "6017398">,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz "
     "2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - "
     "AfA/Auflösungsbetrag) ab."_latin9},
    {606836, "6017401", BerechnetWeichtAb<"6017401 - 6017402", "6017403">,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Abs. 2a "
     "EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - "
     "AfA/Auflösungsbetrag) ab."_latin9},
    {606959, "6017405", BerechnetWeichtAb<"6017405", "6017406">,
     "Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom Buchwert zu "
     "Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum abgelaufen "
     "ist."_latin9},
    {606960, "6017399",
     [](Pruefung& p) {
         // The total is added to the guard list but left out of the sum, because including it
         // there would count it twice. Releases of 100.00, 80.00, 60.00, 40.00 and 20.00 require
         // 300.00 in 6017399; 250.00 is reported. One filled field out of the five releases and
         // the total is enough to start the comparison, so a total without releases and releases
         // without a total both get this far, and no separate presence rule for 6017399 exists in
         // this table. If the six fields are blank the rule stays silent. A further year's release
         // has to be added to AUFLOESUNGSBETRAEGE, which serves both places.
         return p.mindestensEinerGefuellt(AUFLOESUNGSBETRAEGE.und("6017399"))
                && p.summe(AUFLOESUNGSBETRAEGE) != p.zahl("6017399");
     },
     "Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch "
     "ermittelten Wert ab."_latin9},
};
// clang-format on

}  // namespace

// When adding a column, look up its total field instead of deriving it. In most blocks the total
// is the column code plus one, as with 6007012 and 6007013, but for current-year pooled items it
// is plus nine (6007384 to 6007393), and for intangible assets it is 21 lower (6007245 to
// 6007224). A column that also counts towards an overall figure needs its total in two rules, one
// per direction: 6007319, 6007339 and 6007359 appear in both 606955 and 606956, and 6007321,
// 6007341 and 6007361 in both 606957 and 606958. Updating one alone would make the two directions
// disagree.
constexpr Regelgruppe SUMME_ANGEGEBEN{"/KAVO/AnlKavoAnlV811/Pruefung_Summe_angegeben", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
