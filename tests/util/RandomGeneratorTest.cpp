/*
 * Checks the random texts with their blocked words, the random numbers and the seed words, using
 * properties that hold for whatever values are drawn.
 */
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/RandomGenerator.h"

namespace tarvik::util {
namespace {

TEST(RandomGenerator, ALongTextUsesTheWholeAlphabetAndNoBlockedWord) {
    const std::string text = RandomGenerator(1).getRandomString(200'000);
    EXPECT_EQ(text.size(), 200'000U);
    const std::set<char> used(text.begin(), text.end());
    // The set is sorted, so it can be compared with the alphabet of 34 characters, which lacks 0
    // and O. Each is expected about 5,900 times in 200,000, so none should be missing by chance.
    EXPECT_EQ(std::string(used.begin(), used.end()), "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ");
    for (const char* word : {"666", "EDE", "KPD", "YES"}) {
        EXPECT_EQ(text.find(word), std::string::npos) << word;
    }
}

TEST(RandomGenerator, BlocksAWordThatIsTheWholeText) {
    std::string text = "UST";
    RandomGenerator::removeBlockedWords(text);
    EXPECT_EQ(text, "");
}

TEST(RandomGenerator, HandlesTheSmallestRequests) {
    RandomGenerator& generator = RandomGenerator::getInstance();
    EXPECT_EQ(generator.getRandomString(0), "");
    // The upper bound is exclusive: 5 to 6 leaves only 5, and 6 to 6 leaves nothing and throws.
    EXPECT_EQ(generator.getRandomNumber(5, 6), 5);
    EXPECT_THROW(generator.getRandomNumber(6, 6), std::range_error);
}

TEST(RandomGenerator, SeedWordsAreRenewedWhenUsedUp) {
    std::set<std::uint32_t> words;
    for (int i = 0; i < 12; ++i) {
        words.insert(RandomGenerator::nextSeedWord());
    }
    // Asks for fewer than 12 different words, so that a chance repeat does not fail the test.
    EXPECT_GT(words.size(), 8U);
}

}  // namespace
}  // namespace tarvik::util
