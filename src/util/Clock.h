#pragma once

#include <cstdint>
#include <ctime>

namespace tarvik::util {

/// One reading of the clock, so that its parts belong together even at midnight.
struct ClockReading {
    std::time_t time;
    std::tm local;
    unsigned millisecond;
};

/// Since 1970-01-01 00:00 UTC.
struct TimeValue {
    std::int64_t seconds;
    std::int32_t microseconds;
};

struct TimeZone {
    int minutesWest;
    /// Whether the zone has a daylight-saving time at all.
    bool daylight;
};

ClockReading readClock();
std::time_t currentTime();
unsigned currentMillisecond();
std::tm localTime(std::time_t time);
/// Fills `local` with the current time and returns the same moment.
std::time_t localNow(std::tm& local);

/// Fills whichever argument is not null. Returns 0.
int getTimeOfDay(TimeValue* time, TimeZone* zone);
/// Converts a count of 100 ns since 1601-01-01, unless a pointer is null. Returns 0.
int fileTimeToTimeval(const std::uint64_t* fileTime, TimeValue* time);

}  // namespace tarvik::util
