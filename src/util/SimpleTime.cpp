#include "util/SimpleTime.h"

#include "util/FormatTokens.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/text/Concat.h"

namespace tarvik::util {

namespace {

constexpr unsigned MILLISECONDS_PER_SECOND = 1000;
constexpr unsigned SECONDS_PER_MINUTE = 60;
constexpr unsigned MINUTES_PER_HOUR = 60;
constexpr unsigned HOURS_PER_DAY = 24;
constexpr unsigned SECONDS_PER_DAY = HOURS_PER_DAY * MINUTES_PER_HOUR * SECONDS_PER_MINUTE;
constexpr unsigned NOON = 12;

constexpr unsigned zeroUnlessBelow(unsigned limit, unsigned value) {
    return value < limit ? value : 0;
}

/// In 64 bits, because the milliseconds alone may fill 32.
std::int64_t lengthOf(unsigned hours, unsigned minutes, unsigned seconds, unsigned milliseconds) {
    return std::int64_t{SimpleTime::millisecondsOfDay(hours, minutes, seconds, 0)} + milliseconds;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(readClock()) {}

SimpleTime::SimpleTime(const ClockReading& reading)
    : SimpleTime(static_cast<unsigned>(reading.local.tm_hour), static_cast<unsigned>(reading.local.tm_min),
                 static_cast<unsigned>(reading.local.tm_sec), reading.millisecond) {}

void SimpleTime::setNow() {
    *this = SimpleTime();
}

unsigned SimpleTime::toMilliseconds() const {
    return millisecondsOfDay(hour_, minute_, second_, millisecond_);
}

unsigned SimpleTime::toSeconds() const {
    return secondsOfDay(hour_, minute_, second_);
}

unsigned SimpleTime::millisecondsOfDay(unsigned hour, unsigned minute, unsigned second,
                                       unsigned millisecond) {
    return secondsOfDay(hour, minute, second) * MILLISECONDS_PER_SECOND + millisecond;
}

unsigned SimpleTime::secondsOfDay(unsigned hour, unsigned minute, unsigned second) {
    const unsigned minutes =
        zeroUnlessBelow(HOURS_PER_DAY, hour) * MINUTES_PER_HOUR + zeroUnlessBelow(MINUTES_PER_HOUR, minute);
    return minutes * SECONDS_PER_MINUTE + zeroUnlessBelow(SECONDS_PER_MINUTE, second);
}

void SimpleTime::setFromMilliseconds(unsigned milliseconds) {
    splitMilliseconds(milliseconds, hour_, minute_, second_, millisecond_);
}

void SimpleTime::setFromSeconds(unsigned seconds) {
    splitSeconds(seconds, hour_, minute_, second_);
    millisecond_ = 0;
}

void SimpleTime::splitMilliseconds(unsigned milliseconds, unsigned& hour, unsigned& minute, unsigned& second,
                                   unsigned& millisecond) {
    milliseconds = zeroUnlessBelow(MILLISECONDS_PER_DAY, milliseconds);
    splitSeconds(milliseconds / MILLISECONDS_PER_SECOND, hour, minute, second);
    millisecond = milliseconds % MILLISECONDS_PER_SECOND;
}

void SimpleTime::splitSeconds(unsigned seconds, unsigned& hour, unsigned& minute, unsigned& second) {
    seconds = zeroUnlessBelow(SECONDS_PER_DAY, seconds);
    hour = seconds / SECONDS_PER_MINUTE / MINUTES_PER_HOUR;
    minute = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    second = seconds % SECONDS_PER_MINUTE;
}

int SimpleTime::add(unsigned hours, unsigned minutes, unsigned seconds, unsigned milliseconds) {
    return shift(lengthOf(hours, minutes, seconds, milliseconds));
}

int SimpleTime::subtract(unsigned hours, unsigned minutes, unsigned seconds, unsigned milliseconds) {
    return shift(-lengthOf(hours, minutes, seconds, milliseconds));
}

int SimpleTime::shift(std::int64_t milliseconds) {
    const std::int64_t total = lengthOf(hour_, minute_, second_, millisecond_) + milliseconds;
    const std::int64_t days = millisecondsToDays(total) - (total % MILLISECONDS_PER_DAY < 0 ? 1 : 0);
    setFromMilliseconds(static_cast<unsigned>(total - daysToMilliseconds(days)));
    return static_cast<int>(days);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

std::string SimpleTime::getHourString() const {
    return zeroPadNumber(hour_, 2);
}

std::string SimpleTime::getHour12String() const {
    const unsigned hour = hour_ > NOON ? hour_ - NOON : hour_;
    return zeroPadNumber(hour == 0 ? NOON : hour, 2);
}

std::string SimpleTime::getMinuteString() const {
    return zeroPadNumber(minute_, 2);
}

std::string SimpleTime::getSecondString() const {
    return zeroPadNumber(second_, 2);
}

std::string SimpleTime::getMillisecondString() const {
    return zeroPadNumber(millisecond_, 3);
}

std::string SimpleTime::getAmPm() const {
    return hour_ < NOON ? "am" : "pm";
}

std::string SimpleTime::getHourMinuteString() const {
    return concat(getHourString(), ':', getMinuteString());
}

std::string SimpleTime::getTime12String() const {
    return concat(getHour12String(), ':', getMinuteString(), ':', getSecondString(), ' ', getAmPm());
}

std::string SimpleTime::toString() const {
    return concat(getHourMinuteString(), ':', getSecondString());
}

std::string SimpleTime::format(std::string_view pattern) const {
    return replaceTokens(pattern, *this,
                         {{"%H", &SimpleTime::getHourString},
                          {"%I", &SimpleTime::getHour12String},
                          {"%M", &SimpleTime::getMinuteString},
                          {"%p", &SimpleTime::getAmPm},
                          {"%r", &SimpleTime::getTime12String},
                          {"%R", &SimpleTime::getHourMinuteString},
                          {"%S", &SimpleTime::getSecondString},
                          {"%T", &SimpleTime::toString},
                          {"%X", &SimpleTime::getMillisecondString}});
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    const auto second = static_cast<unsigned>(parseInt(cutAfterLast(rest, ':')));
    const auto minute = static_cast<unsigned>(parseInt(cutAfterLast(rest, ':')));
    const auto hour = static_cast<unsigned>(parseInt(right(rest, 2)));
    *this = SimpleTime(hour, minute, second, 0);
}

}  // namespace tarvik::util
