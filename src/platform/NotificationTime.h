#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// When a local notification fires: a fixed local date-time, a delay from now, or a time of
// today (−1 fields: the current hour, minute 0, second 0).
class NotificationTime {
public:
    using DateTime = std::chrono::local_seconds;

    int32_t hour = -1;
    int32_t minute = -1;
    int32_t second = -1;
    int32_t delaySeconds = 0;
    std::optional<DateTime> fixedTime;

    // The local date-time. A time of today fills its −1 fields in for good at the first call, and
    // may already have passed.
    DateTime FireTime();
    // The same instant in true Unix milliseconds (UTC), as the SDK takes it.
    int64_t ToUnixMillis();
};
