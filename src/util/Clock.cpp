/*
 * Takes the current time from now() in one reading and derives seconds, milliseconds and local
 * time from it; the rest converts other representations of time.
 */
#include "util/Clock.h"

namespace tarvik::util {

namespace {

constexpr std::int64_t MICROSECONDS_PER_SECOND = 1'000'000;
constexpr std::uint64_t FILE_TIME_OF_1970 = 116'444'736'000'000'000;
constexpr std::int64_t FILE_TIME_UNITS_PER_MICROSECOND = 10;

TimeValue now() {
    std::timespec time{};
    std::timespec_get(&time, TIME_UTC);
    return {time.tv_sec, static_cast<std::int32_t>(time.tv_nsec / 1000)};
}

unsigned millisecondOf(const TimeValue& time) {
    return static_cast<unsigned>(time.microseconds / 1000);
}

}  // namespace

ClockReading readClock() {
    const TimeValue time = now();
    return {time.seconds, localTime(time.seconds), millisecondOf(time)};
}

std::time_t currentTime() {
    return now().seconds;
}

unsigned currentMillisecond() {
    return millisecondOf(now());
}

std::tm localTime(std::time_t time) {
    std::tm local{};
    // Writes into the caller's structure, not into a static buffer shared between threads.
    localtime_r(&time, &local);
    return local;
}

std::time_t localNow(std::tm& local) {
    const ClockReading reading = readClock();
    local = reading.local;
    return reading.time;
}

int getTimeOfDay(TimeValue* time, TimeZone* zone) {
    if (time != nullptr) {
        *time = now();
    }
    if (zone != nullptr) {
        // Must come first, as it sets the two globals read next. `timezone` counts seconds west of
        // UTC, so one hour east, -3600, gives -60 minutes.
        tzset();
        *zone = {static_cast<int>(::timezone / 60), ::daylight != 0};
    }
    return 0;
}

int fileTimeToTimeval(const std::uint64_t* fileTime, TimeValue* time) {
    if (fileTime != nullptr && time != nullptr) {
        // The cast turns the wrapped unsigned difference negative for times before 1970. Division
        // truncates towards zero, so half a second before 1970 becomes 0 seconds and -500000
        // microseconds.
        const std::int64_t microseconds =
            static_cast<std::int64_t>(*fileTime - FILE_TIME_OF_1970) / FILE_TIME_UNITS_PER_MICROSECOND;
        *time = {microseconds / MICROSECONDS_PER_SECOND,
                 static_cast<std::int32_t>(microseconds % MICROSECONDS_PER_SECOND)};
    }
    return 0;
}

}  // namespace tarvik::util
