#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

// Dates over the game's time stamps: whole seconds from the local date-time of the Unix epoch
// (1970-01-01 00:00:00 UTC as the device's zone shows it) to a local date-time. Differences of
// these stamps follow the wall clock, so "midnight" and "one day later" mean what the player
// sees, across daylight-saving changes too. Now comes from WallClock.
class DateTimeExt {
public:
    using DateTime = std::chrono::local_seconds;

    // The local date-time of the Unix epoch, worked out on first use and kept for the run.
    static DateTime TimeBase();
    // Re-reads the process's time zone (after TZ changed) and works the time base out again.
    static void RefreshTimeZone();

    // Finer date-times are truncated toward zero to whole seconds.
    static int64_t ToTimeStamp(std::chrono::local_time<std::chrono::nanoseconds> dateTime);
    static DateTime ToDateTime(int64_t timeStamp);

    static DateTime Now();
    static int64_t NowTimeStamp();
    // Now's stamp minus timeStamp.
    static int64_t GetTimeSpan(int64_t timeStamp);
    // 1 Monday ... 6 Saturday, 7 Sunday.
    static int GetDayOfWeek(DateTime dateTime);
    // The stamp of 00:00:00 of the local day that timeStamp falls on.
    static int64_t GetDayStart(int64_t timeStamp);
    // "H:M" (decimal hours and minutes) as a stamp of today; empty, with a warning, for any
    // other text.
    static std::optional<int64_t> GetTimestampFromString(std::string_view text);
};
