#include "platform/NotificationTime.h"

#include <ctime>

#include "foundation/util/WallClock.h"

namespace {

// The instant a local date-time names in the process's time zone.
int64_t LocalToUnixSeconds(std::chrono::local_seconds local) {
    const std::time_t asUtc = static_cast<std::time_t>(local.time_since_epoch().count());
    std::tm fields{};
    if (gmtime_r(&asUtc, &fields) == nullptr) return static_cast<int64_t>(asUtc);
    fields.tm_isdst = -1;
    const std::time_t unix = std::mktime(&fields);
    return unix == static_cast<std::time_t>(-1) ? static_cast<int64_t>(asUtc) : static_cast<int64_t>(unix);
}

}  // namespace

NotificationTime::DateTime NotificationTime::FireTime() {
    using namespace std::chrono;
    if (fixedTime) return *fixedTime;
    const DateTime now = WallClock::LocalNow();
    if (delaySeconds != 0) return now + seconds(delaySeconds);
    const auto today = floor<days>(now);
    if (hour == -1) hour = static_cast<int32_t>(duration_cast<hours>(now - today).count());
    if (minute == -1) minute = 0;
    if (second == -1) second = 0;
    return DateTime(today + hours(hour) + minutes(minute) + seconds(second));
}

int64_t NotificationTime::ToUnixMillis() {
    // A delay counts from the true now, so a daylight-saving change inside it moves nothing.
    if (!fixedTime && delaySeconds != 0) return (WallClock::UnixSeconds() + delaySeconds) * 1000;
    return LocalToUnixSeconds(FireTime()) * 1000;
}
