/*
 * Translates codes into German texts for the printout by searching fixed tables, and derives the
 * name of the field that spells out a denomination. The lookups keep no state between calls, and
 * their texts are views of constants, so callers may hold on to them. Legal forms are matched by
 * number, denominations by exact text and by assessment year. A code without a match gives
 * UNBEKANNT, whereas a field name without a counterpart gives an empty string.
 */
#include "print/iterators/Schluesseltexte.h"

#include <limits>

#include "pomu2/steps/Kopfwerte.h"
#include "util/NumberText.h"
#include "util/text/Latin9.h"

namespace tarvik::print2 {
namespace {

// The suffix marks texts with characters outside ASCII, here and in the tables. Plain ASCII texts
// have the same bytes in Latin-9 and go without it; a new text with an umlaut needs it.
constexpr std::string_view UNBEKANNT = "Schlüssel unbekannt"_latin9;

struct Rechtsform {
    int code;
    std::string_view text;
};

constexpr Rechtsform RECHTSFORMEN[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"_latin9},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"_latin9},
    {15, "Sonstige selbstständig tätige Person"_latin9},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"_latin9},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"_latin9},
    {28, "Europäische wirtschaftliche Interessenvereinigung"_latin9},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"_latin9},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"_latin9},
    {36, "Europäische Aktiengesellschaft"_latin9},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"_latin9},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"_latin9},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"_latin9},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"_latin9},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"_latin9},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"_latin9},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"_latin9},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"_latin9},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"_latin9},
    {81, "Gebietskörperschaft"_latin9},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"_latin9},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"_latin9},
    {91, "Ausländische Körperschaft"_latin9},
    {92, "Ausländische Personengesellschaft"_latin9},
    {99, "Sonstige ausländische Rechtsform"_latin9},
};

// The first assessment year that prints neuerText: 2011 still gives alterText, 2012 no longer
// does.
constexpr int NEUE_TEXTE_AB = 2012;

// One denomination with both wordings. UNBEKANNT in one of the two columns means that the code has
// no text in those years, so "06" is known up to 2011 and "25" from 2012 on.
struct Religion {
    std::string_view code;
    std::string_view alterText;
    std::string_view neuerText;
    // The first assessment year in which the code counts. Rows that leave it out get the smallest
    // int, so the year check in religionText lets them through for every year.
    int eingefuehrt = std::numeric_limits<int>::min();
};

constexpr Religion RELIGIONEN[] = {
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch"},
    {"02", "evangelisch", "Evangelisch"},
    {"03", "römisch-katholisch"_latin9, "Römisch-katholisch"_latin9},
    {"04", "altkatholisch", "Altkatholisch"},
    {"05", "evangelisch-reformiert", "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", UNBEKANNT},
    {"07", "franz. reformiert", "Französisch-reformiert"_latin9},
    {"08", "israelitisch", UNBEKANNT},
    {"09", "jüdisch"_latin9, UNBEKANNT},
    {"10", "sonstige", "Sonstige"},
    {"11", "keine Religion", "Keine Religion"},
    {"12", "israelitisch-württembergisch"_latin9, "Israelitische Religionsgemeinschaft Württemberg"_latin9},
    {"13", "freireligiös - badisch"_latin9, "Freireligiöse Landesgemeinde Baden"_latin9},
    {"14", "freireligiös - Pfalz"_latin9, "Freireligiöse Landesgemeinde Pfalz"_latin9},
    {"15", "freireligiös - Mainz"_latin9, "Freireligiöse Gemeinde Mainz"_latin9},
    {"16", "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach"_latin9, "Freireligiöse Gemeinde Offenbach"_latin9},
    {"18", "israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)"_latin9},
    {"19", "israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen"_latin9},
    {"20", "evangelisch-reformierte Kirche Bückeburg"_latin9,
     "Evangelisch-reformierte Kirche Bückeburg"_latin9, 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen"_latin9,
     "Evangelisch-reformierte Gemeinde Göttingen"_latin9, 2000},
    {"23", "jüdische Gemeinde Hannover"_latin9, "Jüdische Gemeinde Hannover"_latin9, 2000},
    {"24", "jüdische Gemeinde Hamburg"_latin9, "Jüdische Gemeinde Hamburg"_latin9, 2006},
    {"25", UNBEKANNT, "Israelitische Religionsgemeinschaft Baden"},
    {"26", UNBEKANNT, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", UNBEKANNT, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"_latin9},
    {"28", UNBEKANNT, "Israelitisch (Saarland)"},
    {"29", UNBEKANNT, "Nordrhein-Westfalen: Israelitisch (jüdisch)"_latin9},
};

/// The ranges of field numbers that hold a denomination's code.
constexpr std::pair<int, int> RELIGIONSFELDER[] = {
    {100402, 100402}, {100410, 100421}, {101002, 101002}, {101010, 101021}};
// Added to a code field's number to get the number of its free text field, the same for all ranges
// above: 100402 leads to 100422, and 101021 to 101041.
constexpr int ABSTAND_ZUM_FREIEN_FELD = 20;
// Field names are numbers with leading zeros, so the six-digit numbers above appear in them with
// one zero in front.
constexpr std::size_t FELDNAME_LAENGE = 7;

}  // namespace

std::string_view rechtsformText(std::string_view code) {
    const std::optional<int> zahl = pomu2::alsZahl(code);
    for (const Rechtsform& rechtsform : RECHTSFORMEN) {
        // An empty optional equals no int, so a code that alsZahl cannot read runs through the
        // table and ends at UNBEKANNT.
        if (zahl == rechtsform.code) {
            return rechtsform.text;
        }
    }
    return UNBEKANNT;
}

std::string_view religionText(std::string_view code, int veranlagungszeitraum) {
    for (const Religion& religion : RELIGIONEN) {
        // The code has to match character by character, so "1" does not find "01". A code used
        // before its introduction is treated as unknown: "24" gives UNBEKANNT for 2005, the older
        // wording for 2006 and the newer one for 2012.
        if (religion.code == code && veranlagungszeitraum >= religion.eingefuehrt) {
            return veranlagungszeitraum < NEUE_TEXTE_AB ? religion.alterText : religion.neuerText;
        }
    }
    return UNBEKANNT;
}

std::string freieReligionFeld(std::string_view feldName) {
    // Both checks come before the conversion: seven digits always fit into an int, and other
    // names, including the empty one, have no free field.
    if (feldName.size() != FELDNAME_LAENGE || !util::isDigitsOnly(feldName)) {
        return {};
    }
    const int nummer = util::toInt(feldName);
    for (const auto& [von, bis] : RELIGIONSFELDER) {
        // Both ends belong to the range. The numbers between the ranges, such as 100403, hold no
        // code and lead to the empty result.
        if (nummer >= von && nummer <= bis) {
            // The conversion to a number dropped the leading zero, so padding restores it:
            // "0100410" becomes 100410, then 100430, and is returned as "0100430".
            return util::zeroPadNumber(nummer + ABSTAND_ZUM_FREIEN_FELD, FELDNAME_LAENGE);
        }
    }
    return {};
}

}  // namespace tarvik::print2
