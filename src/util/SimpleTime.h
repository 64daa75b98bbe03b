#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Clock.h"

namespace tarvik::util {

/// A time of day with milliseconds. Nothing checks ranges: an hour, minute or second that is out of range
/// is written as it is and counts as 0 in every calculation, whereas milliseconds always count.
class SimpleTime {
public:
    static constexpr std::int64_t MILLISECONDS_PER_DAY = 86'400'000;

    /// The current local time.
    SimpleTime();
    explicit SimpleTime(const ClockReading& reading);
    SimpleTime(unsigned hour, unsigned minute, unsigned second, unsigned millisecond)
        : hour_(hour), minute_(minute), second_(second), millisecond_(millisecond) {}

    unsigned getHour() const { return hour_; }
    unsigned getMinute() const { return minute_; }
    unsigned getSecond() const { return second_; }
    unsigned getMillisecond() const { return millisecond_; }
    void setHour(unsigned hour) { hour_ = hour; }
    void setMinute(unsigned minute) { minute_ = minute; }
    void setSecond(unsigned second) { second_ = second; }
    void setMillisecond(unsigned millisecond) { millisecond_ = millisecond; }
    void setNow();

    /// Counted from midnight.
    unsigned toMilliseconds() const;
    unsigned toSeconds() const;
    static unsigned millisecondsOfDay(unsigned hour, unsigned minute, unsigned second, unsigned millisecond);
    static unsigned secondsOfDay(unsigned hour, unsigned minute, unsigned second);

    /// A whole day or more gives midnight.
    void setFromMilliseconds(unsigned milliseconds);
    void setFromSeconds(unsigned seconds);
    static void splitMilliseconds(unsigned milliseconds, unsigned& hour, unsigned& minute, unsigned& second,
                                  unsigned& millisecond);
    static void splitSeconds(unsigned seconds, unsigned& hour, unsigned& minute, unsigned& second);

    static std::int64_t daysToMilliseconds(std::int64_t days) { return days * MILLISECONDS_PER_DAY; }
    static std::int64_t millisecondsToDays(std::int64_t milliseconds) {
        return milliseconds / MILLISECONDS_PER_DAY;
    }

    /// Both wrap around midnight and return the days carried; borrowed days are negative.
    int add(unsigned hours, unsigned minutes, unsigned seconds, unsigned milliseconds);
    int subtract(unsigned hours, unsigned minutes, unsigned seconds, unsigned milliseconds);
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    /// Ordered by the milliseconds read as a signed 32-bit number, so that a time whose unchecked
    /// milliseconds reach 2^31 sorts before midnight. Equality is the same either way.
    bool operator==(const SimpleTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const {
        return static_cast<std::int32_t>(toMilliseconds())
               <=> static_cast<std::int32_t>(other.toMilliseconds());
    }

    std::string getHourString() const;         ///< %H: "14"
    std::string getHour12String() const;       ///< %I: "02"
    std::string getMinuteString() const;       ///< %M: "03"
    std::string getSecondString() const;       ///< %S: "09"
    std::string getMillisecondString() const;  ///< %X: "010"
    std::string getAmPm() const;               ///< %p: "pm"
    std::string getHourMinuteString() const;   ///< %R: "14:03"
    std::string getTime12String() const;       ///< %r: "02:03:09 pm"
    std::string toString() const;              ///< %T: "14:03:09"
    /// Replaces the tokens above and leaves all others.
    std::string format(std::string_view pattern) const;

    /// Reads "hh:mm:ss", or throws `boost::bad_lexical_cast` and changes nothing.
    void parse(std::string_view text);

private:
    int shift(std::int64_t milliseconds);

    unsigned hour_;
    unsigned minute_;
    unsigned second_;
    unsigned millisecond_;
};

}  // namespace tarvik::util
