/*
 * Tests conversion between clock time, local wall time and second stamps in several zones. A stamp
 * counts wall-clock seconds from TimeBase, the local reading of the Unix epoch, so it can differ
 * from Unix time where the zone's offset is no longer the one it had then. ZoneGuard and
 * ClockGuard set the process-wide zone and clock for a scope, and both must be in place before the
 * current stamp is read.
 */
#include "foundation/util/DateTimeExt.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Log.h"
#include "foundation/util/ClockFixture.h"
#include "foundation/util/WallClock.h"

namespace {

using namespace std::chrono;

// Fixes the clock for one scope. The destructor returns to the system clock, not to an earlier
// fixed time, so guards should follow one another instead of nesting.
class ClockGuard {
public:
    explicit ClockGuard(sys_seconds at) { WallClock::Set(at.time_since_epoch().count()); }
    ~ClockGuard() { WallClock::UseSystemClock(); }
};

sys_seconds Utc(year_month_day day, int hour, int minute = 0) {
    return sys_days(day) + hours(hour) + minutes(minute);
}

// Wall-clock time has its own type in chrono, so it cannot be compared with the system time from
// Utc by mistake.
local_seconds Local(year_month_day day, int hour, int minute = 0) {
    return local_days(day) + hours(hour) + minutes(minute);
}

TEST(DateTimeExt, UnderUtcStampsAreUnixSeconds) {
    ZoneGuard zone("UTC");
    ClockGuard clock(Utc(2024y / 3 / 5, 20));
    EXPECT_EQ(DateTimeExt::TimeBase(), local_seconds(seconds(0)));
    EXPECT_EQ(DateTimeExt::NowTimeStamp(), WallClock::UnixSeconds());
    EXPECT_EQ(DateTimeExt::ToTimeStamp(Local(2024y / 3 / 5, 20)), WallClock::UnixSeconds());
}

// London kept summer time all through 1970, so its epoch reads 01:00 and winter stamps run one
// hour behind Unix time while summer stamps equal it.
TEST(DateTimeExt, LondonCountsFromOneInTheMorningOf1970) {
    ZoneGuard zone("Europe/London");
    EXPECT_EQ(DateTimeExt::TimeBase(), Local(1970y / 1 / 1, 1));
    {
        ClockGuard clock(Utc(2024y / 1 / 15, 12));
        // The epoch read 01:00 on the wall, so noon gives a stamp one hour short of the Unix
        // count, which starts at midnight UTC.
        EXPECT_EQ(DateTimeExt::NowTimeStamp(), WallClock::UnixSeconds() - 3600);
        EXPECT_EQ(DateTimeExt::Now(), Local(2024y / 1 / 15, 12));
    }
    {
        ClockGuard clock(Utc(2024y / 7 / 15, 12));
        EXPECT_EQ(DateTimeExt::NowTimeStamp(), WallClock::UnixSeconds());
        EXPECT_EQ(DateTimeExt::Now(), Local(2024y / 7 / 15, 13));
    }
}

// Stamps follow the wall clock: the hour skipped in spring is not counted and the hour repeated
// in autumn reads the same twice, so day starts stay at local midnight.
TEST(DateTimeExt, DaylightSavingDaysFollowTheWallClock) {
    ZoneGuard zone("Europe/London");
    int64_t before;
    int64_t after;
    {
        ClockGuard clock(Utc(2024y / 3 / 31, 0, 30));  // 00:30 GMT
        before = DateTimeExt::NowTimeStamp();
    }
    {
        ClockGuard clock(Utc(2024y / 3 / 31, 1, 30));  // 02:30 BST
        after = DateTimeExt::NowTimeStamp();
    }
    // One real hour passes, but the wall clock goes from 00:30 to 02:30, which is 7200 seconds.
    EXPECT_EQ(after - before, 7200);
    EXPECT_EQ(DateTimeExt::ToDateTime(after), Local(2024y / 3 / 31, 2, 30));
    EXPECT_EQ(DateTimeExt::GetDayStart(before), DateTimeExt::GetDayStart(after));
    EXPECT_EQ(DateTimeExt::ToDateTime(DateTimeExt::GetDayStart(after)), Local(2024y / 3 / 31, 0));

    int64_t first;
    int64_t second;
    {
        ClockGuard clock(Utc(2024y / 10 / 27, 0, 30));  // 01:30 BST
        first = DateTimeExt::NowTimeStamp();
    }
    {
        ClockGuard clock(Utc(2024y / 10 / 27, 1, 30));  // 01:30 GMT
        second = DateTimeExt::NowTimeStamp();
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(DateTimeExt::ToDateTime(first), Local(2024y / 10 / 27, 1, 30));
}

TEST(DateTimeExt, DayStartIsLocalMidnightEastAndWestOfGreenwich) {
    struct Case {
        const char* zone;
        year_month_day localDay;
        int hoursIntoDay;
    };
    // 2024-03-05 20:00 UTC is 04:00 next morning at UTC+8 and 15:00 the same day at UTC-5.
    const Case cases[] = {
        {"<+08>-8", 2024y / 3 / 6, 4},
        {"<-05>5", 2024y / 3 / 5, 15},
        {"UTC", 2024y / 3 / 5, 20},
    };
    for (const auto& c : cases) {
        // In POSIX zone text the sign is reversed: the -8 after the name means eight hours east of
        // Greenwich.
        ZoneGuard zone(c.zone);
        ClockGuard clock(Utc(2024y / 3 / 5, 20));
        int64_t now = DateTimeExt::NowTimeStamp();
        int64_t start = DateTimeExt::GetDayStart(now);
        EXPECT_EQ(now - start, c.hoursIntoDay * 3600) << c.zone;
        EXPECT_EQ(DateTimeExt::ToDateTime(start), local_days(c.localDay)) << c.zone;
        EXPECT_EQ(DateTimeExt::GetDayStart(start), start) << c.zone;
        // The last second of a day still maps to its start, while one second more begins the next
        // day.
        EXPECT_EQ(DateTimeExt::GetDayStart(start + 86399), start) << c.zone;
        EXPECT_EQ(DateTimeExt::GetDayStart(start + 86400), start + 86400) << c.zone;
    }
}

TEST(DateTimeExt, StampsBeforeTheEpochStartTheirDayAtMidnightToo) {
    ZoneGuard zone("<+08>-8");
    int64_t stamp = DateTimeExt::ToTimeStamp(Local(1969y / 12 / 31, 6));
    // The epoch reads 08:00 on 1 January here, and 06:00 the day before is 26 hours earlier.
    EXPECT_EQ(stamp, -26 * 3600);
    // Rounding the day toward zero would give 1 January; times before the epoch have to round
    // down.
    EXPECT_EQ(DateTimeExt::ToDateTime(DateTimeExt::GetDayStart(stamp)), local_days(1969y / 12 / 31));
}

TEST(DateTimeExt, ConversionsRoundTripAndTruncateTowardZero) {
    ZoneGuard zone("Europe/London");
    auto base = local_time<milliseconds>(DateTimeExt::TimeBase());
    EXPECT_EQ(DateTimeExt::ToTimeStamp(base + milliseconds(1500)), 1);
    // Toward zero gives -1; rounding down would give -2.
    EXPECT_EQ(DateTimeExt::ToTimeStamp(base - milliseconds(1500)), -1);
    for (int64_t stamp : {int64_t{0}, int64_t{-86400}, int64_t{1'700'000'000}, int64_t{4'102'444'800}}) {
        EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTimeExt::ToDateTime(stamp)), stamp);
    }
}

