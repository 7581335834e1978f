#pragma once

#include <chrono>
#include <cstdint>

// The device's calendar clock: what "now" means for stored times, daily resets and refill
// counters. A test sets it to a fixed instant and steps it; otherwise it is the system clock.
// (Frame time is the engine's game clock, not this one.)
class WallClock {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    static int64_t UnixSeconds();
    // The current local date-time in the process's time zone (TZ), without a zone attached.
    static std::chrono::local_seconds LocalNow();
    // The local date-time of an instant given in Unix seconds.
    static std::chrono::local_seconds ToLocal(int64_t unixSeconds);

    static void Set(int64_t unixSeconds);
    static void Advance(int64_t seconds);
    static void UseSystemClock();
    static bool IsSet();
};
