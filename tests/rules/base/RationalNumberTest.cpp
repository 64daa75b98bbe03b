/*
 * Checks a fraction of 64-bit integers: reading texts, exact arithmetic, comparison, rounding and
 * output. A result that does not fit makes the number invalid instead of wrapping round, and that
 * state spreads through further arithmetic to the output. The expected texts are fractions where
 * toString is called without places, and decimals where places and a kind of rounding are given.
 */
#include <type_traits>

#include <gmock/gmock.h>

#include "rules/base/RationalNumber.h"
#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::int64_t MAXIMUM = std::numeric_limits<std::int64_t>::max();

static_assert(std::is_trivially_copyable_v<RationalNumber>);
// Also proves that the literal can be evaluated at compile time.
static_assert("0.07"_dezimal == RationalNumber(7, 100));

// Works on a copy that keeps its number, so the tests can show that an invalid 5 is not taken for
// a valid one.
RationalNumber ungueltig(RationalNumber zahl) {
    zahl.setUngueltig(true);
    return zahl;
}

TEST(RationalNumber, ReadsTextsLeniently) {
    // The first separator starts the decimals and later ones are skipped: "1.234,56" reads as
    // 1.23456, which is 123456/100000 and shortened by 32 is 3858/3125. Other characters are
    // skipped as well, so "12e3" is 123, and a minus counts even behind the digits. Long trailing
    // zeros do not overflow.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},
        {"abc", "0"},
        {"-12,50", "-25/2"},
        {"5-", "-5"},
        {"--5", "-5"},
        {"+7", "7"},
        {"12e3", "123"},
        {"0.00", "0/100"},
        {"1.2.3", "123/100"},
        {"1.234,56", "3858/3125"},
        {"-9223372036854775807", "-9223372036854775807"},
        {"1,5000000000000000000000000", "3/2"},
    };
    for (const auto& [text, bruch] : cases) {
        EXPECT_EQ(RationalNumber(text).toString(), bruch) << text;
    }
}

TEST(RationalNumber, ComputesExactlyAndShowsLowestTerms) {
    // A zero keeps its denominator: "0,0" is 0/10 and "0,50" is 1/2, so their product shows as
    // 0/20. The sum of two halves of MAXIMUM needs more than 64 bits on the way, yet the result
    // fits and must stay valid.
    const std::pair<RationalNumber, const char*> cases[] = {
        {"0,1"_dezimal + "0,2"_dezimal, "3/10"},
        {"1,25"_dezimal - "2,75"_dezimal, "-3/2"},
        {RationalNumber(1, 6) + RationalNumber(1, -4), "-1/12"},
        {"100,00"_dezimal * "0.07"_dezimal - 1, "6"},
        {0 + "2,50"_dezimal + "0,000"_dezimal, "5/2"},
        {"0,50"_dezimal - "0,50"_dezimal, "0/2"},
        {"0,0"_dezimal * "0,50"_dezimal, "0/20"},
        {abs("-1,5"_dezimal), "3/2"},
        {RationalNumber(MAXIMUM, 2) + RationalNumber(MAXIMUM, 2), "9223372036854775807"},
        {"9999999999,00"_dezimal * "99999999,00"_dezimal, "999999989900000001"},
    };
    for (const auto& [zahl, bruch] : cases) {
        EXPECT_EQ(zahl.toString(), bruch);
    }
    // Cuts towards zero; rounding down would give -3.
    EXPECT_EQ("-2,99"_dezimal.ganzzahl(), -2);
}