TEST(DateTimeExt, DayOfWeekRunsFromMondayOneToSundaySeven) {
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(Local(2024y / 3 / 11, 9)), 1);
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(Local(2024y / 3 / 16, 23, 59)), 6);
    // Sunday is 7 from its first second, where chrono's c_encoding would give 0.
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(Local(2024y / 3 / 17, 0)), 7);
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(Local(1970y / 1 / 1, 0)), 4);
}

TEST(DateTimeExt, TimeSpanCountsFromTheGivenStamp) {
    ZoneGuard zone("UTC");
    ClockGuard clock(Utc(2024y / 3 / 5, 20));
    int64_t now = DateTimeExt::NowTimeStamp();
    EXPECT_EQ(DateTimeExt::GetTimeSpan(now - 90), 90);
    WallClock::Advance(30);
    EXPECT_EQ(DateTimeExt::GetTimeSpan(now - 90), 120);
}

TEST(DateTimeExt, TimeOfDayTextGivesTodaysStamp) {
    ZoneGuard zone("<-05>5");
    ClockGuard clock(Utc(2024y / 3 / 5, 20));
    int64_t dayStart = DateTimeExt::GetDayStart(DateTimeExt::NowTimeStamp());
    // It is 15:00 local time, so 7:30 has passed and 23:59 is still ahead; both belong to today.
    EXPECT_EQ(DateTimeExt::GetTimestampFromString("7:30"), dayStart + 7 * 3600 + 30 * 60);
    EXPECT_EQ(DateTimeExt::GetTimestampFromString("23:59"), dayStart + 23 * 3600 + 59 * 60);
    EXPECT_EQ(DateTimeExt::GetTimestampFromString("00:00"), dayStart);

    for (const char* bad : {"", "7", "7:", ":30", "a:b", "7:30:00", " 7:30", "7.5:30"}) {
        Engine::LogCapture log;
        // An empty result marks bad text, since 0 could be a real stamp. A fresh capture per text
        // ties the single log line to that text.
        EXPECT_FALSE(DateTimeExt::GetTimestampFromString(bad).has_value()) << bad;
        EXPECT_EQ(log.Count("[DateTimeExt] Not a time of day"), 1u) << bad;
    }
}

}  // namespace
