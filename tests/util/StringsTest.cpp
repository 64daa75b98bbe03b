#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/Characters.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Latin9.h"
#include "util/text/Split.h"

namespace tarvik::util {
namespace {

using testing::ElementsAre;

TEST(Strings, TrimsEitherEndDownToNothing) {
    EXPECT_EQ(trim("\t a b\r\n"), "a b");
    EXPECT_EQ(trimLeft("xyaxy", "yx"), "axy");
    EXPECT_EQ(trimRight("xyaxy", "yx"), "xya");
    std::string text = " a ";
    EXPECT_EQ(trimInPlace(text), "a");
    for (std::string blank : {"", " \t\r\n"}) {
        EXPECT_EQ(trim(blank) + trimLeft(blank) + trimRight(blank), "");
        EXPECT_EQ(trimInPlace(blank), "");
    }
}

TEST(Strings, OnlyAsciiLettersHaveACase) {
    EXPECT_EQ(toUpper("größe"_latin9), "GRößE"_latin9);
    EXPECT_EQ(compareIgnoreCase("aB", "Ab"), 0);
    EXPECT_LT(compareIgnoreCase("_", "A"), 0);
    EXPECT_GT(compareIgnoreCase("ä"_latin9, "z"), 0);
}

TEST(Strings, PiecesFallBackToTheWholeText) {
    EXPECT_EQ(before("a::b::c", "::"), "a");
    EXPECT_EQ(fromFirst("a::b::c", "::"), "::b::c");
    EXPECT_EQ(beforeLast("a::b::c", "::"), "a::b");
    EXPECT_EQ(afterLast("a::b::c", "::"), "c");
    for (const auto piece : {before, fromFirst, beforeLast, afterLast}) {
        EXPECT_EQ(piece("abc", "x"), "abc");
        EXPECT_EQ(piece("abc", ""), piece == before ? "" : "abc");
    }
    EXPECT_EQ(left("abc", 9) + right("abc", 9), "abcabc");
    EXPECT_EQ(dropLeft("abc", 9) + dropRight("abc", 9), "");
}

TEST(Strings, FindWithinNeedsTheWholePartBeforeTheLimit) {
    EXPECT_EQ(findWithin("abcd", "cd", 4), 2);
    EXPECT_EQ(findWithin("abcd", "cd", 3), -1);
    EXPECT_EQ(findWithin("ab", "c", 100), -1);
    EXPECT_EQ(findWithin("ab", "", 1), 0);
    EXPECT_EQ(findWithin("ab", "", 0), -1);
    EXPECT_EQ(findWithin(nullptr, "a", 1), -1);
}

TEST(Strings, CuttingLeavesTheRestEvenIfItEqualsThePiece) {
    std::string text = "ababab";
    EXPECT_EQ(cutLeft(text, 2), "ab");
    EXPECT_EQ(cutRight(text, 2), "ab");
    EXPECT_EQ(text, "ab");
    text = "abab";
    EXPECT_EQ(cutLeft(text, 2), "ab");
    EXPECT_EQ(text, "ab");

    text = "a.b.c";
    EXPECT_EQ(cutBeforeFirst(text, '.'), "a");
    EXPECT_EQ(cutAfterLast(text, '.'), "c");
    EXPECT_EQ(cutBeforeFirst(text, '.'), "b");
    EXPECT_EQ(text, "");
}

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(splitViews("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitViews("", ','), ElementsAre(""));

    std::string head = "a--b--c";
    std::string tail;
    splitOnce("--", head, head, tail);
    EXPECT_EQ(head + '|' + tail, "a|b--c");
    splitOnce("--", head, head, tail);
    EXPECT_EQ(head + '|' + tail, "a|");
}

TEST(Strings, ErasingSearchesAgainButReplacingDoesNot) {
    EXPECT_EQ(eraseAll("xaabby", "ab"), "xy");
    EXPECT_EQ(replaceAll("xaabby", "ab", ""), "xaby");
    EXPECT_EQ(replaceAll("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(eraseAll("abc", ""), "abc");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(eraseChars("a-b/c", "/-"), "abc");
    EXPECT_EQ(keepLettersDigitsUmlauts("Größe é-1"_latin9), "Größe1"_latin9);
}

TEST(Strings, JoinsAlternatives) {
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
}

TEST(Strings, FormatStringDropsAnOverlongResult) {
    EXPECT_EQ(formatString(4, "%s%d", "abc", 12), "abc12");
    EXPECT_EQ(formatString(4, "%s%d", "abc", 123), "");
    EXPECT_EQ(formatString(4, "%s", std::string(100'000, 'x').c_str()), "");
    EXPECT_EQ(formatString(~0U, "%d", 1), "1");
}

TEST(Characters, FindsWhatADeclarationMayNotHold) {
    EXPECT_EQ(findInvalidCharacter(" ~¡€ÿ\t"_latin9, false), 5U);
    EXPECT_EQ(findInvalidCharacter("a\t\r\n", true), std::string_view::npos);
    for (const int byte : {0x00, 0x0B, 0x1F, 0x7F, 0x80, 0xA0}) {
        EXPECT_EQ(findInvalidCharacter(std::string(1, static_cast<char>(byte)), true), 0U) << byte;
    }
}

TEST(Characters, RecognisesHowATextBegins) {
    EXPECT_TRUE(looksLikeXml("\r\n <a"));
    EXPECT_FALSE(looksLikeXml(" "));
    EXPECT_TRUE(startsWithBom("\xEF\xBB\xBF<"));
    EXPECT_TRUE(startsWithBom("+/v9"));
    EXPECT_FALSE(startsWithBom("\xEF\xBB"));
    EXPECT_FALSE(startsWithBom(nullptr));
}

TEST(Utf8, DecodesOnlyWellFormedTextThatIso885915Has) {
    EXPECT_EQ(fromUtf8("a?ßŠÿ€"), "a?ßŠÿ€"_latin9);
    for (const std::string_view text : {"¤", "😀", "\xC3", "\xC3x", "\xA4", "\xC0\xAF"}) {
        EXPECT_EQ(fromUtf8(text), std::nullopt) << text;
    }
}

TEST(Utf8, EncodesCharactersOfOneTwoAndThreeBytes) {
    EXPECT_EQ(toUtf8("aßŠÿ€"_latin9), "aßŠÿ€");
}

}  // namespace
}  // namespace tarvik::util
