/*
 * Turns each closed list into a format parameter that carries the permitted codes, their texts and
 * the error text. A list is written once as code and text pairs; SPALTE splits it at compile time
 * into two parallel arrays, and enumeration() hands both over together with the message. Since
 * everything is constexpr, a list edit needs no second table to be kept in step.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "rules/types/FormatParameter.h"
#include "util/text/Latin9.h"

/// The form's closed lists, each in the order in which it is offered: alphabetically by text.
namespace tarvik_77_2014::tabellen {

// Lists are filled by position, so swapping the two members would silently exchange codes and
// texts, both being string views.
struct Auswahl {
    std::string_view code;
    std::string_view text;
};

/// One column of a list.
template <const auto& Liste, std::string_view Auswahl::*Spalte>
inline constexpr auto SPALTE = [] {
    // The length comes from the list itself, so an added entry lengthens both columns.
    std::array<std::string_view, std::size(Liste)> spalte;
    for (std::size_t i = 0; i < spalte.size(); ++i) {
        // The member pointer picks the column: for EINKUNFTSARTEN, code yields "2", "1", "3", and
        // text starts with "Gewerbebetrieb" at the same index as "2".
        spalte[i] = Liste[i].*Spalte;
    }
    return spalte;
}();

// Liste is a reference template argument and so must name an object with static storage, not a
// local array. The columns are variables as well and outlive the call.
template <const auto& Liste>
constexpr vaduravozu_22_0::FormatParameterEnumeration enumeration(std::string_view fehlertext) {
    // Both columns must come from the same list, because only the shared index ties a code to its
    // text.
    return {fehlertext, SPALTE<Liste, &Auswahl::code>, SPALTE<Liste, &Auswahl::text>};
}

// clang-format off
inline constexpr Auswahl EINKUNFTSARTEN[] = {
    {"2", "Gewerbebetrieb"},
    {"1", "Land- und Forstwirtschaft"},
    {"3", "Selbständige Arbeit"_latin9},
};

// Codes run 3, 2, 1 here, so a position must never be taken for a code.
inline constexpr Auswahl BETRIEBSINHABER_ARTEN[] = {
    {"3", "Beide Ehegatten/Lebenspartner(innen)"},
    {"2", "Ehefrau/Lebenspartner(in) B"},
    {"1", "Stpfl./Ehemann/Lebenspartner(in) A"},
};

// Umlauts sort as their base letters: "Öffentliche" follows "Offene", where a bytewise sort would
// put it last. The codes are not ascending, which rules out a binary search on them.
inline constexpr Auswahl RECHTSFORMEN[] = {
    {"31", "Aktiengesellschaft"},
    {"25", "Aktiengesellschaft u. Co. KG"},
    {"26", "Aktiengesellschaft u. Co. OHG"},
    {"49", "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {"14", "Angehörige(r) der freien Berufe"_latin9},
    {"20", "Atypische stille Gesellschaft"},
    {"91", "Ausländische Körperschaft"_latin9},
    {"92", "Ausländische Personengesellschaft"_latin9},
    {"36", "Europäische Aktiengesellschaft"_latin9},
    {"28", "Europäische wirtschaftliche Interessenvereinigung"_latin9},
    {"81", "Gebietskörperschaft"_latin9},
    {"27", "Gesellschaft des bürgerlichen Rechts"_latin9},
    {"35", "Gesellschaft mit beschränkter Haftung"_latin9},
    {"23", "GmbH u. Co. KG"},
    {"24", "GmbH u. Co. OHG"},
    {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {"22", "Kommanditgesellschaft"},
    {"32", "Kommanditgesellschaft auf Aktien"},
    {"41", "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"_latin9},
    {"13", "Land- oder Forstwirt"},
    {"43", "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {"61", "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"_latin9},
    {"21", "Offene Handelsgesellschaft"},
    {"72", "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"_latin9},
    {"82", "Öffentl.-rechtl. Religionsgesellschaft"_latin9},
    {"74", "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"_latin9},
    {"16", "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {"44", "Realgemeinde"},
    {"45", "SCE Europäische Genossenschaft"_latin9},
    {"90", "Sonstige ausländische Rechtsformen"_latin9},
    {"59", "Sonstige juristische Person des privaten Rechts"},
    {"83", "Sonstige juristische Personen des öffentlichen Rechts"_latin9},
    {"39", "Sonstige Kapitalgesellschaft"},
    {"73", "Sonstige Kreditanstalt des öffentlichen Rechts"_latin9},
    {"19", "Sonstige natürliche Person"_latin9},
    {"29", "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"_latin9},
    {"79", "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"_latin9},
    {"12", "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"_latin9},
    {"15", "Sonstige selbstständig tätige Person"_latin9},
    {"71", "Staatsbank"},
    {"37", "Unternehmergesellschaft (haftungsbeschränkt)"_latin9},
    {"51", "Versicherungsverein auf Gegenseitigkeit"},
    {"42", "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"_latin9},
};
// clang-format on

inline constexpr std::string_view NUR_EINS_BIS_DREI =
    "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. "
    "Es sind die Werte \"1\", \"2\" und \"3\" erlaubt."_latin9;

// The message names the codes 1, 2 and 3 literally, so it fits only lists with exactly these;
// another code in either list using it needs a new text.
inline constexpr auto ENUMERATION_EINKUNFTSART = enumeration<EINKUNFTSARTEN>(NUR_EINS_BIS_DREI);
inline constexpr auto ENUMERATION_BETRIEBSINHABER = enumeration<BETRIEBSINHABER_ARTEN>(NUR_EINS_BIS_DREI);
// This message names no codes, so legal forms can be added or removed without touching it.
inline constexpr auto ENUMERATION_RECHTSFORM = enumeration<RECHTSFORMEN>(
    " Im Feld '$Feld$' wurde ein ungültiger Wert für die Rechtsform des Unternehmens eingetragen."_latin9);

}  // namespace tarvik_77_2014::tabellen
