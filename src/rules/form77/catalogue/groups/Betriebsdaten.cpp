/*
 * Checks the basic data of the business, namely its kind, legal form, type of income and business
 * year, and whether entries elsewhere in the form fit them. The legal form and the type of income
 * act as keys: a condition tests the code against a set from Stammdaten.h and then looks at the
 * fields that this code demands or forbids. Missing codes are reported by GESAMTREGELN. The date
 * rules share BEGINN and ENDE and split the possible errors among themselves.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

/// The business year. Its first day has no year of its own and lies in the tax year.
constexpr Datumsfeld BEGINN{"6000302", "dd.MM."};
// Only this date carries a year, so the conditions ask for the year of ENDE alone and take BEGINN
// by month and day.
constexpr Datumsfeld ENDE{"6000303", "dd.MM.yyyy"};

// Compared as text, not as a number.
constexpr std::string_view NEIN = "2";

/// The disposals of real estate and of the home office, rows and totals alike.
constexpr Felder GRUNDSTUECKSABGAENGE =
    "6007020[1-99], 6007021, 6007040[1-99], 6007041, 6007060[1-99], 6007061, 6007120[1-99], 6007121, "
    "6007140[1-99], 6007141";

/// The home office's two lines in the asset register.
constexpr Felder ARBEITSZIMMER =
    "6007111[1-99], 6007112[1-99], 6007113, 6007114[1-99], 6007115, 6007116[1-99], 6007117, 6007120[1-99], "
    "6007121, 6007122[1-99], 6007123, 6007131[1-99], 6007132[1-99], 6007133, 6007134[1-99], 6007135, "
    "6007136[1-99], 6007137, 6007138[1-99], 6007139, 6007140[1-99], 6007141, 6007142[1-99], 6007143";

// Shared by 600082, 600083 and 600084, which differ only in the field they pass. With -100 in
// `afa`, every income code except "1" gives a finding; 0 passes. An empty income type gives none,
// since 600078 already reports it.
bool negativOhneLandwirtschaft(Pruefung& p, Feld afa) {
    return p.istGefuellt(afa) && p.istGefuellt(EINKUNFTSART) && p.zahl(afa) < 0
           && p.wertAusserhalb(EINKUNFTSART, landUndForstwirtschaft());
}

// clang-format off
constexpr Regel GESAMTREGELN[] = {
    {600010, "6000017", Pflichtfeld<"6000017">,
     "Die Art des Betriebes wurde auf der Anlage Kavo nicht eingetragen."},
    {600050, "6000019", Pflichtfeld<"6000019">,
     "Auf der Anlage Kavo muss eine Aussage getroffen werden, ob im Kalenderjahr/Wirtschaftsjahr "
     "Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden."_latin9},
    {600065, "6000602", Pflichtfeld<"6000602">,
     "Die Rechtsform des Betriebs wurde nicht eingetragen."},
    {600078, "6000603", Pflichtfeld<"6000603">,
     "Es wurde keine Eintragung zur Zuordnung der Anlage Kavo zur Einkunftsart vorgenommen."},
    {600079, "6000604", Pflichtfeld<"6000604">,
     "Es wurde keine Eintragung zur Zuordnung der Anlage Kavo zum Betriebsinhaber vorgenommen."},
};

// 600083 is the only entry here that reports on a "[z]" field, so it alone is checked row by row.
// Its condition must name the field with "[z]" too, so that it reads the row being checked. The
// other rules run once.
constexpr Regel KAVO_REGELN[] = {
    {600022, "6000302", Unvollstaendig<"6000302, 6000303">,
     "Beginn und Ende des Wirtschaftsjahres müssen gemeinsam angegeben werden."_latin9},
    {600023, "6000303",
     [](Pruefung& p) {
         // The end may lie in the tax year or the year after. For tax year 2014, an end in 2013 is
         // reported by the first half and one in 2016 by the second, as 2016 - 1 is greater than
         // 2014; 2014 and 2015 pass.
         return (p.istGefuellt(ENDE.feld) && p.jahr(ENDE) < p.steuerjahr())
                || p.jahr(ENDE) - 1 > p.steuerjahr();
     },
     "Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel."},
    {600025, "6000303",
     [](Pruefung& p) {
         // Compares from year to month to day, each step only where the one before is equal. For
         // tax year 2014 and a start on 15.07., an end on 30.06.2014 fails by the month and
         // 14.07.2014 by the day, while 15.07.2014 and any date in 2015 pass. Without the tests
         // for equality, 30.06.2015 would be reported because June comes before July.
         return p.istGefuellt(BEGINN.feld) && p.istGefuellt(ENDE.feld)
                && (p.jahr(ENDE) < p.steuerjahr()
                    || (p.jahr(ENDE) == p.steuerjahr() && p.monat(ENDE) < p.monat(BEGINN))
                    || (p.jahr(ENDE) == p.steuerjahr() && p.monat(ENDE) == p.monat(BEGINN)
                        && p.tag(ENDE) < p.tag(BEGINN)));
     },
     "Das angegebene Ende des Wirtschaftsjahres liegt vor dem Beginn des Wirtschaftsjahres."},
    {600051, "6000019",
     [](Pruefung& p) {
         // The list mixes rows and their totals, so an amount is noticed at whichever level it was
         // entered. The sum is therefore no real amount: 300 in a row and again in its total gives
         // 600. It may only be held against 0, never against another field.
         return p.istGefuellt("6000019") && p.texteGleich(p.wert("6000019"), NEIN)
                && p.mindestensEinerGefuellt(GRUNDSTUECKSABGAENGE) && p.summe(GRUNDSTUECKSABGAENGE) != 0;
     },
     "Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen "
     "Rechten in der Anlage AVKavo getätigt. Dies widerspricht der Eintragung \"NEIN\" bei der Frage, ob im "
     "Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert "
     "wurden."_latin9},
    {600043, "6006702", WennGefuelltDannPflicht<"6000502", "6006702">,
     "Der Betrieb wurde im Kalenderjahr/Wirtschaftsjahr veräußert oder aufgegeben. Zu diesem Zeitpunkt ist "
     "zwingend von der Einnahmenüberschussrechnung zum Betriebsvermögensvergleich überzugehen. Es liegen "
     "aber keine Hinzu- und Abrechnungen bei Wechsel der Gewinnermittlungsart vor."_latin9},
    {600052, "6000017",
     [](Pruefung& p) { return p.texteGleich(p.wert("6000016"), p.wert("6000017")); },
     "Der Name des Steuerpflichtigen kann nicht mit der Art des Betriebs übereinstimmen."_latin9},
    {600066, "6000602",
     [](Pruefung& p) {
         // Tests for "not a natural person" rather than for a corporation, because partnerships
         // are barred from this schedule too. The foreign forms "90" and "92" are therefore
         // reported here, but not by the rules below that use koerperschaften.
         return p.wertAusserhalb(RECHTSFORM, natuerlichePersonen())
                && p.mindestensEinerGefuellt(ANLAGE_SZE);
     },
     "Die Schuldzinsenberechnung mit der Anlage SZE ist bei der eingegebenen Rechtsform nicht möglich. Bei "
     "Körperschaften ist sie unzulässig, da § 4 Abs. 4a EStG auf Körperschaften nicht anwendbar ist (vgl. R "
     "32 Abs. 1 KStR). Bei Personengesellschaften ist ab dem VZ 2009 die Berechnung der nicht abziehbaren "
     "Schuldzinsen gesellschafterbezogen vorzunehmen (vgl. BMF-Schreiben vom 07.05.2008, BStBl I S. "
     "588)."_latin9},
    {600067, "6000602", RechtsformAusgeschlossen<koerperschaften, "6003703">,
     "Die Angabe zu Miete/Aufwendungen für doppelte Haushaltsführung ist bei der eingegebenen Rechtsform "
     "unzulässig."_latin9},
    {600068, "6000602",
     [](Pruefung& p) {
         // The counterpart of 600066: natural persons must fill in the schedule once the interest
         // exceeds the limit. 2050 passes and 2050.01 is reported. The message spells the limit
         // out, so it has to change together with KUERZUNGSBETRAG.
         return p.wertInMenge(RECHTSFORM, natuerlichePersonen()) && p.zahl("6004303") > KUERZUNGSBETRAG
                && p.istLeer(ANLAGE_SZE);
     },
     "Die geltend gemachten übrigen Schuldzinsen übersteigen den Betrag von 2.050,00 Euro. Angaben zur "
     "Ermittlung der nicht abziehbaren Schuldzinsen (Anlage SZE) liegen jedoch nicht vor."_latin9},
    {600069, "6000602", RechtsformAusgeschlossen<koerperschaften, "6005002">,
     "Die Angabe zu Verpflegungsmehraufwendungen ist bei der eingegebenen Rechtsform unzulässig."_latin9},
    {600070, "6000602", RechtsformAusgeschlossen<koerperschaften, "6003101">,
     "Die Angabe zu abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen "
     "Rechtsform unzulässig."_latin9},
    {600071, "6000602", RechtsformAusgeschlossen<koerperschaften, "6005102">,
     "Die Angabe zu nicht abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen "
     "Rechtsform unzulässig."_latin9},
    {600072, "6000602", RechtsformAusgeschlossen<koerperschaften, "6002701">,
     "Die Angabe zu Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte ist bei der "
     "eingegebenen Rechtsform unzulässig."_latin9},
    {600073, "6000602", RechtsformAusgeschlossen<koerperschaften, "6003702">,
     "Die Angabe zu mindestens abziehbaren Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte "
     "(Entfernungspauschale) ist bei der eingegebenen Rechtsform unzulässig."_latin9},
    {600074, "6000602", RechtsformAusgeschlossen<koerperschaften, "6007102">,
     "Die Angabe zum Hinzurechnungsbetrag nach § 4 Abs. 4a EStG ist bei der eingegebenen Rechtsform "
     "unzulässig."_latin9},
    {600075, "6000602", RechtsformAusgeschlossen<koerperschaften, "6006601">,
     "Die Angabe zu Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen ist bei der "
     "eingegebenen Rechtsform unzulässig."_latin9},
    {600076, "6000602", RechtsformAusgeschlossen<koerperschaften, "6006701">,
     "Die Angabe zu Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen ist bei der eingegebenen "
     "Rechtsform unzulässig."_latin9},
    {600077, "6000602",
     [](Pruefung& p) {
         // One filled field is enough, be it a row or a total; the amounts are not looked at.
         return p.wertInMenge(RECHTSFORM, koerperschaften()) && p.mindestensEinerGefuellt(ARBEITSZIMMER);
     },
     "Die Angaben zum häuslichen Arbeitszimmer im Anlageverzeichnis sind bei der eingegebenen Rechtsform "
     "unzulässig."_latin9},
    {600080, "6000603",
     [](Pruefung& p) {
         // Applies when both dates are missing. If just one of them is, 600022 reports the
         // incomplete pair instead.
         return p.istGefuellt(EINKUNFTSART) && p.wertInMenge(EINKUNFTSART, landUndForstwirtschaft())
                && p.istLeer(BEGINN.feld) && p.istLeer(ENDE.feld);
     },
     "Es liegt ein land- und forstwirtschaftlicher Betrieb vor (Eintrag 1 bei der Zuordnung zur "
     "Einkunftsart), aber es wurden keine Eintragungen zum Beginn und Ende des Wirtschaftsjahres "
     "vorgenommen."},
    {600081, "6000603",
     [](Pruefung& p) {
         // An end in the year after the tax year means that the business year differs from the
         // calendar year: 2015 for tax year 2014. Still later years fall to 600023, which needs a
         // difference of more than one, so the two rules never report the same date.
         return p.istGefuellt(EINKUNFTSART) && p.wertAusserhalb(EINKUNFTSART, landUndForstwirtschaft())
                && p.istGefuellt(ENDE.feld) && p.jahr(ENDE) - 1 == p.steuerjahr();
     },
     "Nach der Eintragung beim Ende des Wirtschaftsjahres liegt ein vom Kalenderjahr abweichendes "
     "Wirtschaftsjahr vor. Bei der Gewinnermittlung nach § 4 Absatz 3 EStG können jedoch nur Land- und "
     "Forstwirte ein abweichendes Wirtschaftsjahr haben (§ 4a Absatz 1 Nr. 1 EStG, § 8c EStDV)."_latin9},
    {600082, "6000603",
     [](Pruefung& p) { return negativOhneLandwirtschaft(p, "6002101"); },
     "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
     "Zuordnung zur Einkunftsart nicht der Wert 1 (=Einkünfte aus Land- und Forstwirtschaft) angegeben "
     "wurde."_latin9},
    {600083, "6007360[z]",
     [](Pruefung& p) { return negativOhneLandwirtschaft(p, "6007360[z]"); },
     "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
     "Zuordnung zur Einkunftsart nicht der Wert 1 (=Einkünfte aus Land- und Forstwirtschaft) angegeben "
     "wurde."_latin9},
    {600084, "6000603",
     [](Pruefung& p) { return negativOhneLandwirtschaft(p, "6007361"); },
     "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der "
     "Zuordnung zur Einkunftsart nicht der Wert 1 (=Einkünfte aus Land- und Forstwirtschaft) angegeben "
     "wurde."_latin9},
};
// clang-format on

}  // namespace

// GESAMTREGELN run before all KAVO_REGELN, so a missing legal form or income type is reported
// ahead of the rules that depend on it.
constexpr Regelgruppe BETRIEBSDATEN{"/KAVO/AnlKavo801/Sachbereich15", GESAMTREGELN, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
