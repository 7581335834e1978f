/*
 * Checks the daily refresh, the interval timers and timed actions, and the frame meter and render
 * settings of SystemManager on a client run by a harness. Two clocks matter and move separately:
 * the harness clock runs frames and with them the ticks, while WallClock gives the date and the
 * due times. The day tests carry the saved document from one start to the next to see what is
 * remembered. Zone and wall clock belong to the whole process, so the day fixture restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientHarness.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "client/SystemManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/scene/ShowFPS.h"
#include "foundation/util/DateTimeExt.h"
#include "foundation/util/WallClock.h"

namespace {

// Kept outside the probe because each start makes a new one, and the count has to run on across
// restarts. A test sets it to 0 itself.
int g_refreshes = 0;

// Counts the daily refreshes it hears, registered as every daily module does.
class DayProbe : public ClientModule {
public:
    DayProbe() : ClientModule("DayProbe") {}
    void InitInfo(const std::shared_ptr<JObject>& all, Done done) override {
        // Subscribed before `done` is passed on, so that a refresh raised as soon as start-up goes
        // on is heard.
        Client::Inst->Event->AddListener<&DayProbe::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
        ClientModule::InitInfo(all, std::move(done));
    }
    void OnDailyRefresh(ClientEvent, const EventArgs&) { ++g_refreshes; }
};

class ZoneTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    }
    void TearDown() override {
        // The client ends while the zone and clock it ran with are still in force.
        run_.reset();
        // An empty optional means TZ was not set at all, which differs from an empty value.
        if (oldTz_)
            setenv("TZ", oldTz_->c_str(), 1);
        else
            unsetenv("TZ");
        DateTimeExt::RefreshTimeZone();
        WallClock::UseSystemClock();
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        DateTimeExt::RefreshTimeZone();
    }
    // Unix seconds of 2024-06-10 00:00 in the zone.
    static int64_t Midnight() {
        // mktime reads these fields as local time, so UseZone has to come first. Months count from
        // 0, so 5 is June, and -1 lets the library work out daylight saving, which New York has in
        // June.
        std::tm t{};
        t.tm_year = 2024 - 1900;
        t.tm_mon = 5;
        t.tm_mday = 10;
        t.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&t));
    }
    // A start of the game with the wall clock at `unix`, carrying the saved document of the
    // last run over.
    void Start(int64_t unix, const std::string& assets = KL_SOURCE_DIR "/assets") {
        // The first start has no run behind it and begins with an empty document. Otherwise the
        // document is copied here, before StartFrom destroys the run.
        StartFrom(unix, run_ ? Journal().mainCopy : std::string(), assets);
    }
    // The same from a given saved document.
    void StartFrom(int64_t unix, const std::string& saved, const std::string& assets = KL_SOURCE_DIR "/assets") {
        // Ends the old client before the next is built, so that two never exist at once.
        run_.reset();
        run_ = std::make_unique<ClientHarness>(assets);
        // The saved document and the wall clock have to be in place before StartUp, which reads
        // the one and compares it with the other.
        Journal().mainCopy = saved;
        WallClock::Set(unix);
        run_->addModules = [](Client& c) {
            // AddModule wants a pointer to fill, but nobody needs it afterwards; the probe reports
            // through g_refreshes.
            DayProbe* probe = nullptr;
            c.AddModule(probe, std::make_unique<DayProbe>());
        };
        ASSERT_TRUE(run_->StartUp());
    }
    // Whole seconds of play: the wall clock steps, then a second of frames runs.
    void Run(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The wall clock goes first, so that a check in the frames of this second already sees
            // the new time. Stepping by single seconds also lets the checks fall between them as
            // in play.
            WallClock::Advance(1);
            run_->clock().Advance(1.0);
        }
    }
    SystemManager& System() { return *run_->client().System; }

    std::unique_ptr<ClientHarness> run_;
    std::optional<std::string> oldTz_;
};

TEST_F(ZoneTest, DayRollOver) {
    constexpr int64_t Hour = 3600;
    constexpr int64_t Day = 24 * Hour;
    enum Kind { StartAt, SetTo, Shift, RunFor };
    struct Step {
        Kind kind;
        int64_t seconds;  // StartAt, SetTo: from 2024-06-10 00:00 local; Shift: by; RunFor: for
        int refreshes;     // refreshes heard since the first start, once the step is done
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In "crossing midnight" the start is at 86380 seconds; 19 more give 86399, still the same
    // day, and 3 more give 86402 and the second refresh. A jump of 30 days raises one refresh, not
    // thirty. Once back from it, days up to the far one stay silent, and only 31 * Day - 3 plus 6
    // seconds reaches a later day and gives the third.
    const std::vector<Case> cases = {
        {"the first run refreshes once", {{StartAt, 15 * Hour, 1}, {RunFor, 10, 1}}},
        {"a restart on the same day does not", {{StartAt, 10 * Hour, 1}, {StartAt, 23 * Hour, 1}, {RunFor, 6, 1}}},
        {"a restart on the next day does", {{StartAt, 10 * Hour, 1}, {StartAt, Day + Hour, 2}}},
        {"crossing midnight refreshes once",
         {{StartAt, Day - 20, 1}, {RunFor, 19, 1}, {RunFor, 3, 2}, {RunFor, 30, 2}}},
        {"the clock set back raises nothing",
         {{StartAt, 15 * Hour, 1}, {Shift, -5 * Hour, 1}, {RunFor, 6, 1}, {Shift, -Day, 1}, {RunFor, 6, 1}}},
        {"far ahead and back waits for a day later than the far one",
         {{StartAt, 15 * Hour, 1},
          {Shift, 30 * Day, 1},
          {RunFor, 3, 2},
          {Shift, -30 * Day, 2},
          {RunFor, 6, 2},
          {SetTo, Day - 3, 2},
          {RunFor, 6, 2},
          {SetTo, 30 * Day + Hour, 2},
          {RunFor, 3, 2},
          {SetTo, 31 * Day - 3, 2},
          {RunFor, 6, 3}}},
        {"a day refreshed once is not refreshed again after the clock went back",
         {{StartAt, Day - 10, 1},
          {RunFor, 12, 2},
          {Shift, Day, 2},
          {RunFor, 3, 3},
          {Shift, -Day, 3},
          {RunFor, 6, 3},
          {SetTo, 2 * Day - 3, 3},
          {RunFor, 6, 3},
          {StartAt, Day + 12 * Hour, 3},
          {SetTo, 2 * Day - 3, 3},
          {RunFor, 6, 3},
          {SetTo, 3 * Day - 3, 3},
          {RunFor, 6, 4},
          {RunFor, 30, 4}}},
    };
    // One zone east of UTC and one west of it, so that a day counted in UTC would roll over at the
    // wrong moment in either direction.
    for (const char* zone : {"Asia/Tokyo", "America/New_York"}) {
        UseZone(zone);
        const int64_t midnight = Midnight();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zone) + ": " + c.name);
            // With no run left, the first StartAt of the case carries no saved document over.
            run_.reset();
            g_refreshes = 0;
            Engine::LogCapture log;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const Step& s = c.steps[i];
                switch (s.kind) {
                    case StartAt: Start(midnight + s.seconds); break;
                    case SetTo: WallClock::Set(midnight + s.seconds); break;
                    case Shift: WallClock::Advance(s.seconds); break;
                    case RunFor: Run(static_cast<int>(s.seconds)); break;
                }
                // The counts add up from step to step, so after one wrong step the rest would say
                // nothing.
                ASSERT_EQ(g_refreshes, s.refreshes) << "step " << i;
            }
            // Whatever happened, the stored day is never left beyond today.
            EXPECT_LE(System().NextDailyTime(), GameUtil::TodayEndSeconds());
            // What was saved must equal what the running module holds, or a restart would judge
            // the day differently.
            EXPECT_EQ(JObject::OptParse(Journal().mainCopy)->Get("ModSystem.DailyGapTime")->OptLong(0),
                      System().NextDailyTime());
            // One line for each refresh, so that a played script can count them.
            EXPECT_EQ(log.Count("[ModSystem] Daily refresh for a new day"), static_cast<size_t>(g_refreshes));
        }
    }
}

TEST_F(ZoneTest, ASaveWithoutTheRefreshedDayFallsBackToTheStoredDayOnce) {
    constexpr int64_t Hour = 3600;
    constexpr int64_t Day = 24 * Hour;
    UseZone("Asia/Tokyo");
    const int64_t midnight = Midnight();
    // 23:59:59 of the day `days` after 2024-06-10, in local-epoch seconds.
    auto dayEnd = [&](int days) {
        // Moves the wall clock as a side effect, so it may only be used before StartFrom sets the
        // real start. Noon keeps the instant well inside the day asked for.
        WallClock::Set(midnight + days * Day + 12 * Hour);
        return GameUtil::TodayEndSeconds();
    };
    struct Case {
        const char* name;
        int storedDay;       // "DailyGapTime" of the older save, in days from 2024-06-10
        int atStart;         // refreshes heard at a start on 2024-06-10
        int nextDayOnwards;  // refreshes heard by the end of 2024-06-12
    };
    // A day stored as yesterday gives one refresh at the start and one at each of the two
    // midnights, 3 in all. Today's day gives none at the start and so 2. A day far ahead behaves
    // like today's.
    const std::vector<Case> cases = {
        {"refreshed yesterday", -1, 1, 3},
        {"refreshed today", 0, 0, 2},
        // As it always did: today counts as refreshed, and refreshes go on from tomorrow.
        {"a stored day far ahead", 20, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The document holds only the older "DailyGapTime" and no "RefreshedDay", which is what
        // makes the module fall back.
        const std::string saved =
            R"({"ModSystem": {"DailyGapTime": )" + std::to_string(dayEnd(c.storedDay)) + "}}";
        g_refreshes = 0;
        StartFrom(midnight + 15 * Hour, saved);
        EXPECT_EQ(g_refreshes, c.atStart);
        // Two seconds before midnight plus six of play ends four seconds into the next day.
        WallClock::Set(midnight + Day - 2);
        Run(6);
        WallClock::Set(midnight + 2 * Day - 2);
        Run(6);
        EXPECT_EQ(g_refreshes, c.nextDayOnwards);
        // The day is kept from then on.
        EXPECT_EQ(JObject::OptParse(Journal().mainCopy)->Get("ModSystem.RefreshedDay")->OptLong(0),
                  GameUtil::TodayEndSeconds());
    }
}

TEST_F(ZoneTest, TheRefreshComesWithinAboutTwoSecondsOfMidnight) {
    UseZone("Asia/Tokyo");
    // The midnight that ends 2024-06-10, one day after the one Midnight gives.
    const int64_t midnight = Midnight() + 24 * 3600;
    g_refreshes = 0;
    Start(midnight - 30);
    // This is the refresh of a first run, which has no stored day; the one at midnight has to be
    // the second.
    ASSERT_EQ(g_refreshes, 1);
    EXPECT_EQ(System().NextDailyTime(), GameUtil::TodayEndSeconds());
    Run(7);
    // Midnight comes at an arbitrary point between two checks.
    run_->clock().Advance(0.37);
    // Only the wall clock jumps. From here on frames run until a check notices the new day.
    WallClock::Set(midnight);
    // The delay is measured in frame time, because the wall clock is moved by hand. The loop below
    // gives up after 10 seconds, so a missing refresh fails the test instead of hanging it.
    const double at = run_->world().Clock().UnscaledTime();
    while (g_refreshes == 1 && run_->world().Clock().UnscaledTime() - at < 10) run_->clock().Step();
    EXPECT_EQ(g_refreshes, 2);
    EXPECT_LE(run_->world().Clock().UnscaledTime() - at, 2.1);
    EXPECT_EQ(System().NextDailyTime(), GameUtil::TodayEndSeconds());
}

// Names the actions it runs, with the frame they ran in.
struct Recorder : public Engine::Behaviour {
    // Not owned, and null until the test sets it; that has to happen before the first action runs.
    std::vector<std::string>* log = nullptr;
    // Gives entries such as "a@120": the action, then the frame, so that two entries can be
    // compared for having run together.
    void A() { log->push_back("a@" + std::to_string(GetWorld().Clock().FrameCount())); }
    void B() { log->push_back("b@" + std::to_string(GetWorld().Clock().FrameCount())); }
};

// Keeps the first letter of each entry, for comparing the order when the frame is of no interest.
std::vector<std::string> Names(const std::vector<std::string>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.substr(0, 1));
    return names;
}

TEST(SystemManagerTest, IntervalsShareATimerPerIntervalAndFireOnTicks) {
    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    h.clock().Advance(10);
    SystemManager& system = *h.client().System;
    ASSERT_EQ(system.IntervalCount(), 1u);  // the daily check
    std::vector<std::string> log;
    auto* recorder = h.world().CreateNode("Recorder").Add<Recorder>();
    recorder->log = &log;

    // A new timer fires on the first tick, both actions in it, in the order added.
    system.AddInterval<&Recorder::A>(3, recorder);
    system.AddInterval<&Recorder::B>(3, recorder);
    // Two actions with the same interval share one timer, so the count goes from 1 to 2, not 3.
    EXPECT_EQ(system.IntervalCount(), 2u);
    ASSERT_TRUE(h.StepUntil([&] { return !log.empty(); }, 70));
    ASSERT_EQ(log.size(), 2u);
    // From position 1 on an entry is "@" and the frame number, so equal rests mean the same frame.
    EXPECT_EQ(log[0].substr(1), log[1].substr(1)) << "same tick";
    EXPECT_EQ(Names(log), (std::vector<std::string>{"a", "b"}));
    // Then at the first 1-second tick after 3 seconds have passed: the third.
    log.clear();
    // 2.9 seconds are too short for the third tick; the 0.3 after them reach it.
    h.clock().Advance(2.9);
    EXPECT_TRUE(log.empty());
    h.clock().Advance(0.3);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"a", "b"}));

    log.clear();
    system.RemoveInterval<&Recorder::A>(3, recorder);
    h.clock().Advance(3.1);
    EXPECT_EQ(Names(log), (std::vector<std::string>{"b"}));
    // The timer stays as long as one action is left on it, and goes with the last one.
    EXPECT_EQ(system.IntervalCount(), 2u);
    system.RemoveInterval<&Recorder::B>(3, recorder);
    EXPECT_EQ(system.IntervalCount(), 1u);

    // Under a second: every tick. A token's action ends with the token, a behaviour's with it.
    int byToken = 0;
    // The action lives as long as the returned token is held; a dropped token would end it at
    // once.
    auto token = system.AddInterval(0.5, [&] { ++byToken; });
    system.AddInterval<&Recorder::A>(0.5, recorder);
    log.clear();
    ASSERT_TRUE(h.StepUntil([&] { return byToken > 0; }, 70));
    h.clock().Advance(3.1);
    // One run ended the wait above, and the ticks in 3.1 seconds add three: 4 runs, although the
    // interval is half a second.
    EXPECT_EQ(byToken, 4);
    EXPECT_EQ(log.size(), 4u);
    // Assigning an empty subscription releases the old one and ends its action. With the
    // recorder's node destroyed too, the shared timer has no action left and is removed.
    token = Engine::Subscription();
    recorder->GetNode().Destroy();
    h.clock().Advance(2.1);
    EXPECT_EQ(byToken, 4);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(system.IntervalCount(), 1u);
}

TEST(SystemManagerTest, AReloadClearsTheTimersAndAddsTheDailyCheckAgain) {
    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    SystemManager& system = *h.client().System;
    int runs = 0;
    // The token is held to the end of the test, so if the action stays silent it is the reload
    // that removed it.
    auto token = system.AddInterval(5, [&] { ++runs; });
    system.AddTimedAction(GameUtil::NowSeconds() + 60, [&] { ++runs; });
    ASSERT_EQ(system.IntervalCount(), 2u);
    bool reloaded = false;
    h.client().ReloadInfo([&] { reloaded = true; });
    ASSERT_TRUE(h.StepUntil([&] { return reloaded; }));
    // Only the daily check is left, added anew by the reload; a second copy of it would give 2.
    EXPECT_EQ(system.IntervalCount(), 1u);
    EXPECT_EQ(system.TimedActionCount(), 0u);
    // Takes both clocks past what was planned: 120 seconds exceed the 60 of the timed action, and
    // 6 seconds of frames exceed the interval of 5.
    WallClock::Advance(120);
    h.clock().Advance(6);
    EXPECT_EQ(runs, 0);
}

TEST(SystemManagerTest, ATimedActionRunsOnceAtTheFirstTickWhenDue) {
    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    SystemManager& system = *h.client().System;
    int runs = 0;
    // The due time is a wall-clock second. Frames only bring the ticks that compare against it.
    system.AddTimedAction(GameUtil::NowSeconds() + 3, [&] { ++runs; });
    h.clock().Advance(2.1);
    WallClock::Advance(2);
    h.clock().Advance(1.1);
    // About 3.2 seconds of frames have run, but the wall clock has moved by 2 only, so the action
    // is not due yet.
    EXPECT_EQ(runs, 0);
    WallClock::Advance(1);
    h.clock().Advance(1.1);
    EXPECT_EQ(runs, 1);
    WallClock::Advance(10);
    h.clock().Advance(3);
    // Long past the due time it has still run once: it is removed when it runs.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(system.TimedActionCount(), 0u);
}

TEST(SystemManagerTest, TheMeterFollowsTheConfigurationAndEffectsSetTheRenderInterval) {
    for (bool show : {false, true}) {
        // A harness for each round, since the configuration is read from the asset folder it is
        // given. The two folders differ in whether the meter is shown.
        ClientHarness h(show ? KL_SOURCE_DIR "/tests/client/fixtures/system" : KL_SOURCE_DIR "/assets");
        // PreLoad is enough: the meter is created there, before the rest of the start-up.
        h.client().PreLoad();
        ShowFPS* meter = h.client().System->FpsMeter();
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(&meter->GetNode(), &h.client().GetNode());
        EXPECT_EQ(meter->IsShow, show);
    }

    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    // A value other than the 1 requested next, so that the change can be seen.
    h.world().App().SetRenderFrameInterval(3);
    h.client().System->SetRenderFrameInterval(1, 5);
    EXPECT_EQ(h.world().App().RenderFrameInterval(), 1);
    EXPECT_TRUE(h.world().App().RenderHolding());
    EXPECT_EQ(h.world().App().RenderHoldSeconds(), 5.0f);
    EXPECT_EQ(h.client().System->RenderHoldSeconds(), 5.0f);
    // No frame has run since the request, so none of the 5 seconds has passed.
    EXPECT_EQ(h.client().System->RenderHoldElapsed(), 0.0f);
    EXPECT_FALSE(h.client().System->RenderHoldFlag());
}

}  // namespace
