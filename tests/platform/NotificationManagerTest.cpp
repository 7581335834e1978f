#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "json/JArray.h"
#include "foundation/util/DateTimeExt.h"
#include "foundation/util/WallClock.h"
#include "platform/NotificationManager.h"
#include "platform/NotificationTime.h"

namespace {

// A fixed zone for the test (Central European, summer time in June), restored afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        // The order matters: the C library rereads TZ first, then DateTimeExt refreshes from it.
        tzset();
        DateTimeExt::RefreshTimeZone();
    }
    ~ZoneGuard() {
        // An unset TZ means the system's own zone and an empty one means UTC, so the two are
        // restored differently.
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        DateTimeExt::RefreshTimeZone();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

// A POSIX rule in place of a zone name, so the test needs no zone files. The sign is reversed:
// CET-1 is one hour ahead of UTC.
constexpr const char* Cet = "CET-1CEST,M3.5.0,M10.5.0/3";

// Keeps the two notification methods in call order, each written as its name followed directly by
// its argument array, such as cleanNotification[].
std::vector<std::string> NotificationCalls(PlatformHarness& h) {
    std::vector<std::string> calls;
    for (auto& line : h.Trace()) {
        const std::string call = line->OptString("call", "");
        if (call == "cleanNotification" || call == "localNotification")
            calls.push_back(call + line->OptArray("args")->ToString());
    }
    return calls;
}

TEST(NotificationManagerTest, NotificationsAreWithdrawnAtStartAndOnResumeAndNoneIsScheduled) {
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    EXPECT_EQ(NotificationCalls(h), std::vector<std::string>{"cleanNotification[]"});
    // With an empty list a pause makes no call at all.
    h.world().ApplicationPause(true);
    EXPECT_EQ(NotificationCalls(h), std::vector<std::string>{"cleanNotification[]"});
    h.world().ApplicationPause(false);
    EXPECT_EQ(NotificationCalls(h), (std::vector<std::string>{"cleanNotification[]", "cleanNotification[]"}));
}

TEST(NotificationManagerTest, TheListIsHandedOverOnPauseInOrder) {
    // Comes before the harness, so the zone is set before the client starts and restored after it
    // has gone.
    ZoneGuard zone(Cet);
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    NotificationManager& notifications = *h.client().Notification;
    LocalNotification later{"Later", "An hour on", {}};
    later.time.delaySeconds = 3600;
    LocalNotification evening{"Evening", "Your daily deal", {}};
    evening.time.hour = 20;
    notifications.Add(later);
    notifications.Add(evening);
    h.world().ApplicationPause(true);
    // The wall clock does not move with the frames of start-up, so the delay counts from exactly
    // StartUnix: 1718000000 + 3600 seconds, times 1000 for milliseconds.
    const int64_t now = PlatformHarness::StartUnix;
    // 20:00 CEST of 2024-06-10 is 18:00 UTC.
    const int64_t eveningUtc = 1718042400;
    EXPECT_EQ(NotificationCalls(h),
              (std::vector<std::string>{"cleanNotification[]",
                                        R"(localNotification["Later","An hour on",)" + std::to_string((now + 3600) * 1000) +
                                            ",true]",
                                        R"(localNotification["Evening","Your daily deal",)" +
                                            std::to_string(eveningUtc * 1000) + ",true]"}));
}

TEST(NotificationManagerTest, TheFireTimeOfADayTime) {
    ZoneGuard zone(Cet);
    WallClock::Set(1718049600);  // 2024-06-10 22:00 CEST: 20:00 has passed
    NotificationTime onlyHour;
    onlyHour.hour = 20;
    // An hour that has passed is not moved to tomorrow: the result lies 7200 seconds before the
    // clock. The call also fills in the unset minute and second with 0.
    EXPECT_EQ(onlyHour.ToUnixMillis(), 1718042400LL * 1000);
    EXPECT_EQ(onlyHour.minute, 0);
    EXPECT_EQ(onlyHour.second, 0);

    // With nothing set, the call takes the current hour and writes it into the object, which is
    // why the second call below still gives 22:00, now 24 hours later.
    NotificationTime unset;
    EXPECT_EQ(unset.ToUnixMillis(), 1718049600LL * 1000);  // 22:00:00, the current hour
    EXPECT_EQ(unset.hour, 22);
    WallClock::Advance(3 * 3600);  // 01:00 the next day
    // The hour stays as first taken, on the new day.
    EXPECT_EQ(unset.ToUnixMillis(), (1718049600LL + 24 * 3600) * 1000);

    NotificationTime fixed;
    fixed.fixedTime = WallClock::ToLocal(1718000000);
    // A fixed time wins over a delay: the 50 seconds do not show in the result.
    fixed.delaySeconds = 50;
    EXPECT_EQ(fixed.ToUnixMillis(), 1718000000LL * 1000);
    // The clock is shared by the whole process, and no harness is here to put it back.
    WallClock::UseSystemClock();
}

}  // namespace
