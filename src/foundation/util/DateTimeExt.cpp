/*
 * Maps local date-times to whole-second stamps and back by subtracting or adding one cached base,
 * the local reading of the Unix epoch. Current time comes from WallClock, and day starts are found
 * by converting a stamp to local time, flooring it and converting back.
 */
#include "foundation/util/DateTimeExt.h"

#include <atomic>
#include <charconv>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "foundation/util/WallClock.h"

namespace {

std::atomic<bool> g_baseKnown{false};
std::atomic<int64_t> g_base{0};

// In a zone eight hours ahead of UTC at the epoch this is 28800.
int64_t ComputeBase() { return WallClock::ToLocal(0).time_since_epoch().count(); }

std::optional<int64_t> ParseWhole(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number, so blanks, a leading plus sign or trailing characters are
    // refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

DateTimeExt::DateTime DateTimeExt::TimeBase() {
    if (!g_baseKnown.load()) {
        // The base is stored before the flag, so a thread that sees the flag set also sees a valid
        // base.
        g_base.store(ComputeBase());
        g_baseKnown.store(true);
    }
    return DateTime(std::chrono::seconds(g_base.load()));
}

void DateTimeExt::RefreshTimeZone() {
    // Makes the C library read TZ again; the base computed next depends on it.
    tzset();
    g_base.store(ComputeBase());
    g_baseKnown.store(true);
}

int64_t DateTimeExt::ToTimeStamp(std::chrono::local_time<std::chrono::nanoseconds> dateTime) {
    auto span = dateTime - std::chrono::local_time<std::chrono::nanoseconds>(TimeBase());
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

DateTimeExt::DateTime DateTimeExt::ToDateTime(int64_t timeStamp) {
    return TimeBase() + std::chrono::seconds(timeStamp);
}

DateTimeExt::DateTime DateTimeExt::Now() { return WallClock::LocalNow(); }

int64_t DateTimeExt::NowTimeStamp() { return ToTimeStamp(Now()); }

int64_t DateTimeExt::GetTimeSpan(int64_t timeStamp) { return NowTimeStamp() - timeStamp; }

int DateTimeExt::GetDayOfWeek(DateTime dateTime) {
    auto day = std::chrono::floor<std::chrono::days>(dateTime);
    return static_cast<int>(std::chrono::weekday(day).iso_encoding());
}

int64_t DateTimeExt::GetDayStart(int64_t timeStamp) {
    return ToTimeStamp(std::chrono::floor<std::chrono::days>(ToDateTime(timeStamp)));
}

std::optional<int64_t> DateTimeExt::GetTimestampFromString(std::string_view text) {
    size_t colon = text.find(':');
    std::optional<int64_t> hours;
    std::optional<int64_t> minutes;
    if (colon != std::string_view::npos) {
        hours = ParseWhole(text.substr(0, colon));
        // Everything after the first colon must be the minutes, so "8:30:00" is refused.
        minutes = ParseWhole(text.substr(colon + 1));
    }
    if (!hours || !minutes) {
        Engine::Log::Warning("[DateTimeExt] Not a time of day: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    // "8:30" adds 1800 and 28800 seconds to today's midnight.
    return GetDayStart(NowTimeStamp()) + *minutes * 60 + *hours * 3600;
}
