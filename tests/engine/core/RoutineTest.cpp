/*
 * Tests coroutine routines started on a behaviour: when their waits end, and what stops or pauses
 * them. StartRoutine runs the body to its first co_await at once, and a TestClock then steps the
 * world frame by frame. The routines report through a log or tick counter that the test owns,
 * while the returned handle tells whether they still run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// The coroutine keeps its parameter as a reference, so the list must outlive the last step that
// writes to it.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitSeconds(0.25);
    log.push_back("after 0.25 s");
    co_await NextFrame();
    log.push_back("next frame");
    co_await WaitUnscaledSeconds(0.1);
    log.push_back("end");
}

// Ticks before it waits, so the count is 1 right after the start and grows by one for each frame
// it runs.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

// The wait moves the throw out of StartRoutine and into a later frame's step.
Routine Throws(std::vector<std::string>& log) {
    log.push_back("before");
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}

struct Host : Behaviour {};

}  // namespace

TEST(Routine, WaitsSecondsAndFramesInOrder) {
    World world;
    TestClock clock(world, 0.1);
    std::vector<std::string> log;
    Node& node = world.CreateNode("N");
    RoutineHandle h = node.Add<Host>()->StartRoutine(Steps(log));
    // It runs up to its first wait at once.
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    // Two steps make 0.2 s, still short of 0.25 s.
    clock.Step(2);
    EXPECT_EQ(log.size(), 1u);
    clock.Step();  // 0.3 s
    EXPECT_EQ(log.back(), "after 0.25 s");
    clock.Step();
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_TRUE(h.IsRunning());
    clock.Step();
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST(Routine, StopsForGoodWhenItsOwnerIsDestroyed) {
    World world;
    TestClock clock(world);
    int ticks = 0;
    Node& node = world.CreateNode("N");
    RoutineHandle h = node.Add<Host>()->StartRoutine(Forever(ticks));
    clock.Step(3);
    EXPECT_EQ(ticks, 4);
    node.Destroy();
    // The handle reports the end at once, before another frame runs.
    EXPECT_FALSE(h.IsRunning());
    clock.Step(3);
    EXPECT_EQ(ticks, 4);
}

TEST(Routine, PausesWhileItsNodeIsInactiveAndRefusesAnInactiveOwner) {
    World world;
    TestClock clock(world);
    int ticks = 0;
    Node& parent = world.CreateNode("P");
    Node& node = world.CreateNode("N", &parent);
    auto* owner = node.Add<Host>();
    RoutineHandle h = owner->StartRoutine(Forever(ticks));
    // Only the parent is switched off, so the node is inactive through its ancestor.
    parent.SetActive(false);
    clock.Step(3);
    EXPECT_TRUE(h.IsRunning()) << "hidden, not ended";
    EXPECT_EQ(ticks, 1);
    parent.SetActive(true);
    clock.Step(2);
    EXPECT_EQ(ticks, 3) << "it carries on where it stood";

    parent.SetActive(false);
    LogCapture log;
    // An inactive owner gets back a handle that isn't running, plus one log line.
    EXPECT_FALSE(owner->StartRoutine(Forever(ticks)).IsRunning());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Routine, StoppingByHandleEndsIt) {
    World world;
    TestClock clock(world);
    int ticks = 0;
    RoutineHandle h = world.CreateNode("N").Add<Host>()->StartRoutine(Forever(ticks));
    h.Stop();
    clock.Step(2);
    EXPECT_EQ(ticks, 1);
}

TEST(Routine, AThrowingStepIsLoggedAndEndsOnlyThatRoutine) {
    World world;
    TestClock clock(world);
    std::vector<std::string> log;
    int ticks = 0;
    Node& node = world.CreateNode("N");
    RoutineHandle bad = node.Add<Host>()->StartRoutine(Throws(log));
    RoutineHandle good = node.Add<Host>()->StartRoutine(Forever(ticks));
    LogCapture capture;
    // The first step throws in one routine; the other goes on, for 1 tick at the start and 2 from
    // the frames.
    clock.Step(2);
    EXPECT_TRUE(capture.Contains("[Engine] routine step failed: routine broke"));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_EQ(ticks, 3);
}
