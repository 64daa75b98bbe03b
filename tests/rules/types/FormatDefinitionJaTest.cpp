#include <gmock/gmock.h>

#include "rules/types/FormatDefinitionJa.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

using JaFormat = FormatPruefstand;

TEST_F(JaFormat, AcceptsOnlyTheRunsTextForYes) {
    const FormatDefinitionJa ja({"X"});
    erwarte(ja, {{"X", ""}, {"x", "feldJaFalsch"}});
    erwarteKonvertierung(ja, {{"X", "X"}});

    darstellung = darstellungAus({{"WertWahr", "J"}});
    erwarte(ja, {{"J", ""}});
    EXPECT_EQ(pruefe(ja, "X").text,
              "'$F/1.1$': Unzulässiges Zeichen: Es darf nur 'J' (für Ja) eingetragen werden."_latin9);
    erwarteKonvertierung(ja, {{"X", "J"}, {"", ""}});
}

TEST_F(JaFormat, YesAndNoHaveTheirDisplayTextsSeparately) {
    const FormatDefinitionJaNein wahl({"1", "2"});
    darstellung = darstellungAus({{"WertWahr", "ja"}});
    erwarte(wahl, {{"ja", ""}, {"2", ""}, {"1", "feldJaNeinFalsch"}, {"null", "feldJaNeinFalsch"}});
    EXPECT_THAT(pruefe(wahl, "0").text,
                testing::HasSubstr(std::string("'ja' (für Ja) oder '2' (für Nein)"_latin9)));
    erwarteKonvertierung(wahl, {{"1", "ja"}, {"2", "2"}, {"null", "null"}});

    darstellung = darstellungAus({{"WertWahr", "2"}, {"WertFalsch", "1"}});
    erwarteKonvertierung(wahl, {{"1", "2"}, {"2", "1"}, {"3", "3"}});
}

}  // namespace
}  // namespace vaduravozu_22_0