TEST(RationalNumber, BecomesInvalidInsteadOfOverflowing) {
    // 18446744073709551617 is 2^64 + 1 and would wrap to 1. -MAXIMUM - 1 would fit into 64 bits
    // but is invalid too, so the range is the same on both sides of zero. Rounding can fail as
    // well: 19 places need the denominator 10^19, which is too large.
    const RationalNumber cases[] = {
        RationalNumber("9223372036854775808"),
        RationalNumber("18446744073709551617,00"),
        RationalNumber(std::string(100'000, '9')),
        RationalNumber("0," + std::string(100'000, '0') + "1"),
        RationalNumber(1, 0),
        RationalNumber(MAXIMUM) + 1,
        RationalNumber(-MAXIMUM) - 1,
        RationalNumber(MAXIMUM) * 2,
        RationalNumber(1, MAXIMUM) + RationalNumber(1, 2),
        RationalNumber(MAXIMUM, 3).runde(2, Rundungsart::KAUFMAENNISCH),
        RationalNumber(1, 3).runde(19, Rundungsart::KAUFMAENNISCH),
    };
    for (const RationalNumber& zahl : cases) {
        EXPECT_EQ(zahl.toString(2, Rundungsart::KAUFMAENNISCH), "Ungültiger Wert"_latin9) << &zahl - cases;
    }
}

TEST(RationalNumber, ComparesAcrossDenominators) {
    EXPECT_TRUE(RationalNumber(1, 3) == RationalNumber(2, 6));
    EXPECT_TRUE("-0,01"_dezimal < 0);
    EXPECT_TRUE("5,00"_dezimal >= 5);
    // Cross-multiplying gives three times MAXIMUM against twice MAXIMUM, both beyond 64 bits, and
    // the order must still be right.
    EXPECT_TRUE(RationalNumber(MAXIMUM, 2) > RationalNumber(MAXIMUM, 3));
    EXPECT_TRUE(RationalNumber(1, 3) != "0,33"_dezimal);
}

TEST(RationalNumber, InvalidValuesSpreadAndRelateToNoValidOne) {
    const RationalNumber fuenf = ungueltig(5);
    for (const int zahl : {4, 5, 6}) {
        // Even != is false here, so it is not the negation of == once an invalid number takes
        // part.
        EXPECT_FALSE(fuenf == zahl || fuenf != zahl || fuenf < zahl || fuenf <= zahl || fuenf > zahl
                     || fuenf >= zahl);
    }
    // Two invalid numbers do relate to each other: 5 is below 6, and adding a valid 1 leaves the
    // sum equal to the invalid 5.
    EXPECT_TRUE(fuenf < ungueltig(6));
    EXPECT_TRUE(fuenf + 1 == fuenf);
    EXPECT_TRUE((1 - fuenf).istUngueltig());
    // A factor of zero does not make the product valid.
    EXPECT_TRUE((0 * fuenf).istUngueltig());
}

TEST(RationalNumber, RoundsInThreeWays) {
    const struct {
        RationalNumber zahl;
        int kommastellen;
        // Results for KAUFMAENNISCH, AUFRUNDEN and ABRUNDEN in this order. The first takes halves
        // away from zero, the second goes towards plus infinity and the third towards minus
        // infinity: -0,5 becomes -1, 0 and -1. A result of zero shows no minus sign, as -0,004
        // does with the first two.
        const char* kaufmaennischAufAb;
    } cases[] = {
        {"2,5"_dezimal, 0, "3 3 2"},
        {"-0,5"_dezimal, 0, "-1 0 -1"},
        {"-0,125"_dezimal, 2, "-0,13 -0,12 -0,13"},
        {"-0,004"_dezimal, 2, "0,00 0,00 -0,01"},
        {"999,995"_dezimal, 2, "1000,00 1000,00 999,99"},
        {"1234,5"_dezimal, 2, "1234,50 1234,50 1234,50"},
        {RationalNumber(1, 3), 2, "0,33 0,34 0,33"},
    };
    for (const auto& [zahl, stellen, texte] : cases) {
        EXPECT_EQ(concat(zahl.toString(stellen, Rundungsart::KAUFMAENNISCH), ' ',
                         zahl.toString(stellen, Rundungsart::AUFRUNDEN), ' ',
                         zahl.toString(stellen, Rundungsart::ABRUNDEN)),
                  texte);
    }
    // Twenty places would need the denominator 10^20, beyond 64 bits, but output still writes them
    // out.
    EXPECT_EQ(RationalNumber(25, 2).toString(20, Rundungsart::ABRUNDEN), "12,50000000000000000000");
}

TEST(RationalNumber, RefusesNegativePlacesEvenWhenInvalid) {
    // The places are checked before validity, so the caller's mistake is not hidden behind the
    // text for an invalid number.
    EXPECT_THAT([] { ungueltig(1).toString(-1, Rundungsart::ABRUNDEN); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("RationalNumber::toString darf nicht")));
    EXPECT_THROW(RationalNumber(1).runde(-1, Rundungsart::ABRUNDEN), std::runtime_error);
}

}  // namespace
}  // namespace vaduravozu_22_0
