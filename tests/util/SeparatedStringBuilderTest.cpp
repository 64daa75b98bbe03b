/*
 * Checks how the builder nests values in areas by means of control characters, and that a refused
 * call leaves the text built so far as it was.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/SeparatedStringBuilder.h"

namespace tarvik::util {
namespace {

/// The text with each separator shown as its level.
std::string shown(const SeparatedStringBuilder& builder) {
    std::string text = builder.toString();
    for (char& c : text) {
        // 0x1C to 0x1F become the digits 0 to 3, so test values should not contain these digits
        // themselves.
        if (c >= 0x1C && c <= 0x1F) {
            c = static_cast<char>('0' + c - 0x1C);
        }
    }
    return text;
}

TEST(SeparatedStringBuilder, NeighboursShareOneSeparator) {
    SeparatedStringBuilder areas;
    areas.addPair("a", "b");
    areas.addTriple("c", "", "d");
    areas.addValues({});
    // The pair gives 01a1b10. The triple would open with 0 but shares the one before it, and its
    // empty value leaves two 1s side by side. The empty list adds just 10.
    EXPECT_EQ(shown(areas), "01a1b101c11d1010");

    SeparatedStringBuilder values;
    values.addValue("a");
    values.addValue("b");
    EXPECT_EQ(shown(values), "0a0b0");
}

TEST(SeparatedStringBuilder, MisuseChangesNothing) {
    SeparatedStringBuilder builder;
    EXPECT_THROW(builder.endArea(), std::runtime_error);
    builder.beginArea();
    builder.beginArea();
    builder.beginArea();
    // Three areas are open, which uses levels 0 to 2. A pair would need one more level below its
    // area, but a single value still fits at level 3.
    EXPECT_THROW(builder.addPair("x", "y"), std::runtime_error);
    builder.addValue("a");
    builder.endArea();
    EXPECT_EQ(shown(builder), "0123a32");
}

}  // namespace
}  // namespace tarvik::util
