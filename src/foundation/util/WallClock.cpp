#include "foundation/util/WallClock.h"

#include <atomic>
#include <ctime>

namespace {

std::atomic<bool> g_set{false};
std::atomic<int64_t> g_seconds{0};

}  // namespace

int64_t WallClock::UnixSeconds() {
    if (g_set.load()) return g_seconds.load();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::chrono::local_seconds WallClock::LocalNow() { return ToLocal(UnixSeconds()); }

std::chrono::local_seconds WallClock::ToLocal(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        // Only for instants the C library cannot place; read them as UTC rather than fail.
        return std::chrono::local_seconds(std::chrono::seconds(unixSeconds));
    }
    // timegm reads the broken-down local fields as if they were UTC, which gives the local
    // date-time as a plain count of seconds since 1970-01-01 00:00.
    return std::chrono::local_seconds(std::chrono::seconds(static_cast<int64_t>(timegm(&local))));
}

void WallClock::Set(int64_t unixSeconds) {
    g_seconds.store(unixSeconds);
    g_set.store(true);
}

void WallClock::Advance(int64_t seconds) {
    if (!g_set.load()) Set(UnixSeconds());
    g_seconds.fetch_add(seconds);
}

void WallClock::UseSystemClock() { g_set.store(false); }

bool WallClock::IsSet() { return g_set.load(); }
