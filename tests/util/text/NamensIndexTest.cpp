/*
 * Checks an index from names to record pointers: a thousand insertions, a refused duplicate, a
 * replacement and lookups that must miss.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "util/text/Concat.h"
#include "util/text/NamensIndex.h"

namespace tarvik {
namespace {

TEST(NamensIndex, GrowsAndKeepsTheFirstRecordUnlessToldToReplaceIt) {
    std::vector<std::string> namen;
    for (int i = 0; i < 1000; ++i) {
        namen.push_back(concat("/Vordruck/Feld", i));
    }
    // Sized once, so the addresses stored in the index stay valid; only they are compared.
    std::vector<int> records(namen.size());
    NamensIndex<const int> index;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_TRUE(index.emplace(namen[i], &records[i]));
    }
    EXPECT_FALSE(index.emplace(namen[7], &records[8]));
    index.setze(namen[9], &records[10]);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // Name 7 still leads to record 7, while name 9 now leads to record 10.
        EXPECT_EQ(index.find(namen[i]), &records[i == 9 ? 10 : i]) << namen[i];
    }
    for (const std::string_view fremd : {"", "/Vordruck/Feld", "/Vordruck/Feld1000", "/Vordruck/Feld07"}) {
        EXPECT_EQ(index.find(fremd), nullptr) << fremd;
    }
    EXPECT_EQ(NamensIndex<const int>().find("x"), nullptr);
}

}  // namespace
}  // namespace tarvik
