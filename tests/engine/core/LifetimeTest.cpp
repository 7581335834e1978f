/*
 * Puts routines, timers and tweens through the same scenarios, each owned either by a node or by a
 * behaviour. Begin starts one of them and reduces its handle to two questions, whether the work
 * has finished and whether it still waits, so the tests need not know the kind. The parameterised
 * fixture repeats the shared scenarios for the six pairings; the plain one holds cases outside
 * that grid, such as linked tweens and ending a whole subtree. Time passes only through the clock,
 * so expected results follow from adding up the advances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/TestClock.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"

using namespace Engine;

// Routines, timers and tweens share one lifetime rule: each ends with its owner's destruction
// and pauses while its owner is inactive.

namespace {

// Has no hooks of its own; it is there to be an owner distinct from its node.
struct Host : Behaviour {};

// Timed work as each kind reports it: whether the work is done, and whether it still waits.
struct Work {
    // Paused work is not done but waiting, ended work is neither. Both questions are needed to
    // tell the two apart.
    std::function<bool()> done;
    std::function<bool()> waiting;
};

// Takes the pointer by value, so the coroutine keeps its own reference to the flag and may finish
// long after the caller has returned.
Routine SetAfter(double seconds, std::shared_ptr<bool> done) {
    co_await WaitSeconds(seconds);
    *done = true;
}

enum class Kind { Routine, Timer, Tween };
enum class OwnedBy { Node, Behaviour };

Owner OwnerOf(Node& node, OwnedBy by) {
    if (by == OwnedBy::Node) return Owner(node);
    // The result of Get is dereferenced unchecked: a node must have a Host before behaviour-owned
    // work is begun on it.
    return Owner(*node.Get<Host>());
}

Work Begin(Kind kind, Node& node, OwnedBy by, double seconds = 1.0) {
    // Shared between the work and the returned query, so the flag can still be read once the work
    // has ended or its owner is gone.
    auto done = std::make_shared<bool>(false);
    World& world = node.GetWorld();
    Owner owner = OwnerOf(node, by);
    switch (kind) {
        case Kind::Routine: {
            RoutineHandle h = world.Routines().Start(SetAfter(seconds, done), owner);
            return {[done] { return *done; }, [h] { return h.IsRunning(); }};
        }
        case Kind::Timer: {
            TimerHandle h = world.Timers().After(seconds, owner, [done] { *done = true; });
            return {[done] { return *done; }, [h] { return h.IsPending(); }};
        }
        case Kind::Tween:
            break;
    }
    // The setter does nothing because only completion matters here. The tween is built after the
    // switch, which also gives the function a return on its last path.
    TweenHandle h = Tweens::Float(owner, 0, 1, seconds, [](float) {}).OnComplete([done] { *done = true; });
    return {[done] { return *done; }, [h] { return h.IsActive(); }};
}

struct Case {
    Kind kind;
    OwnedBy by;
};

// The result becomes part of the test's name, where GoogleTest wants letters and digits only and
// no duplicates, for example "TimerOfANode".
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* kind = info.param.kind == Kind::Routine ? "Routine" : info.param.kind == Kind::Timer ? "Timer" : "Tween";
    return std::string(kind) + (info.param.by == OwnedBy::Node ? "OfANode" : "OfABehaviour");
}

struct LifetimeRule : ::testing::TestWithParam<Case> {
    World world;
    // Members are initialised in the order they are declared, so the world has to stay above the
    // clock and the nodes that are built from it.
    TestClock clock{world};
    Node& window = world.CreateNode("Window");
    Node& panel = world.CreateNode("Panel", &window);

    // Gives the panel its Host up front, since half of the cases ask for a behaviour as owner.
    LifetimeRule() { panel.Add<Host>(); }
    Work Start(double seconds = 1.0) { return Begin(GetParam().kind, panel, GetParam().by, seconds); }
};

struct Lifetime : ::testing::Test {
    World world;
    TestClock clock{world};
};

}  // namespace

TEST_P(LifetimeRule, PausesWhileItsOwnerIsHiddenAndCarriesOnWhenShownAgain) {
    Work work = Start();
    clock.Advance(0.5);
    window.SetActive(false);  // an ancestor hidden hides the owner too
    clock.Advance(2.0);
    EXPECT_FALSE(work.done()) << "hidden time does not count";
    EXPECT_TRUE(work.waiting()) << "paused, not ended";

    window.SetActive(true);
    clock.Advance(0.4);
    EXPECT_FALSE(work.done()) << "0.9 s of shown time so far";
    // Shown time is now 0.5 + 0.4 + 0.2 = 1.1 s, past the one second asked for; counting the
    // hidden 2 s would have finished the work long before.
    clock.Advance(0.2);
    EXPECT_TRUE(work.done());
    EXPECT_FALSE(work.waiting());
}

TEST_P(LifetimeRule, EndsWithItsOwnersDestructionEvenWhileHidden) {
    Work work = Start();
    clock.Advance(0.5);
    window.SetActive(false);
    clock.Step();
    window.Destroy();
    // Asked before any further step, so the work has to end within Destroy itself, although the
    // owner sits one level below the destroyed node.
    EXPECT_FALSE(work.waiting());
    clock.Advance(2.0);
    EXPECT_FALSE(work.done()) << "ended work never runs";
}

TEST_P(LifetimeRule, GoesOnWhenItsOwnerStaysActive) {
    // Owned by the window's parent, the work goes on while the window is hidden.
    Node& manager = world.CreateNode("Manager");
    manager.Add<Host>();
    // The window hangs below the owner now, and hiding a child does not make its parent inactive.
    window.SetParent(&manager);
    Work work = Begin(GetParam().kind, manager, GetParam().by);
    window.SetActive(false);
    clock.Advance(1.1);
    EXPECT_TRUE(work.done());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LifetimeRule,
                         ::testing::Values(Case{Kind::Routine, OwnedBy::Node}, Case{Kind::Routine, OwnedBy::Behaviour},
                                           Case{Kind::Timer, OwnedBy::Node}, Case{Kind::Timer, OwnedBy::Behaviour},
                                           Case{Kind::Tween, OwnedBy::Node}, Case{Kind::Tween, OwnedBy::Behaviour}),
                         CaseName);

TEST_F(Lifetime, AHiddenNodesTweenLeavesItWhereItStood) {
    Node& window = world.CreateNode("Window");
    window.SetAnchoredPosition({0, 0});
    Tweens::AnchorPosX(window, 100, 1.0).SetEase(Ease::Linear);
    clock.Advance(0.5);
    const float x = window.AnchoredPosition().x;
    // Half of a linear second gives 50; the tolerance allows for the clock moving in whole frames.
    EXPECT_NEAR(x, 50, 2);
    window.SetActive(false);
    clock.Advance(1.0);
    // Compared exactly: hiding must neither move the node on nor snap it to an end value.
    EXPECT_EQ(window.AnchoredPosition().x, x);
    window.SetActive(true);
    clock.Advance(0.6);
    EXPECT_FLOAT_EQ(window.AnchoredPosition().x, 100);
}

TEST_F(Lifetime, ATweenLinkedToAHiddenNodeWaitsForIt) {
    Node& card = world.CreateNode("Card");
    Node& table = world.CreateNode("Table");
    // The card stays active throughout, so the wait comes from the link alone. The 2 s below would
    // otherwise finish this tween of one second.
    Tweens::AnchorPosX(card, 100, 1.0).SetLink(table);
    table.SetActive(false);
    clock.Advance(2.0);
    EXPECT_EQ(card.AnchoredPosition().x, 0);
    table.SetActive(true);
    clock.Advance(1.1);
    EXPECT_FLOAT_EQ(card.AnchoredPosition().x, 100);
}

TEST_F(Lifetime, DestroyEndsWhatAnythingInTheSubtreeOwnsAndNothingElse) {
    Node& pool = world.CreateNode("Pool");
    Node& effect = world.CreateNode("Effect", &pool);
    Node& spark = world.CreateNode("Spark", &effect);
    spark.Add<Host>();
    Node& other = world.CreateNode("Other");
    other.Add<Host>();

    Work ofSpark = Begin(Kind::Timer, spark, OwnedBy::Node);
    Work ofSparkBehaviour = Begin(Kind::Routine, spark, OwnedBy::Behaviour);
    Work ofEffect = Begin(Kind::Tween, effect, OwnedBy::Node);
    // Owned elsewhere but linked into the subtree.
    Tweens::AnchorPosX(other, 100, 1.0).SetLink(spark);
    // Pool is the parent of the destroyed node and Other lies outside the subtree, so their work
    // must survive.
    Work outside[] = {Begin(Kind::Timer, other, OwnedBy::Behaviour), Begin(Kind::Routine, other, OwnedBy::Node),
                      Begin(Kind::Tween, pool, OwnedBy::Node)};
    // The three are the tween of Effect, the linked one on Other and the one of Pool; only the
    // last remains after the destruction.
    EXPECT_EQ(world.Tweening().ActiveCount(), 3u);

    effect.Destroy();
    EXPECT_FALSE(ofSpark.waiting());
    EXPECT_FALSE(ofSparkBehaviour.waiting());
    EXPECT_FALSE(ofEffect.waiting());
    EXPECT_EQ(world.Tweening().ActiveCount(), 1u) << "the linked tween went with the spark";
    clock.Advance(1.1);
    for (const Work& w : outside) EXPECT_TRUE(w.done());
    // The linked tween was ended before a single frame ran, so it never moved its target.
    EXPECT_EQ(other.AnchoredPosition().x, 0);
}

TEST_F(Lifetime, WorkEndedOnALiveSubtreeCanBeStartedThereAgain) {
    // As a pool does when an instance comes back: its work ends, the nodes stay for the next use.
    Node& effect = world.CreateNode("Effect");
    Node& part = world.CreateNode("Part", &effect);
    part.Add<Host>();
    for (int use = 0; use < 3; ++use) {
        Work timer = Begin(Kind::Timer, part, OwnedBy::Node);
        Work routine = Begin(Kind::Routine, part, OwnedBy::Behaviour);
        Work tween = Begin(Kind::Tween, part, OwnedBy::Behaviour);
        clock.Advance(0.5);
        // The three calls name the root of the subtree while the work belongs to the part below
        // it, so each has to match descendants too.
        world.Timers().CancelWithin(effect);
        world.Routines().StopWithin(effect);
        world.Tweening().KillWithin(effect);
        clock.Advance(1.0);
        // By now 1.5 s have passed, enough for each to finish had it not been ended.
        EXPECT_FALSE(timer.done() || routine.done() || tween.done()) << "use " << use;

        // Ending the earlier work must not bar the owner from new work, and the loop checks that
        // over repeated uses.
        Work again = Begin(Kind::Timer, part, OwnedBy::Behaviour);
        clock.Advance(1.1);
        EXPECT_TRUE(again.done()) << "use " << use;
    }
}

TEST_F(Lifetime, StoppingOneBehavioursRoutinesLeavesItsNeighbours) {
    Node& node = world.CreateNode("Node");
    auto* a = node.Add<Host>();
    auto* b = node.Add<Host>();
    auto done = std::make_shared<bool>(false);
    RoutineHandle ofA = a->StartRoutine(SetAfter(1, std::make_shared<bool>(false)));
    RoutineHandle ofB = b->StartRoutine(SetAfter(1, done));
    // Both behaviours sit on one node, so the match must be on the behaviour and not on its node.
    a->StopAllRoutines();
    EXPECT_FALSE(ofA.IsRunning());
    EXPECT_TRUE(ofB.IsRunning());
    clock.Advance(1.1);
    EXPECT_TRUE(*done);
}
