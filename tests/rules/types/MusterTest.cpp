/*
 * Pins down what Muster promises its callers: a pattern has to cover the whole text, a malformed
 * pattern throws on construction, very long texts are answered instead of exhausting the stack,
 * and one object can be used from several threads at once.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules/types/Muster.h"
#include "util/text/Latin9.h"

namespace vaduravozu_22_0 {
namespace {

TEST(Muster, MatchesTheWholeTextOnly) {
    const Muster ziffern("\\d+");
    EXPECT_TRUE(ziffern.passt("80123"));
    // The text with a line feed is there because many regex engines let an end anchor match before
    // a final newline.
    for (const std::string_view text : {"8012a", "a8012", "80\n", ""}) {
        EXPECT_FALSE(ziffern.passt(text)) << text;
    }
    // A default string_view has a null data pointer, unlike the empty literal above.
    EXPECT_FALSE(ziffern.passt({}));
    // The first alternative matches just "a"; the engine has to go back and try "ab" to cover the
    // text.
    EXPECT_TRUE(Muster("a|ab").passt("ab"));
    EXPECT_TRUE(Muster("[a-zä€]{2}"_latin9).passt("ä€"_latin9));
}

TEST(Muster, RefusesAMalformedPattern) {
    EXPECT_THROW(Muster("([0-9]"), std::runtime_error);
}

TEST(Muster, SurvivesAMegabyte) {
    const std::string lang(1 << 20, '1');
    EXPECT_TRUE(Muster("(1|2)\\d+").passt(lang));
    EXPECT_FALSE(Muster("\\d+").passt(lang + "x"));
    // Repeated groups and back references have a length limit of their own. At the limit they must
    // still match; far beyond it the call has to return false.
    for (const char* ausdruck : {"(1|22)*", "(?:1|22)+", "(\\d\\d?){1,}", "(1)\\1*"}) {
        EXPECT_TRUE(Muster(ausdruck).passt(lang.substr(0, Muster::MAX_LAENGE_BEI_GRUPPENWIEDERHOLUNG)))
            << ausdruck;
        EXPECT_FALSE(Muster(ausdruck).passt(lang + "x")) << ausdruck;
    }
}

// The matches of a pattern share one state, whatever came before; a thread that finds it taken matches all
// the same.
TEST(Muster, AnswersAlikeInTurnsAndOnSeveralThreads) {
    const Muster gruppen("((\\d)(\\d)(\\d)(\\d)(\\d))+");
    const Muster buchstaben("[a-z]+");
    // The group takes five digits at a time, so this length must be a multiple of five for the
    // match to succeed. Whoever changes the limit has to adjust the 4. The text with "x" appended
    // still stays below the limit.
    const std::string lang(Muster::MAX_LAENGE_BEI_GRUPPENWIEDERHOLUNG - 4, '7');
    const auto inTurns = [&] {
        for (int runde = 0; runde < 200; ++runde) {
            if (!gruppen.passt("1234567890") || gruppen.passt("123456") || !buchstaben.passt("abc")
                || buchstaben.passt("ab1") || !gruppen.passt(lang) || gruppen.passt(lang + "x")) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(inTurns());
    // Elements of char are separate memory locations, so each thread may write its own. A
    // vector<bool> packs its bits, and these writes would race.
    std::vector<char> ergebnisse(4, 0);
    std::vector<std::thread> threads;
    for (char& ergebnis : ergebnisse) {
        threads.emplace_back([&inTurns, &ergebnis] { ergebnis = inTurns() ? 1 : 0; });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(ergebnisse, std::vector<char>(4, 1));
}

}  // namespace
}  // namespace vaduravozu_22_0
