#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Clock.h"

namespace tarvik::util {

/// False for the years below 1.
bool isLeapYear(int year);
/// 0 up to January; the year's length from month 13 on.
int daysBeforeMonth(int month, int year);
/// `dayOfYear` counts from 0. The result is always 1 to 12.
int monthOfDayOfYear(int dayOfYear, int year);

/// A date of the proleptic Gregorian calendar. Nothing checks ranges: comparisons and arithmetic go through
/// the day number, where 0001-01-01 is day 1. As a duration, a date stands for its day number, so
/// 0001-01-05 is five days.
class SimpleDate {
public:
    /// Today, in local time.
    SimpleDate();
    explicit SimpleDate(const ClockReading& reading);
    SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }
    void setToday();

    static std::int64_t toDayNumber(int year, int month, int day);
    std::int64_t getDayNumber() const { return toDayNumber(year_, month_, day_); }
    /// Counted from 1.
    int dayOfYear() const { return daysBeforeMonth(month_, year_) + day_; }

    /// The day number in milliseconds.
    static std::int64_t millisecondsOf(int year, int month, int day);
    std::int64_t toMilliseconds() const { return millisecondsOf(year_, month_, day_); }
    /// A day number below 1 becomes that day of January of the year 1.
    void setFromMilliseconds(std::int64_t milliseconds);

    void addDays(int days);
    void subtractDays(int days);
    void add(int year, int month, int day);
    void subtract(int year, int month, int day);
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& duration);
    SimpleDate& operator-=(const SimpleDate& duration);
    SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& duration) const { return SimpleDate(*this) += duration; }
    SimpleDate operator-(const SimpleDate& duration) const { return SimpleDate(*this) -= duration; }

    bool operator==(const SimpleDate& other) const { return getDayNumber() == other.getDayNumber(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const {
        return getDayNumber() <=> other.getDayNumber();
    }

    std::string getYearString() const;         ///< %Y: "2015"
    std::string getShortYearString() const;    ///< %y: "15"
    std::string getCenturyString() const;      ///< %C: "20"
    std::string getMonthString() const;        ///< %m: "07"
    std::string getMonthNumberString() const;  ///< %e: "7"
    std::string getDayString() const;          ///< %d: "05"
    std::string getShortDateString() const;    ///< %D: "05.07.15"
    std::string getDateString() const;         ///< %F: "05.07.2015"
    std::string toString() const { return getDateString(); }
    /// Replaces the tokens above and leaves all others.
    std::string format(std::string_view pattern) const;

    /// Reads "d.m.y", or throws `boost::bad_lexical_cast` and changes nothing.
    void parse(std::string_view text);

private:
    void setDayNumber(std::int64_t dayNumber);

    int year_;
    int month_;
    int day_;
};

}  // namespace tarvik::util
