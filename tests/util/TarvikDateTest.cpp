/*
 * Checks times, dates, their combination and the clock conversions. SimpleTime reports the days it
 * passes, and TarvikDate has to move its date by them, so the carry is tested first alone and then
 * together. Further tests cover the calendar arithmetic, the format tokens and texts that cannot
 * be parsed.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/TarvikDate.h"

namespace tarvik::util {
namespace {

// Puts every part down to the milliseconds into one text, so a single comparison also reveals a
// part that changed by mistake.
std::string shown(const TarvikDate& date) {
    return date.format("%F %T.%X");
}

TEST(SimpleTime, WrapsAroundMidnightInBothDirections) {
    SimpleTime time(23, 30, 0, 0);
    // The result is the number of days passed: 23:30 plus one hour is 00:30 on the next day, so 1.
    // Going back past midnight gives -1.
    EXPECT_EQ(time.add(1, 0, 0, 0), 1);
    EXPECT_EQ(time.toString(), "00:30:00");
    EXPECT_EQ(time.subtract(0, 30, 0, 0), 0);
    EXPECT_EQ(time.subtract(0, 0, 0, 86'400'000), -1);
    EXPECT_EQ(time.subtract(2, 0, 0, 0), -1);
    EXPECT_EQ(time.toString(), "22:00:00");
    // 40 days are 3,456,000,000 ms, too many for a signed 32-bit number but not for an unsigned
    // one, hence the 40U.
    EXPECT_EQ(time.add(0, 0, 0, 40U * 86'400'000), 40);
    EXPECT_EQ(time.toString(), "22:00:00");
}

TEST(SimpleTime, PartsOutOfRangeCountAsZero) {
    // Hour, minute and second are each out of range and count as 0, but 1500 milliseconds are kept
    // as they are.
    EXPECT_EQ(SimpleTime(24, 60, 60, 1500).toMilliseconds(), 1500U);
    SimpleTime time(1, 2, 3, 4);
    time.setFromMilliseconds(86'400'001);
    EXPECT_EQ(time.toMilliseconds(), 0U);
}

TEST(SimpleTime, OrdersItsMillisecondsAsSignedNumbers) {
    const SimpleTime midnight(0, 0, 0, 0);
    const SimpleTime late(23, 59, 59, 999);
    // Read as a signed 32-bit number, 0x80000000 is the lowest value, so this time sorts before
    // midnight.
    const SimpleTime beyondSignedRange(0, 0, 0, 0x8000'0000U);
    EXPECT_LT(midnight, late);
    EXPECT_LT(beyondSignedRange, midnight);
    EXPECT_GT(late, beyondSignedRange);
    EXPECT_EQ(beyondSignedRange, SimpleTime(0, 0, 0, 0x8000'0000U));
    EXPECT_NE(beyondSignedRange, midnight);
}

TEST(SimpleDate, DayNumbersFollowTheCalendarThroughTwoCycles) {
    EXPECT_EQ(SimpleDate::toDayNumber(2014, 1, 1), 735'234);
    constexpr int LENGTHS[]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    SimpleDate date(1, 1, 1);
    // The calendar repeats every 400 years, so 801 years cover two full cycles and the step into a
    // third. date advances one day with each pass of the inner loop, and the assertion stops at
    // the first mismatch, since later days would then fail as well.
    for (int year = 1; year <= 801; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = LENGTHS[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
            for (int day = 1; day <= length; ++day, date += 1) {
                ASSERT_TRUE(date.getYear() == year && date.getMonth() == month && date.getDay() == day)
                    << date.toString();
            }
        }
    }
}

TEST(SimpleDate, ADifferenceIsADateWithThatDayNumber) {
    // Day number 1 is 01.01.0001, so four days appear as the fourth of that month; a negative
    // difference carries a minus sign.
    EXPECT_EQ((SimpleDate(2015, 7, 5) - SimpleDate(2015, 7, 1)).toString(), "04.01.0001");
    EXPECT_EQ((SimpleDate(2015, 7, 1) - SimpleDate(2015, 7, 5)).toString(), "-04.01.0001");
}

// Months below the year count as its start and those above as its end, so the lookup cannot leave
// the table. Year 0 has 365 days here.
TEST(SimpleDate, MonthsOutsideTheYearStayInsideTheTable) {
    EXPECT_EQ(daysBeforeMonth(-5, 2016), 0);
    EXPECT_EQ(daysBeforeMonth(99, 2016), 366);
    EXPECT_EQ(daysBeforeMonth(13, 0), 365);
    EXPECT_EQ(monthOfDayOfYear(999, 2016), 12);
}

TEST(TarvikDate, FormatsEveryToken) {
    const TarvikDate date({2015, 7, 5}, {14, 3, 9, 10});
    // An unknown token such as %q is copied unchanged.
    EXPECT_EQ(date.format("%C|%d|%D|%e|%F|%m|%y|%Y|%q"), "20|05|05.07.15|7|05.07.2015|07|15|2015|%q");
    EXPECT_EQ(date.format("%H|%I|%M|%p|%r|%R|%S|%T|%X"), "14|02|03|pm|02:03:09 pm|14:03|09|14:03:09|010");
    EXPECT_EQ(date.format("%c"), "14:03:09 05.07.2015");
    // On the 12-hour clock, both hour 0 and hour 12 are written as 12, told apart only by am and
    // pm.
    EXPECT_EQ(SimpleTime(0, 30, 0, 0).getTime12String(), "12:30:00 am");
    EXPECT_EQ(SimpleTime(12, 30, 0, 0).getTime12String(), "12:30:00 pm");
}

TEST(TarvikDate, ParsesAllOrNothing) {
    EXPECT_EQ(shown(TarvikDate("1.2.2003 1212:0:+1")), "01.02.2003 12:00:01.000");
    TarvikDate date("5.7.2015");
    for (const char* text :
         {"", "5.7", "05-07-2015", "1.1.2000 12:34", "1.1.2000 a:b:c", "1.1.99999999999"}) {
        // date keeps its value through all these failures, so parse may store nothing until the
        // whole text has been read.
        EXPECT_THROW(date.parse(text), boost::bad_lexical_cast) << text;
    }
    EXPECT_EQ(shown(date), "05.07.2015 00:00:00.000");
}

TEST(TarvikDate, ATimestampNeedsAtLeastOneNumber) {
    TarvikDate date;
    ASSERT_TRUE(parseTimestamp("20150719123456", date));
    for (const char* text : {"", " ", "abc"}) {
        EXPECT_FALSE(parseTimestamp(text, date)) << text;
    }
    // Still the value of the first call, as the failed ones may not touch it. A timestamp that
    // ends early succeeds and sets the parts not given to 0.
    EXPECT_EQ(shown(date), "19.07.2015 12:34:56.000");
    ASSERT_TRUE(parseTimestamp("2015", date));
    EXPECT_EQ(shown(date), "00.00.2015 00:00:00.000");
}

TEST(TarvikDate, CarriesDaysBetweenTimeAndDate) {
    const TarvikDate start("31.12.2014 23:00:00");
    TarvikDate date = start;
    // Adding 2:03:04.005 to 23:00 passes midnight and carries a day. With the day added directly,
    // the date moves two days, from 31.12. to 02.01.
    date.add(1, 1, 1, 2, 3, 4, 5);
    EXPECT_EQ(shown(date), "02.01.2015 01:03:04.005");

    const TarvikDateDifference d = date.difference(start);
    EXPECT_EQ(std::tuple(d.positive, d.days, d.hours, d.minutes, d.seconds, d.milliseconds),
              std::tuple(true, 1, 2U, 3U, 4U, 5U));
    EXPECT_FALSE(start.difference(date).positive);
    // Two billion years are far more days than a 32-bit number holds, so the difference throws
    // instead of wrapping.
    EXPECT_THROW(start.difference(TarvikDate("1.1.2000000000")), boost::numeric::positive_overflow);

    date.subtract(1, 1, 1, 2, 3, 4, 5);
    EXPECT_TRUE(date == start);
    date.setMillisecond(1);
    EXPECT_TRUE(start < date);
}

TEST(TarvikDate, TakesAllItsPartsFromOneReadingOfTheClock) {
    ClockReading reading{};
    // tm_mon counts from 0 and tm_year from 1900, so 11 and 114 mean December 2014. In the last
    // millisecond of a year, a part taken from a second, later reading would stand out.
    reading.local = {.tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 114};
    reading.millisecond = 999;
    EXPECT_EQ(shown(TarvikDate(reading)), "31.12.2014 23:59:59.999");
}

TEST(Clock, FileTimesCountFrom1601) {
    // File times count steps of 100 ns; the large number is the distance from 1601 to 1970. The
    // other 25,000,019 steps are 2 seconds and 500,001.9 microseconds, and the fraction is cut
    // off, not rounded.
    const std::uint64_t fileTime = 116'444'736'000'000'000 + 25'000'019;
    TimeValue time{};
    fileTimeToTimeval(&fileTime, &time);
    EXPECT_EQ(time.seconds, 2);
    EXPECT_EQ(time.microseconds, 500'001);
}

}  // namespace
}  // namespace tarvik::util
