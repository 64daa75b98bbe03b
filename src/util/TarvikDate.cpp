/*
 * Ties a calendar date and a time of day, the two bases, into one point in time. Parsing and
 * formatting hand each base its own part of the work, while comparison and difference go through a
 * single count of milliseconds. Adding and subtracting change the time first, because its result
 * corrects the number of days that the date then moves.
 */
#include "util/TarvikDate.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/FormatTokens.h"
#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::util {

// One clock reading feeds both bases; two readings could fall on either side of midnight and pair
// the old day with the new time.
TarvikDate::TarvikDate() : TarvikDate(readClock()) {}

TarvikDate::TarvikDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string date;
    std::string time;
    splitOnce(" ", text, date, time);
    SimpleDate::parse(date);
    // Without a time the zeros from the initializer list stay, so "5.7.2015" means midnight.
    if (!time.empty()) {
        SimpleTime::parse(time);
    }
}

void TarvikDate::setNow() {
    *this = TarvikDate();
}

void TarvikDate::parse(std::string_view text) {
    *this = TarvikDate(text);
}

std::int64_t TarvikDate::toMilliseconds() const {
    return SimpleDate::toMilliseconds() + SimpleTime::toMilliseconds();
}

TarvikDateDifference TarvikDate::difference(const TarvikDate& other) const {
    const std::int64_t distance = std::abs(toMilliseconds() - other.toMilliseconds());
    TarvikDateDifference result;
    result.positive = *this > other;
    result.days = boost::numeric_cast<int>(millisecondsToDays(distance));
    // The rest is shorter than a day and so fits an unsigned: 90,061,001 ms are 1 day and
    // 3,661,001 ms, which is 1 h, 1 min, 1 s and 1 ms.
    splitMilliseconds(static_cast<unsigned>(distance % MILLISECONDS_PER_DAY), result.hours, result.minutes,
                      result.seconds, result.milliseconds);
    return result;
}

void TarvikDate::add(int years, int months, int days, unsigned hours, unsigned minutes, unsigned seconds,
                     unsigned milliseconds) {
    SimpleDate::add(years, months, days + SimpleTime::add(hours, minutes, seconds, milliseconds));
}

void TarvikDate::subtract(int years, int months, int days, unsigned hours, unsigned minutes, unsigned seconds,
                          unsigned milliseconds) {
    // A borrowed day has to come back as -1: with `days` 0 the date then goes back by 0 - (-1) = 1
    // day.
    SimpleDate::subtract(years, months, days - SimpleTime::subtract(hours, minutes, seconds, milliseconds));
}

TarvikDate& TarvikDate::operator+=(int days) {
    addDays(days);
    return *this;
}

TarvikDate& TarvikDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

std::string TarvikDate::toString() const {
    return concat(SimpleTime::toString(), ' ', SimpleDate::toString());
}

std::string TarvikDate::format(std::string_view pattern) const {
    // %c goes first because it needs both halves; each result is the pattern for the next pass.
    return SimpleDate::format(
        SimpleTime::format(replaceTokens(pattern, *this, {{"%c", &TarvikDate::toString}})));
}

bool parseTimestamp(std::string_view text, TarvikDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    // The widths cut the unbroken digits apart: "20150719" gives 2015, 7 and 19 and leaves the
    // time 0. Empty text gives EOF, which is below 1 too.
    const int numbersRead = std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2u%2u%2u", &year, &month, &day,
                                        &hour, &minute, &second);
    if (numbersRead < 1) {
        return false;
    }
    date = TarvikDate(SimpleDate(year, month, day), SimpleTime(hour, minute, second, 0));
    return true;
}

}  // namespace tarvik::util
