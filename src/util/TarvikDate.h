#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace tarvik::util {

/// The distance between two points in time, and its direction.
struct TarvikDateDifference {
    /// Whether the first of the two is the later one.
    bool positive = false;
    int days = 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    unsigned seconds = 0;
    unsigned milliseconds = 0;
};

/// A point in local time.
class TarvikDate : public SimpleDate, public SimpleTime {
public:
    /// Now.
    TarvikDate();
    explicit TarvikDate(const ClockReading& reading) : SimpleDate(reading), SimpleTime(reading) {}
    TarvikDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}
    /// See `parse`.
    explicit TarvikDate(std::string_view text);

    void setNow();
    /// Reads "d.m.y hh:mm:ss" or "d.m.y", or throws `boost::bad_lexical_cast` and changes nothing.
    void parse(std::string_view text);

    /// Counted from the start of day number 0.
    std::int64_t toMilliseconds() const;
    /// Throws `boost::numeric::positive_overflow` when the days do not fit.
    TarvikDateDifference difference(const TarvikDate& other) const;

    /// Years, months and days are a duration as `SimpleDate` has it: (1, 1, 0) is no day at all.
    void add(int years, int months, int days, unsigned hours, unsigned minutes, unsigned seconds,
             unsigned milliseconds);
    void subtract(int years, int months, int days, unsigned hours, unsigned minutes, unsigned seconds,
                  unsigned milliseconds);
    TarvikDate& operator+=(int days);
    TarvikDate& operator-=(int days);
    TarvikDate operator+(int days) const { return TarvikDate(*this) += days; }
    TarvikDate operator-(int days) const { return TarvikDate(*this) -= days; }

    bool operator==(const TarvikDate& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::strong_ordering operator<=>(const TarvikDate& other) const {
        return toMilliseconds() <=> other.toMilliseconds();
    }

    /// %c: "14:03:09 05.07.2015"
    std::string toString() const;
    /// Replaces %c and the tokens of both bases.
    std::string format(std::string_view pattern) const;
};

/// Reads "YYYYMMDDhhmmss" as far as it goes; the parts not read become 0. False, with `date` unchanged,
/// when the text does not begin with a number.
bool parseTimestamp(std::string_view text, TarvikDate& date);

}  // namespace tarvik::util
