#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/types/FormatDefinitionString.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

using TextFormat = FormatPruefstand;

constexpr std::string_view CODES[] = {"1", "2", "3"};
constexpr std::string_view TEXTE[] = {"A", "B", "C"};

TEST_F(TextFormat, ChecksLineBreaksBeforeLengths) {
    const FormatDefinitionString text(FormatParameterString{.minLaenge = 2, .maxLaenge = 3});
    erwarte(text, {{"ab", ""},
                   {"abc", ""},
                   {"a", "stringZuKurz"},
                   {"abcd\r", "stringMitNewline"},
                   {"a\n", "stringMitNewline"},
                   {std::string(1 << 20, 'a'), "stringZuLang"}});
    EXPECT_EQ(pruefe(text, "abcd").text, "Das Feld '$F/1.1$' darf maximal 3 Zeichen enthalten.");
    erwarte(FormatDefinitionString(FormatParameterString{.maxLaenge = 0, .zeilenumbruch = true}),
            {{"a\nb", ""}});
}

TEST_F(TextFormat, ReportsABrokenPatternInTheRecordsWords) {
    const FormatDefinitionString plz(
        FormatParameterString{.maxLaenge = 5, .muster = "\\d+", .fehlertext = "$Feld$: $Feld.Wert$"});
    erwarte(plz,
            {{"80", ""}, {"8012ab", "stringFalschesMuster"}, {std::string(1 << 20, '1'), "stringZuLang"}});
    EXPECT_EQ(pruefe(plz, "8012a").text, "$F/1.1$: 8012a");
    EXPECT_EQ(eigenschaft<int>(plz, "MinLaenge"), 1);
}

TEST_F(TextFormat, ClosedEnumerationUsesDisplayValuesOnlyOnRequest) {
    const FormatDefinitionString liste(FormatParameterEnumeration{"falsch", CODES, TEXTE});
    erwarte(liste, {{"2", ""}, {"B", "stringFalschesMuster"}});
    erwarteKonvertierung(liste, {{"2", "2"}});

    darstellung = darstellungAus({{"KonvertiereEnumerationen", "j"}});
    erwarte(liste, {{"B", ""}, {"2", "stringFalschesMuster"}});
    erwarteKonvertierung(liste, {{"2", "B"}, {"4", "4"}});
    erwarte(FormatDefinitionString(FormatParameterEnumeration{"falsch", CODES}), {{"2", ""}});
    EXPECT_THROW(FormatDefinitionString(FormatParameterEnumeration{"", CODES, std::span(TEXTE).first(2)}),
                 std::out_of_range);
}

TEST_F(TextFormat, OpenEnumerationOnlyLimitsTheLength) {
    const FormatDefinitionString liste(FormatParameterOffeneEnumeration{"2", CODES});
    erwarte(liste, {{"xy", ""}, {"xyz", "stringZuLang"}});
    EXPECT_THAT(eigenschaft<std::vector<std::string>>(liste, "EnumerationWerte"),
                testing::ElementsAre("1", "2", "3"));
    EXPECT_THROW(FormatDefinitionString(FormatParameterOffeneEnumeration{"2x", CODES}),
                 boost::bad_lexical_cast);
}

}  // namespace
}  // namespace vaduravozu_22_0
