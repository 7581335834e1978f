/*
 * Steps a small world by hand and compares the exact sequence of hook calls that behaviours write
 * to a log, or a counter they keep. Adding, enabling and pausing act at the call itself, while
 * Start and the update hooks need the clock to step a frame. Several tests clear the log between
 * phases, so each expected list holds only what the latest phase caused.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Log.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;

using Lines = std::vector<std::string>;

TEST(Behaviour, HooksRunInTheDocumentedOrder) {
    Lines log;  // before the world, which reports to it while it goes
    World world;
    TestClock clock(world);
    Node& node = world.CreateNode("N");
    auto* r = node.Add<Recorder>(log, "r");
    r->recordUpdates = true;
    // Add on an active node runs both hooks before it returns; no frame has passed yet, so Start
    // is still due.
    EXPECT_EQ(log, (Lines{"r:Awake", "r:OnEnable"}));
    clock.Step(2);
    EXPECT_EQ(log, (Lines{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"}));

    log.clear();
    r->SetEnabled(false);
    clock.Step();
    r->SetEnabled(true);
    clock.Step();
    // The step taken while disabled adds no Update, and enabling again repeats neither Awake nor
    // Start.
    EXPECT_EQ(log, (Lines{"r:OnDisable", "r:OnEnable", "r:Update"}));

    log.clear();
    node.Destroy();
    clock.Step();
    EXPECT_EQ(log, (Lines{"r:OnDisable", "r:OnDestroy"}));
}

TEST(Behaviour, AnInactiveSubtreeGetsNoUpdatesAndWakesWhenActivated) {
    Lines log;  // before the world, which reports to it while it goes
    World world;
    TestClock clock(world);
    Node& parent = world.CreateNode("P");
    parent.SetActive(false);
    Node& child = world.CreateNode("C", &parent);
    // With the parent inactive even Awake is held back, so three frames leave the log empty.
    auto* r = child.Add<Recorder>(log, "c");
    r->recordUpdates = true;
    clock.Step(3);
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    clock.Step();
    // Everything held back arrives within the one frame after activation, Start still ahead of the
    // first Update.
    EXPECT_EQ(log, (Lines{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));

    log.clear();
    parent.SetActive(false);
    clock.Step();
    EXPECT_EQ(log, (Lines{"c:OnDisable"}));

    // Destroying a node that never woke runs no destroy hook.
    Lines quiet;
    // The parent was switched off again above, so this node is inactive from the moment it is made
    // and its recorder never wakes.
    Node& sleeping = world.CreateNode("S", &parent);
    sleeping.Add<Recorder>(quiet, "s");
    sleeping.Destroy();
    EXPECT_TRUE(quiet.empty());
}

TEST(Behaviour, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Behaviour {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    Lines log;  // before the world, which reports to it while it goes
    World world;
    TestClock clock(world);
    world.CreateNode("Faulty").Add<Faulty>();
    auto* after = world.CreateNode("After").Add<Recorder>(log, "after");
    after->recordUpdates = true;
    LogCapture capture;
    clock.Step(2);
    EXPECT_EQ(capture.Count("bad update"), 2u);
    // Node and type share the name, so this matches whichever of the two the message prints.
    EXPECT_TRUE(capture.Contains("Update of Faulty"));
    // Made after the faulty behaviour, this one still gets its update in both frames; the throw
    // costs only the hook that threw.
    EXPECT_EQ(std::count(log.begin(), log.end(), "after:Update"), 2);
}

TEST(Behaviour, DestroyingABehaviourAloneLeavesItsNode) {
    Lines log;  // before the world, which reports to it while it goes
    World world;
    TestClock clock(world);
    Node& node = world.CreateNode("N");
    auto* r = node.Add<Recorder>(log, "r");
    Handle<Recorder> h(r);
    r->Destroy();
    // The handle and the node's lookup both drop the behaviour at the call, before any frame runs.
    EXPECT_FALSE(h);
    EXPECT_EQ(node.Get<Recorder>(), nullptr);
    clock.Step();
    EXPECT_EQ(log, (Lines{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(node.IsDestroyed());
}

TEST(Behaviour, PauseAndQuitReachEveryEnabledBehaviour) {
    struct Lifecycle : Behaviour {
        std::vector<std::string>* log = nullptr;
        void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    Lines log;
    World world;
    world.CreateNode("A").Add<Lifecycle>()->log = &log;
    auto* off = world.CreateNode("B").Add<Lifecycle>();
    off->log = &log;
    // It writes to the same log, so reaching a disabled behaviour would show as doubled lines.
    off->SetEnabled(false);
    world.ApplicationPause(true);
    world.ApplicationPause(false);
    world.ApplicationQuit();
    // Asked again (the main loop's end after the game ended itself), the quit step stays taken.
    world.ApplicationQuit();
    EXPECT_EQ(log, (Lines{"pause", "resume", "quit"}));
}

TEST(Behaviour, FixedUpdatesFollowTheGameClock) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    World world;
    // A frame of 0.05 s holds two fixed steps of 0.02 s and leaves 0.01 s over. That rest must
    // carry into the next frame: dropped each time, four frames would give 8 steps instead of 10.
    TestClock clock(world, 0.05);
    auto* f = world.CreateNode("F").Add<Fixed>();
    clock.Step(4);  // 0.2 s of 0.02 s steps
    EXPECT_EQ(f->steps, 10);
    world.Clock().SetTimeScale(0);
    clock.Step(4);
    EXPECT_EQ(f->steps, 10);
}
