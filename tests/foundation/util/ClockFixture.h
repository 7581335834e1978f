#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/util/DateTimeExt.h"
#include "foundation/util/WallClock.h"

// Switches the process's zone for one test and puts the old one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        DateTimeExt::RefreshTimeZone();
    }
    ~ZoneGuard() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        DateTimeExt::RefreshTimeZone();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> old_;
};

// Counters run on the game's stamps; under UTC those are Unix seconds, so a test sets the
// clock to T plus an offset and reads stamps against T.
class UtcClockTest : public ::testing::Test {
protected:
    static constexpr int64_t T = 1'700'000'000;

    void SetUp() override { At(0); }
    void TearDown() override { WallClock::UseSystemClock(); }
    static void At(int64_t offset) { WallClock::Set(T + offset); }

private:
    ZoneGuard zone_{"UTC"};
};
