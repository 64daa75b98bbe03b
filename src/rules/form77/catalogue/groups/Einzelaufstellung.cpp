#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {606500, "6007011[z]",
     ZeilenPflichtangabe<"6007011[z]", "6007012[z], 6007014[z], 6007016[z], 6007020[z], 6007022[z]">,
     "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Grund und Boden\" ist "
     "jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606501, "6007031[z]",
     ZeilenPflichtangabe<"6007031[z]",
                         "6007032[z], 6007034[z], 6007036[z], 6007038[z], 6007040[z], 6007042[z]">,
     "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Gebäude\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606502, "6007051[z]",
     ZeilenPflichtangabe<"6007051[z]",
                         "6007052[z], 6007054[z], 6007056[z], 6007058[z], 6007060[z], 6007062[z]">,
     "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Andere (z.B. "
     "grundstücksgleiche Rechte)\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606503, "6007111[z]",
     ZeilenPflichtangabe<"6007111[z]", "6007112[z], 6007114[z], 6007116[z], 6007120[z], 6007122[z]">,
     "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Anteil Grund und Boden\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606504, "6007131[z]",
     ZeilenPflichtangabe<"6007131[z]",
                         "6007132[z], 6007134[z], 6007136[z], 6007138[z], 6007140[z], 6007142[z]">,
     "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Gebäudeteil\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606507, "6007311[z]", ZeilenPflichtangabe<"6007311[z]",
         "6007312[z], 6007314[z], 6007316[z], 6007318[z], 6007320[z], 6007322[z], 6007324[z]">,
     "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Kraftfahrzeuge\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606508, "6007331[z]", ZeilenPflichtangabe<"6007331[z]",
         "6007332[z], 6007334[z], 6007336[z], 6007338[z], 6007340[z], 6007342[z], 6007344[z]">,
     "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Büroausstattung\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606509, "6007351[z]", ZeilenPflichtangabe<"6007351[z]",
         "6007352[z], 6007354[z], 6007356[z], 6007358[z], 6007360[z], 6007362[z], 6007364[z]">,
     "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Andere\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_latin9},
    {606510, "6007411[z]",
     ZeilenPflichtangabe<"6007411[z]", "6007412[z], 6007414[z], 6007416[z], 6007420[z], 6007422[z]">,
     "Bei der Einzelaufstellung bei \"Finanzanlagen: Anteile an Unternehmen\" ist jeweils die "
     "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."},
    {606512, "6007431[z]",
     ZeilenPflichtangabe<"6007431[z]", "6007432[z], 6007434[z], 6007436[z], 6007440[z], 6007442[z]">,
     "Bei der Einzelaufstellung bei \"Finanzanlagen: Andere\" ist jeweils die Gruppe/Bezeichnung des "
     "Wirtschaftsguts anzugeben."},
    {606513, "6007511[z]",
     ZeilenPflichtangabe<"6007511[z]", "6007512[z], 6007514[z], 6007516[z], 6007518[z]">,
     "Bei der Einzelaufstellung bei \"Umlaufvermögen\" ist jeweils die Gruppe/Bezeichnung des "
     "Wirtschaftsguts anzugeben."_latin9},
    {606514, "6007381[z]", ZeilenPflichtangabe<"6007381[z]", "6007384[z], 6007385[z], 6007386[z]">,
     "Bei der Einzelaufstellung zu Sammelposten des lfd. Jahres ist jeweils die Bezeichnung für den "
     "einzelnen Sammelposten anzugeben."_latin9},
    {606515, "6007244[z]",
     ZeilenPflichtangabe<"6007244[z]",
                         "6007245[z], 6007246[z], 6007247[z], 6007248[z], 6007249[z], 6007250[z]">,
     "Bei der Einzelaufstellung bei \"Immaterielle Wirtschaftsgüter\" ist jeweils die Gruppe/Bezeichnung des "
     "Wirtschaftsguts anzugeben."_latin9},
};
// clang-format on

}  // namespace

// The middle list stays empty because these rules go in the last one. Take care when copying a
// field list between blocks, since the same offset can mean different columns: the summary
// messages in SummeAngegeben.cpp treat 6007038 as depreciation for buildings, but 6007318 as
// special depreciation for vehicles, where depreciation is 6007320. Land and financial assets have
// no such column, so their lists jump from 6007016 to 6007020 and from 6007416 to 6007420. Texts
// without _latin9 hold plain ASCII, which has the same bytes in UTF-8 and Latin-9; adding an
// umlaut or § to one means adding the suffix.
constexpr Regelgruppe EINZELAUFSTELLUNG{
    "/KAVO/AnlKavoAnlV811/WirtschaftsgutEinzelaufstellung", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
