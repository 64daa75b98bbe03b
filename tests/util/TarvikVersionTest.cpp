/*
 * Checks that a version is read from the digit groups of a text and compared number by number from
 * the left.
 */
#include <gtest/gtest.h>

#include "util/TarvikVersion.h"

namespace tarvik::util {
namespace {

TEST(TarvikVersion, ReadsGroupsOfDigits) {
    // Four groups are needed, whatever stands between them, and a fifth is ignored. 32768 is above
    // the limit of 32767 and ends the reading, so the 3 and 4 behind it are lost.
    const struct {
        const char* text;
        bool valid;
        const char* written;
    } cases[] = {
        {"version 21-8 2 0 beta", true, "21, 8, 2, 0"},
        {"1.2.3.32767.70000", true, "1, 2, 3, 32767"},
        {"1.2", false, "1, 2, 0, 0"},
        {"1.32768.3.4", false, "1, 0, 0, 0"},
        {"", false, ""},
    };
    // Shared by all rows, so the last one also shows that an empty text clears the earlier
    // numbers.
    TarvikVersion version;
    for (const auto& c : cases) {
        EXPECT_EQ(version.parse(c.text), c.valid) << c.text;
        EXPECT_EQ(version.toString(), c.written);
    }
}

TEST(TarvikVersion, TheFirstDifferenceDecides) {
    const TarvikVersion version("21.8.2.0");
    EXPECT_EQ(TarvikVersion::compare(version, {21, 7, 99, 99}), 1);
    EXPECT_EQ(TarvikVersion::compare(version, {21, 8, 2, 1}), -1);
    EXPECT_EQ(TarvikVersion::compare(version, {21, 8, 2, 0}), 0);
}

}  // namespace
}  // namespace tarvik::util
