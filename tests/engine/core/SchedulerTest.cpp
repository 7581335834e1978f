/*
 * Tests the world's timers: which clock they follow, the order they fire in, and what keeps them
 * from firing. The fixture's callbacks append a name to one shared list as the TestClock steps the
 * world by 0.1 s, so the list shows both whether and in what order timers ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

struct SchedulerTest : ::testing::Test {
    World world;
    // Declared after world because it is built from it.
    TestClock clock{world, 0.1};
    std::vector<std::string> fired;
    // Only builds the callback; the name is appended when the timer fires.
    std::function<void()> Note(std::string s) {
        return [this, s] { fired.push_back(s); };
    }
};

}  // namespace

TEST_F(SchedulerTest, TimersOnTheTwoClocksWithTheGameClockPaused) {
    TimerHandle game = world.Timers().After(0.5, Note("game"));
    TimerHandle real = world.Timers().After(0.5, Note("unscaled"), ClockKind::Unscaled);
    // Scale 0 stops the game clock while unscaled time goes on, so only the unscaled timer can
    // come due.
    world.Clock().SetTimeScale(0);
    clock.Step(4);
    EXPECT_TRUE(fired.empty());
    clock.Step(1);  // 0.5 s of real time
    EXPECT_EQ(fired, std::vector<std::string>{"unscaled"});
    EXPECT_TRUE(game.IsPending());
    EXPECT_FALSE(real.IsPending());

    clock.Step(20);
    EXPECT_EQ(fired.size(), 1u);  // the game clock stood still
    world.Clock().SetTimeScale(1);
    // The paused steps counted for nothing: the game timer still needs its full five steps of 0.1
    // s.
    clock.Step(4);
    EXPECT_EQ(fired.size(), 1u);
    clock.Step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "game"}));
}

TEST_F(SchedulerTest, CancelledTimerNeverFiresAndIsNotPending) {
    TimerHandle t = world.Timers().After(0.2, Note("t"));
    EXPECT_TRUE(t.IsPending());
    t.Cancel();
    EXPECT_FALSE(t.IsPending());
    clock.Step(5);
    EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, DueTimersFireInDueOrderThenInOrderMade) {
    world.Timers().After(0.3, Note("late"));
    world.Timers().After(0.1, Note("early-1"));
    world.Timers().After(0.1, Note("early-2"));
    // All three are overdue after this one call, so their order has to come from the due time,
    // with ties settled by creation.
    clock.StepBy(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"early-1", "early-2", "late"}));
}

TEST_F(SchedulerTest, ATimerMadeInAFrameFiresNoEarlierThanTheNext) {
    struct Maker : Behaviour {
        std::function<void()> action;
        bool done = false;
        void Update() override {
            // Without this flag, Update would make two more timers each frame and spoil the count.
            if (done) return;
            done = true;
            GetWorld().Timers().NextFrame(action);
            // Even a zero delay waits for the next frame, just as NextFrame does.
            GetWorld().Timers().After(0, action);
        }
    };
    int count = 0;
    world.CreateNode("M").Add<Maker>()->action = [&] { ++count; };
    clock.Step();
    EXPECT_EQ(count, 0);
    clock.Step();
    EXPECT_EQ(count, 2);
}

TEST_F(SchedulerTest, ATimerOwnedByADestroyedNodeDoesNotRun) {
    Node& owner = world.CreateNode("Owner");
    Node& child = world.CreateNode("Child", &owner);
    TimerHandle a = world.Timers().After(0.2, Owner(child), Note("child"));
    world.Timers().After(0.2, Owner(owner), Note("owner"));
    world.Timers().After(0.2, Note("free"));
    // Destroying the parent takes the child along, which ends the child's timer as well, before
    // any step. The timer without an owner is unaffected.
    owner.Destroy();
    EXPECT_FALSE(a.IsPending());
    clock.Step(5);
    EXPECT_EQ(fired, std::vector<std::string>{"free"});
}

TEST_F(SchedulerTest, AThrowingTimerIsLoggedAndTheOthersStillFire) {
    // Made first with the same due time, so it throws before the second timer has its turn.
    world.Timers().After(0.1, [] { throw std::runtime_error("timer broke"); });
    world.Timers().After(0.1, Note("second"));
    LogCapture log;
    clock.Step(2);
    EXPECT_TRUE(log.Contains("timer broke"));
    EXPECT_EQ(fired, std::vector<std::string>{"second"});
}
