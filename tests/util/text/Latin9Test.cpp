/*
 * Checks the conversion between Unicode characters and the single bytes of ISO 8859-15, in both
 * directions.
 */
#include <gtest/gtest.h>

#include "util/text/Latin9.h"

namespace tarvik::latin9 {
namespace {

TEST(Latin9, LiteralHasOneByteForEachCharacter) {
    EXPECT_EQ("5 € für Œ"_latin9, "5 \xA4 f\xFCr \xBC");
}

TEST(Latin9, EveryByteSurvivesTheRoundTrip) {
    // The counter is an int because an eight-bit one could never pass 0xFF.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        EXPECT_EQ(encode(decode(byte)), static_cast<char>(byte));
    }
}

TEST(Latin9, LacksTheLatin1CharactersThatItReplaced) {
    for (const char32_t character : {U'¤', U'½', U'\u200B'}) {
        EXPECT_EQ(encode(character), std::nullopt);
    }
}

}  // namespace
}  // namespace tarvik::latin9
