/*
 * Pins the edge cases of the text and path helpers, mostly as tables of input and expected output.
 * Two ways of reading integers are set side by side. toInt yields a number for whatever it is
 * given, while parseIntListe throws at a bad piece and leaves what it has read so far with the
 * caller.
 */
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/base/Texte.h"
#include "rules/base/identifiers/Pfade.h"

namespace vaduravozu_22_0 {
namespace {

using testing::ElementsAre;

TEST(Texte, SplitAndJoinKeepEmptyPieces) {
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(join({"", "a", ""}, ','), ",a,");
}

TEST(Texte, ReplaceAllNeverSearchesAReplacement) {
    // The leftmost match is taken first, so the third a has no partner left.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("<x>-<x>!", "<x>", "<x><x>"), "<x><x>-<x><x>!");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Texte, TrimsEachKindOfBlankOnce) {
    EXPECT_EQ(trim("xyaxbyx", "xy"), "axb");
    EXPECT_TRUE(isBlank(" \t "));
    // Each kind is stripped once, spaces before tabs: " \t " empties, but "\t \t" still holds its
    // space after the tabs have gone.
    EXPECT_TRUE(isBlank("\r\n"));
    EXPECT_FALSE(isBlank("\t \t"));
}

TEST(Texte, ReplacesSpecialCharacters) {
    EXPECT_EQ(transliterateUmlauts("Größe 1/2 Äé"_latin9), "Groesse_1_2_Ae_");
    EXPECT_EQ(escapeXml("<a b=\"'&\">"), "&lt;a b=&quot;&apos;&amp;&quot;&gt;");
}

TEST(Texte, ToIntReadsWhatItCan) {
    // 4294967297 is 2^32 + 1 and would read as 1 if the high bits were dropped; the result is held
    // at the limit instead.
    const std::pair<const char*, int> cases[] = {
        {" \t42abc", 42},
        {"", 0},
        {"abc", 0},
        {"-7", -7},
        {"+7", 7},
        {"+-7", 0},
        {"4294967297", std::numeric_limits<int>::max()},
        {"-99999999999999999999", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, zahl] : cases) {
        EXPECT_EQ(toInt(text), zahl) << text;
    }
}

TEST(Texte, ParseIntListeStopsAtTheFirstBadPiece) {
    for (const char* schlecht : {"", " 3", "3x", "2147483648"}) {
        std::vector<int> zahlen;
        EXPECT_THROW(parseIntListe(concat("+1,-4,", schlecht, ",5"), zahlen), boost::bad_lexical_cast);
        EXPECT_THAT(zahlen, ElementsAre(1, -4));
    }
}

TEST(Pfade, TakesPathsApart) {
    const std::pair<const char*, const char*> cases[] = {
        {"/A/B/C", "A|/A/B|C"}, {"/A", "A||A"}, {"/", "||"}, {"A/B/", "|A/B|"}, {"ABC", "||"}, {"", "||"},
    };
    // The three parts are joined by bars, so an empty one still shows.
    for (const auto& [pfad, teile] : cases) {
        EXPECT_EQ(concat(ersterPfadteil(pfad), '|', pfadOhneLetztenTeil(pfad), '|', letzterPfadteil(pfad)),
                  teile);
    }
}

}  // namespace
}  // namespace vaduravozu_22_0
