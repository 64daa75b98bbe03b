#include "util/SimpleDate.h"

#include <algorithm>
#include <array>

#include "util/FormatTokens.h"
#include "util/NumberText.h"
#include "util/SimpleTime.h"
#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::util {

namespace {

constexpr int FEBRUARY = 2;
constexpr int DECEMBER = 12;
constexpr int FIRST_YEAR_OF_TM = 1900;
constexpr std::int64_t DAYS_PER_400_YEARS = 146'097;
constexpr std::array<int, DECEMBER + 1> DAYS_BEFORE_MONTH{0,   31,  59,  90,  120, 151, 181,
                                                          212, 243, 273, 304, 334, 365};

constexpr std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t years = year - 1;
    return 365 * years + years / 4 - years / 100 + years / 400;
}

}  // namespace

bool isLeapYear(int year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysBeforeMonth(int month, int year) {
    const auto index = static_cast<std::size_t>(std::clamp(month, 1, DECEMBER + 1) - 1);
    return DAYS_BEFORE_MONTH[index] + (month > FEBRUARY && isLeapYear(year) ? 1 : 0);
}

int monthOfDayOfYear(int dayOfYear, int year) {
    int month = 1;
    while (month < DECEMBER && daysBeforeMonth(month + 1, year) <= dayOfYear) {
        ++month;
    }
    return month;
}

SimpleDate::SimpleDate() : SimpleDate(readClock()) {}

SimpleDate::SimpleDate(const ClockReading& reading)
    : SimpleDate(reading.local.tm_year + FIRST_YEAR_OF_TM, reading.local.tm_mon + 1, reading.local.tm_mday) {}

void SimpleDate::setToday() {
    *this = SimpleDate();
}

std::int64_t SimpleDate::toDayNumber(int year, int month, int day) {
    return daysBeforeYear(year) + daysBeforeMonth(month, year) + day;
}

std::int64_t SimpleDate::millisecondsOf(int year, int month, int day) {
    // Absurdly distant years saturate, with room left to add a time of day and to subtract two dates.
    constexpr std::int64_t LIMIT = INT64_MAX / SimpleTime::MILLISECONDS_PER_DAY / 2 - 100;
    return SimpleTime::daysToMilliseconds(std::clamp(toDayNumber(year, month, day), -LIMIT, LIMIT));
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    setDayNumber(SimpleTime::millisecondsToDays(milliseconds));
}

void SimpleDate::setDayNumber(std::int64_t dayNumber) {
    if (dayNumber < 1) {
        *this = SimpleDate(1, 1, static_cast<int>(dayNumber));
        return;
    }
    // Estimated from the mean length of a year, which is never too late and at most one year too early.
    std::int64_t year = (dayNumber - 1) * 400 / DAYS_PER_400_YEARS + 1;
    if (daysBeforeYear(year + 1) < dayNumber) {
        ++year;
    }
    const auto dayInYear = static_cast<int>(dayNumber - daysBeforeYear(year));
    year_ = static_cast<int>(year);
    month_ = monthOfDayOfYear(dayInYear - 1, year_);
    day_ = dayInYear - daysBeforeMonth(month_, year_);
}

void SimpleDate::addDays(int days) {
    setDayNumber(getDayNumber() + days);
}

void SimpleDate::subtractDays(int days) {
    setDayNumber(getDayNumber() - days);
}

void SimpleDate::add(int year, int month, int day) {
    setDayNumber(getDayNumber() + toDayNumber(year, month, day));
}

void SimpleDate::subtract(int year, int month, int day) {
    setDayNumber(getDayNumber() - toDayNumber(year, month, day));
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& duration) {
    add(duration.year_, duration.month_, duration.day_);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& duration) {
    subtract(duration.year_, duration.month_, duration.day_);
    return *this;
}

std::string SimpleDate::getYearString() const {
    return zeroPadNumber(year_, 4);
}

std::string SimpleDate::getShortYearString() const {
    return zeroPadNumber(year_ % 100, 2);
}

std::string SimpleDate::getCenturyString() const {
    return zeroPadNumber(year_ / 100, 2);
}

std::string SimpleDate::getMonthString() const {
    return zeroPadNumber(month_, 2);
}

std::string SimpleDate::getMonthNumberString() const {
    return std::to_string(month_);
}

std::string SimpleDate::getDayString() const {
    return zeroPadNumber(day_, 2);
}

std::string SimpleDate::getShortDateString() const {
    return concat(getDayString(), '.', getMonthString(), '.', getShortYearString());
}

std::string SimpleDate::getDateString() const {
    return concat(getDayString(), '.', getMonthString(), '.', getYearString());
}

std::string SimpleDate::format(std::string_view pattern) const {
    return replaceTokens(pattern, *this,
                         {{"%C", &SimpleDate::getCenturyString},
                          {"%d", &SimpleDate::getDayString},
                          {"%D", &SimpleDate::getShortDateString},
                          {"%e", &SimpleDate::getMonthNumberString},
                          {"%F", &SimpleDate::getDateString},
                          {"%m", &SimpleDate::getMonthString},
                          {"%y", &SimpleDate::getShortYearString},
                          {"%Y", &SimpleDate::getYearString}});
}

void SimpleDate::parse(std::string_view text) {
    std::string rest(text);
    const int day = parseInt(cutBeforeFirst(rest, '.'));
    const int month = parseInt(cutBeforeFirst(rest, '.'));
    *this = SimpleDate(parseInt(rest), month, day);
}

}  // namespace tarvik::util
