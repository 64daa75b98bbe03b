/*
 * Checks the conversions between numbers and text with a decimal comma, in both directions, and
 * the reading of truth values. The first test sends each text through six functions, so that a row
 * shows where they disagree; the others cover limits, output and fallback values.
 */
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/NumberText.h"

namespace tarvik::util {
namespace {

TEST(NumberText, ClassifiesNormalisesAndConverts) {
    // normalizeNumber strips leading zeros, while normalizeSignedDecimal keeps them but supplies a
    // missing digit: "-,5" becomes "-0,5". Each text that is neither integer nor decimal converts
    // to 0.
    const struct {
        const char* text;
        bool integer;
        bool decimal;
        const char* normalized;
        const char* signedDecimal;
        std::int64_t whole;
        double value;
    } cases[] = {
        {"", false, false, "0", "", 0, 0},
        {"-", false, true, "-0", "-0", 0, 0},
        {"000", true, true, "0", "000", 0, 0},
        {"+12", true, true, "12", "12", 12, 12},
        {" - 12\n", true, true, "-12", "-12", -12, -12},
        {" -007,50 ", false, true, "-7,50", "-007,50", -7, -7.5},
        {"00,5", false, true, "0,5", "00,5", 0, 0.5},
        {"-,5", false, true, "-,5", "-0,5", 0, -0.5},
        {"3,", false, true, "3,", "3,", 3, 3},
        {"1.5", false, false, "1.5", "1.5", 0, 0},
        {"1,2,3", false, false, "1,2,3", "1,2,3", 0, 0},
        {"--1", false, false, "--1", "-0-1", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isInteger(c.text), c.integer);
        EXPECT_EQ(isDecimalNumber(c.text), c.decimal);
        EXPECT_EQ(normalizeNumber(c.text), c.normalized);
        EXPECT_EQ(normalizeSignedDecimal(c.text), c.signedDecimal);
        EXPECT_EQ(toInt64(c.text), c.whole);
        EXPECT_EQ(decimalToDouble(c.text), c.value);
    }
    EXPECT_TRUE(hasTwoDecimals("1,50 "));
    EXPECT_FALSE(hasTwoDecimals(",5"));
}

// Integer readers stop at the first character that does not fit and clamp at the limits:
// 2147483648 is one too many for 32 bits and gives the maximum. decimalToFloat throws instead,
// since 40 nines exceed the largest float, about 3.4e38.
TEST(NumberText, IntegersSaturateButFloatsOverflow) {
    EXPECT_EQ(toInt(" +12x"), 12);
    EXPECT_EQ(toInt("+-12"), 0);
    EXPECT_EQ(toInt("2147483648"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(toLong("-2147483649"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt64(std::string(40, '9')), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(decimalToFloat(std::string(40, '9')), boost::numeric::positive_overflow);
}

TEST(NumberText, WritesNumbers) {
    // The width counts digits without the sign, and a longer number is not cut.
    EXPECT_EQ(zeroPadNumber(-5, 2), "-05");
    EXPECT_EQ(zeroPadNumber("+123", 2), "123");
    EXPECT_EQ(numberToText(0.5), "0,5");
    EXPECT_EQ(numberToText(1234567.0), "1,23457e+06");
    EXPECT_EQ(formatDecimalComma(-2.5, 2), "-2,50");
    // The lowest double has 309 digits before the comma; with the sign, the comma and 3 decimals
    // that makes 314.
    EXPECT_EQ(formatDecimalComma(std::numeric_limits<double>::lowest(), 3).size(), 314U);
}

TEST(NumberText, ReadsTruthValues) {
    EXPECT_TRUE(parseBool("Ja"));
    EXPECT_FALSE(parseBool("NEIN"));
    EXPECT_THROW(parseBool("x"), boost::bad_lexical_cast);
    // The second argument is the answer for unreadable text only; "0" is readable, so its fallback
    // is ignored.
    EXPECT_TRUE(toBool("x", true));
    EXPECT_FALSE(toBool("x", false));
    EXPECT_FALSE(toBool("0", true));
}

}  // namespace
}  // namespace tarvik::util
