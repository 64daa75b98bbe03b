/*
 * Checks the text helpers: trimming, cutting, splitting, replacing, character checks, hex digits
 * and the conversion between UTF-8 and ISO 8859-15. The tests are independent and concentrate on
 * the edges, such as empty text, a missing separator, a length beyond the end or malformed bytes.
 * Texts marked _latin9 hold one byte per character, so positions and lengths in them count
 * characters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/Characters.h"
#include "util/Hex.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"
#include "util/text/Split.h"

namespace tarvik::util {
namespace {

using testing::ElementsAre;

TEST(Strings, TrimsEitherEndDownToNothing) {
    EXPECT_EQ(trim("\t a b\r\n"), "a b");
    // The second argument is a set of characters, not a word: "yx" also removes a leading "xy",
    // and the "a" stops it.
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
    // The underscore lies between the upper and the lower case letters in ASCII. That it sorts
    // before "A" shows that letters are compared in lower case.
    EXPECT_LT(compareIgnoreCase("_", "A"), 0);
    // The umlaut is byte 0xE4 and must come after "z", so bytes have to be compared as unsigned
    // values.
    EXPECT_GT(compareIgnoreCase("ä"_latin9, "z"), 0);
}

TEST(Strings, PiecesFallBackToTheWholeText) {
    EXPECT_EQ(before("a::b::c", "::"), "a");
    EXPECT_EQ(fromFirst("a::b::c", "::"), "::b::c");
    EXPECT_EQ(beforeLast("a::b::c", "::"), "a::b");
    EXPECT_EQ(afterLast("a::b::c", "::"), "c");
    // All four have the same signature, so one loop can call them through a pointer. An empty
    // separator leaves the whole text too, except with before, which then returns nothing.
    for (const auto piece : {before, fromFirst, beforeLast, afterLast}) {
        EXPECT_EQ(piece("abc", "x"), "abc");
        EXPECT_EQ(piece("abc", ""), piece == before ? "" : "abc");
    }
    EXPECT_EQ(left("abc", 9) + right("abc", 9), "abcabc");
    EXPECT_EQ(dropLeft("abc", 9) + dropRight("abc", 9), "");
}

// The limit is a position in the text that the match may not pass: "cd" covers positions 2 and 3,
// so it is found with limit 4 but not with 3. A limit beyond the end does no harm, and limit 0
// finds not even the empty part.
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
    // Piece and rest are equal here, so the cut must go by position; removing every "ab" would
    // leave nothing.
    text = "abab";
    EXPECT_EQ(cutLeft(text, 2), "ab");
    EXPECT_EQ(text, "ab");

    text = "a.b.c";
    // The separator is dropped along with the piece: "a.b.c" shrinks to "b.c" and then to "b". The
    // last cut finds no separator, takes everything and leaves an empty text.
    EXPECT_EQ(cutBeforeFirst(text, '.'), "a");
    EXPECT_EQ(cutAfterLast(text, '.'), "c");
    EXPECT_EQ(cutBeforeFirst(text, '.'), "b");
    EXPECT_EQ(text, "");
}

// The number of pieces is the number of separators plus one, so "a,,b;" gives four and an empty
// text still gives one.
TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(splitViews("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitViews("", ','), ElementsAre(""));

    std::string head = "a--b--c";
    std::string tail;
    // head is input and output at once, so splitOnce must not overwrite it before both pieces are
    // taken. The second call finds no separator and has to clear the old tail.
    splitOnce("--", head, head, tail);
    EXPECT_EQ(head + '|' + tail, "a|b--c");
    splitOnce("--", head, head, tail);
    EXPECT_EQ(head + '|' + tail, "a|");
}

TEST(Strings, ErasingSearchesAgainButReplacingDoesNot) {
    // Removing the inner "ab" brings the outer "a" and "b" together, and eraseAll removes that
    // pair as well. replaceAll goes on behind each replacement, which also keeps "aa" to "aaa"
    // from running forever.
    EXPECT_EQ(eraseAll("xaabby", "ab"), "xy");
    EXPECT_EQ(replaceAll("xaabby", "ab", ""), "xaby");
    EXPECT_EQ(replaceAll("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(eraseAll("abc", ""), "abc");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(eraseChars("a-b/c", "/-"), "abc");
    // Umlauts and ß stay, but é goes, although it is a letter as well.
    EXPECT_EQ(keepLettersDigitsUmlauts("Größe é-1"_latin9), "Größe1"_latin9);
}

TEST(Strings, JoinsAlternatives) {
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
}

TEST(Strings, FormatStringDropsAnOverlongResult) {
    // With 4, five characters still pass. "abc123" has six and is dropped whole, not cut.
    EXPECT_EQ(formatString(4, "%s%d", "abc", 12), "abc12");
    EXPECT_EQ(formatString(4, "%s%d", "abc", 123), "");
    EXPECT_EQ(formatString(4, "%s", std::string(100'000, 'x').c_str()), "");
    // The largest unsigned value: adding one to it for a terminating zero would wrap to 0.
    EXPECT_EQ(formatString(~0U, "%d", 1), "1");
}

TEST(Characters, FindsWhatADeclarationMayNotHold) {
    // The result is the position of the first character not allowed. With false, tabs and line
    // breaks are among those; with true, they pass.
    EXPECT_EQ(findInvalidCharacter(" ~¡€ÿ\t"_latin9, false), 5U);
    EXPECT_EQ(findInvalidCharacter("a\t\r\n", true), std::string_view::npos);
    // These lie at the edges of the forbidden ranges; 0x20, 0x7E and 0xA1 from the first text are
    // their permitted neighbours.
    for (const int byte : {0x00, 0x0B, 0x1F, 0x7F, 0x80, 0xA0}) {
        EXPECT_EQ(findInvalidCharacter(std::string(1, static_cast<char>(byte)), true), 0U) << byte;
    }
}

TEST(Characters, RecognisesHowATextBegins) {
    EXPECT_TRUE(looksLikeXml("\r\n <a"));
    EXPECT_FALSE(looksLikeXml(" "));
    EXPECT_TRUE(startsWithBom("\xEF\xBB\xBF<"));
    // Besides the UTF-8 mark, this form of the UTF-7 mark counts. Two of the three UTF-8 bytes are
    // not enough.
    EXPECT_TRUE(startsWithBom("+/v9"));
    EXPECT_FALSE(startsWithBom("\xEF\xBB"));
    EXPECT_FALSE(startsWithBom(nullptr));
}

TEST(Utf8, DecodesACharacterOnlyWhereRfc3629AllowsIt) {
    // "U+hex/length" of the character at the first byte, or "none".
    const auto decoded = [](std::string_view text) -> std::string {
        const std::optional<Utf8Character> character = utf8CharacterAt(text, 0);
        return character ? concat("U+", hexDigits(character->value, 4), '/', character->length) : "none";
    };
    // Most rows sit directly on either side of a limit, so a check that is off by one fails at
    // least one of them. The row with "x" at its end shows that the length covers the character
    // and not the rest of the text.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        // The first and the last character of each length, and those next to the surrogates.
        {std::string_view("\0", 1), "U+0000/1"},
        {"\x7F", "U+007F/1"},
        {"\xC2\x80", "U+0080/2"},
        {"\xDF\xBF", "U+07FF/2"},
        {"\xE0\xA0\x80", "U+0800/3"},
        {"\xED\x9F\xBF", "U+D7FF/3"},
        {"\xEE\x80\x80", "U+E000/3"},
        {"\xEF\xBF\xBF", "U+FFFF/3"},
        {"\xF0\x90\x80\x80", "U+10000/4"},
        {"\xF4\x8F\xBF\xBFx", "U+10FFFF/4"},
        // Overlong forms.
        {"\xC0\x80", "none"},
        {"\xC1\xBF", "none"},
        {"\xE0\x80\x80", "none"},
        {"\xE0\x9F\xBF", "none"},
        {"\xF0\x80\x80\x80", "none"},
        {"\xF0\x8F\xBF\xBF", "none"},
        // Surrogates.
        {"\xED\xA0\x80", "none"},
        {"\xED\xBF\xBF", "none"},
        // Beyond U+10FFFF, and the leads F5 to FF.
        {"\xF4\x90\x80\x80", "none"},
        {"\xF5\x80\x80\x80", "none"},
        {"\xF7\xBF\xBF\xBF", "none"},
        {"\xF8\x88\x80\x80\x80", "none"},
        {"\xFC\x84\x80\x80\x80\x80", "none"},
        {"\xFE", "none"},
        {"\xFF", "none"},
        // A byte that only continues, and characters cut short by a byte or by the end.
        {"\x80", "none"},
        {"\xBF", "none"},
        {"\xC2", "none"},
        {"\xC2\x41", "none"},
        {"\xE2\x82", "none"},
        {"\xE2\x82\x41", "none"},
        {"\xE2\xC2\xAC", "none"},
        {"\xF0\x9F\x98", "none"},
        {"\xF0\x9F\x98\xC0", "none"},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(decoded(text), erwartet) << text;
    }
    // Starts behind the "a". The three bytes carry 0x2, 0x02 and 0x2C, which give 0x2000 + 0x80 +
    // 0x2C = 0x20AC. A position at the end of the text gives no character.
    EXPECT_EQ(utf8CharacterAt("a\xE2\x82\xAC", 1)->value, U'\u20AC');
    EXPECT_FALSE(utf8CharacterAt("a", 1));
}

// The second argument is a minimum: 0xA is filled up to "0A", while 0x1F600 keeps its five digits
// although four were asked for.
TEST(Hex, WritesUpperCaseDigitsWithAtLeastTheirNumber) {
    EXPECT_EQ(hexDigits(0, 1), "0");
    EXPECT_EQ(hexDigits(0xf5, 2), "F5");
    EXPECT_EQ(hexDigits(0xA, 2), "0A");
    EXPECT_EQ(hexDigits(0x2013, 4), "2013");
    EXPECT_EQ(hexDigits(0x1F600, 4), "1F600");
    EXPECT_EQ(hexDigits(0xFFFFFFFF, 1), "FFFFFFFF");
}

TEST(Utf8, DecodesOnlyWellFormedTextThatIso885915Has) {
    EXPECT_EQ(fromUtf8("a?ßŠÿ€"), "a?ßŠÿ€"_latin9);
    // One character that cannot be converted fails the whole text, with no replacement character.
    // ¤ is valid UTF-8, but ISO 8859-15 has € in its place.
    for (const std::string_view text : {"¤", "😀", "\xC3", "\xC3x", "\xA4", "\xC0\xAF"}) {
        EXPECT_EQ(fromUtf8(text), std::nullopt) << text;
    }
}

TEST(Utf8, EncodesCharactersOfOneTwoAndThreeBytes) {
    EXPECT_EQ(toUtf8("aßŠÿ€"_latin9), "aßŠÿ€");
}

}  // namespace
}  // namespace tarvik::util
