/*
 * Plays effects through the manager and checks the pool's books, the flight times, the curves and
 * the callbacks. The fixture steps a headless world in 10 ms frames, so tests advance the clock to
 * just before and just after an expected moment and look at both sides of it. Instances that are
 * out count as spawned, returned ones as despawned, and a returned instance can be handed out
 * again. The curve tests call static functions and need no world. The last test builds the fixture
 * over an empty folder to see what callers get when no template loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "engine/core/Node.h"
#include "client/Client.h"
#include "client/SystemManager.h"
#include "engine/ui/Text.h"
#include "ui/effects/EffectManager.h"

using Engine::Node;
using Engine::Vec3;

namespace {

// A template with no art that returns itself after two seconds, which gives the pool tests a timer
// of known length.
constexpr const char* Timed = "Test/Eff_Timed";
constexpr const char* TimedJson = R"({"name": "Eff_Timed", "elements": [{"type": "AutoDespawn", "destroyTime": 2}]})";

struct EffectManagerTest : ::testing::Test, EffectFixture {};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

// The timer of a hand-out that ended early must not take back the next one; a second return
// of the same hand-out is refused instead of destroying the pooled instance.
TEST_F(EffectManagerTest, AnInstanceGoesBackOncePerHandOut) {
    Put(Timed, TimedJson);
    Node* first = effects->PlayEffect(Timed, {0, 0, 0});
    ASSERT_NE(first, nullptr);
    const uint64_t id = first->Id();
    const Engine::TemplateRef tmpl = effects->LoadTemplate(Timed);
    // In seconds from the start: out at 0, back at 0.5, out again at 1.0. The first timer would
    // end at 2.0 and the second ends at 3.0, so the check at 2.5 lies between them and the one at
    // 3.1 after both.
    Seconds(0.5);
    EXPECT_TRUE(effects->DeSpawn(first));
    EXPECT_FALSE(effects->DeSpawn(first)) << "already back";
    EXPECT_EQ(effects->pool->DespawnedCount(tmpl), 1u);

    Seconds(0.5);
    Node* again = effects->PlayEffect(Timed, {5, 5, 0});
    ASSERT_NE(again, nullptr);
    // The same id shows that this is the same node, so a timer that knew only the node could not
    // tell the two hand-outs apart.
    EXPECT_EQ(again->Id(), id) << "the instance is reused";
    Seconds(1.5);  // past the first hand-out's two seconds
    EXPECT_TRUE(effects->IsOut(*again)) << "the old timer took back the new hand-out";
    Seconds(0.6);  // past this hand-out's two seconds
    EXPECT_FALSE(effects->IsOut(*again));
    EXPECT_FALSE(again->IsDestroyed());
    // One pooled and none out: the instance was returned once and is still fit for use.
    EXPECT_EQ(effects->pool->DespawnedCount(tmpl), 1u);
    EXPECT_EQ(effects->pool->SpawnedCount(tmpl), 0u);
}

// The preload returns what it played at once; the timer it started must not return it again,
// and a path that loads nothing is passed over.
TEST_F(EffectManagerTest, PreloadWarmsThePoolAndReturnsEachEffectOnce) {
    Put(Timed, TimedJson);
    // The missing path stands in the middle, so the entry after it shows that the preload goes on
    // past a failure.
    effects->PreLoadEffects = {Timed, "Effect/NoSuchEffect", EffectManager::GameWinEffect};
    effects->PreLoad();
    const Engine::TemplateRef timed = effects->LoadTemplate(Timed);
    const Engine::TemplateRef win = effects->LoadTemplate(EffectManager::GameWinEffect);
    ASSERT_NE(win, nullptr);
    for (const auto& tmpl : {timed, win}) {
        EXPECT_EQ(effects->pool->SpawnedCount(tmpl), 0u) << tmpl->Name();
        EXPECT_EQ(effects->pool->DespawnedCount(tmpl), 1u) << tmpl->Name();
    }
    // Longer than the two-second timer that the preload started.
    Seconds(3);
    EXPECT_EQ(effects->pool->DespawnedCount(timed), 1u) << "returned a second time";
    Node* played = effects->PlayEffect(Timed, {1, 2, 0});
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(played->IsDestroyed());
    EXPECT_EQ(effects->pool->DespawnedCount(timed), 0u) << "the warm instance was handed out";
    ExpectNear(played->WorldPosition(), {1, 2, 0});
}

// The effect of a path is loaded once and kept, and its instance lands where it was asked,
// under the parent, drawn in front and upright.
TEST_F(EffectManagerTest, PlayEffectPlacesTheInstanceUnderItsParent) {
    Node& parent = world->CreateNode("Parent");
    world->CreateNode("Sibling", &parent);
    // The parent is turned so that the world position has to be converted into its space. The
    // local rotation must still be 0, so the instance turns with its parent.
    parent.SetLocalRotationZ(30);
    Node* burst = effects->PlayEffect(EffectManager::GameWinEffect, {100, 200, 0}, &parent);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Parent(), &parent);
    // Index 1 comes after the sibling already there, and the last sibling is drawn in front.
    EXPECT_EQ(burst->SiblingIndex(), 1);
    EXPECT_FLOAT_EQ(burst->LocalRotationZ(), 0);
    ExpectNear(burst->WorldPosition(), {100, 200, 0});
    const Engine::TemplateRef cached = effects->templateCache.at(EffectManager::GameWinEffect);
    effects->PlayEffect(EffectManager::GameWinEffect, {0, 0, 0});
    EXPECT_EQ(effects->templateCache.at(EffectManager::GameWinEffect), cached);
    // Neither instance has been returned, so the second call had to make a new one from the cached
    // template.
    EXPECT_EQ(effects->pool->SpawnedCount(cached), 2u);
}

// Each entry point has to set the frame interval to 1 and start the hold afresh. The list includes
// a path that loads nothing, because the request must not depend on the effect being found.
TEST_F(EffectManagerTest, EveryEffectAsksForFullFrameRate) {
    Node& target = Target({0, 0, 0});
    Engine::Text* text = world->CreateNode("Count").Add<Engine::Text>();
    const std::vector<std::pair<const char*, std::function<void()>>> plays = {
        {"PlayEffect", [&] { effects->PlayEffect(EffectManager::StarEffect, {0, 0, 0}); }},
        {"CoinCollect", [&] { effects->CoinCollect(1, {0, 0, 0}, target, nullptr, 0.2, {}); }},
        {"HeartCollect", [&] { effects->HeartCollect(1, {0, 0, 0}, target, 0.2, {}); }},
        {"StarCollect", [&] { effects->StarCollect(1, {0, 0, 0}, target, nullptr, 0.2, false); }},
        {"CoinDisperseFly", [&] { effects->CoinDisperseFly(1, {0, 0, 0}, target, false, 10, 10, 10, 10); }},
        {"StartEffect", [&] { effects->StartEffect({0, 0, 0}, target, nullptr, 0.2, {}, false); }},
        {"NumberRollUp", [&] { effects->NumberRollUp(0, 5, *text); }},
        {"missing effect", [&] { effects->PlayEffect("Effect/NoSuchEffect", {0, 0, 0}); }},
    };
    for (const auto& [name, play] : plays) {
        // Each round starts from a slow interval, and half a second passes, so that the values
        // checked come from this play and not from the round before.
        world->App().SetRenderFrameInterval(6);
        Seconds(0.5);
        play();
        EXPECT_EQ(world->App().RenderFrameInterval(), 1) << name;
        EXPECT_FLOAT_EQ(world->App().RenderHoldSeconds(), EffectManager::RenderHoldSeconds) << name;
        EXPECT_TRUE(world->App().RenderHolding()) << name;
    }

    // With the client up, the system module hears of it as well.
    Client* client = world->CreateNode("Client").Add<Client>();
    client->SetModuleFactory([](Client& c) { c.AddModule(c.System, std::make_unique<SystemManager>()); });
    client->PreLoad();
    ASSERT_NE(client->System, nullptr);
    // The module starts with a hold of 0, so the full hold seen below can only come from
    // PlayEffect.
    client->System->SetRenderFrameInterval(3, 0);
    world->App().SetRenderFrameInterval(3);
    effects->PlayEffect(EffectManager::StarEffect, {0, 0, 0});
    EXPECT_FLOAT_EQ(client->System->RenderHoldSeconds(), EffectManager::RenderHoldSeconds);
    EXPECT_EQ(world->App().RenderFrameInterval(), 1);
    EXPECT_FLOAT_EQ(world->App().RenderHoldSeconds(), EffectManager::RenderHoldSeconds);
}

// Each flyer leaves StaggerSeconds after the one before, spreads, then flies in; coins run the
// action at every landing, hearts once after the last, stars pulse the target.
TEST_F(EffectManagerTest, CollectFlightsStaggerAndLand) {
    enum Kind { Coin, Heart, Star };
    struct Case {
        Kind kind;
        int count;
        // How often the action runs: once per landed coin, once for the whole group of hearts, and
        // not at all for stars, which take no action.
        int actions;
    };
    for (const Case c : {Case{Coin, 5, 5}, Case{Heart, 5, 1}, Case{Star, 3, 0}}) {
        SCOPED_TRACE(c.kind);
        Node& target = Target({600, 900, 0});
        int done = 0;
        const Vec3 start{100, 100, 0};
        // The sound counts run on from case to case, so each case compares with its own starting
        // value.
        const int starClips = audio.Count("Get_Star");
        const int coinClips = audio.Count("Get_Coin");
        switch (c.kind) {
            // The spread takes 0.3 s and the flight 0.5 s, so the first flyer lands at 0.8 s. The
            // two zeros keep the spread point on the start.
            case Coin: effects->CoinCollect(c.count, start, target, nullptr, 0.5, [&] { ++done; }, 0.3, 0, 0); break;
            case Heart: effects->HeartCollect(c.count, start, target, 0.5, [&] { ++done; }, 0.3, 0, 0); break;
            case Star: effects->StarCollect(c.count, start, target, nullptr, 0.5, true, 0.3, 0, 0); break;
        }
        const Engine::TemplateRef tmpl = effects->LoadTemplate(
            c.kind == Coin ? EffectManager::CoinEffect : c.kind == Heart ? EffectManager::HeartEffect : EffectManager::StarEffect);
        EXPECT_EQ(effects->pool->SpawnedCount(tmpl), static_cast<size_t>(c.count));
        Seconds(0.75);
        EXPECT_EQ(done, 0) << "none has landed yet";
        // Flyers that are still waiting for their turn are already spawned, so the count is full
        // from the start.
        EXPECT_EQ(effects->pool->SpawnedCount(tmpl), static_cast<size_t>(c.count));
        // One landing every StaggerSeconds from 0.8 s on.
        for (int landed = 1; landed <= c.count; ++landed) {
            // The first check falls at 0.75 + 0.07 = 0.82 s, and each later one a stagger after
            // it, so every check comes about 0.02 s after a landing.
            Seconds(landed == 1 ? 0.07 : EffectManager::StaggerSeconds);
            EXPECT_EQ(effects->pool->SpawnedCount(tmpl), static_cast<size_t>(c.count - landed)) << landed;
            if (c.kind == Coin) {
                EXPECT_EQ(done, landed);
            }
            if (c.kind == Star) {
                EXPECT_EQ(audio.Count("Get_Star") - starClips, landed);
                EXPECT_GT(target.LocalScale().x, 1.05f) << "the target pulses as a star lands";
            }
        }
        EXPECT_EQ(done, c.actions);
        // The coin sound belongs to the whole group and plays once, while the star sound plays at
        // each landing.
        EXPECT_EQ(audio.Count("Get_Coin") - coinClips, c.kind == Coin ? 1 : 0);
        // Time for a stray second callback to show itself and for the last pulse to end.
        Seconds(0.5);
        EXPECT_EQ(done, c.actions);
        EXPECT_NEAR(target.LocalScale().x, 1.0f, 0.001f) << "the pulse ends at scale 1";
        target.Destroy();
        clock.Step();
    }
}

// The flyer goes to the start's spread point first and then to the target read when the
// flight was built.
TEST_F(EffectManagerTest, ACoinSpreadsThenFliesToTheTarget) {
    Node& target = Target({500, 0, 0});
    Node& parent = world->CreateNode("Layer");
    // The spread takes 0.2 s and the flight 0.4 s, so the coin lands at 0.6 s. The last two
    // arguments limit the spread to 50 on each axis.
    effects->CoinCollect(1, {0, 0, 0}, target, &parent, 0.4, {}, 0.2, 50, 50);
    ASSERT_EQ(parent.ChildCount(), 1u);
    Node* coin = parent.Child(0);
    Seconds(0.19);  // near the end of the spread
    const Vec3 spread = coin->WorldPosition();
    EXPECT_LE(std::fabs(spread.x), 50.01f);
    EXPECT_LE(std::fabs(spread.y), 50.01f);
    target.SetWorldPosition({900, 900, 0});  // moved after the flight was built
    // 0.19 + 0.385 = 0.575 s is just before the landing; another 0.06 s gives 0.635 s, just after
    // it.
    Seconds(0.385);
    EXPECT_TRUE(effects->IsOut(*coin)) << "still flying";
    Seconds(0.06);
    EXPECT_FALSE(effects->IsOut(*coin));
    // The coin ends at the old target, not at (900, 900). Its position can still be read because a
    // returned instance is pooled, not destroyed.
    ExpectNear(coin->WorldPosition(), {500, 0, 0}, 0.5f);
}

TEST(EffectBezier, QuadraticAndCubicPoints) {
    const Vec3 p0{0, 0, 0}, p1{100, 200, 0}, p2{200, 0, 10}, p3{300, 300, 0};
    struct Case {
        float t;
        Vec3 quadratic;
        Vec3 cubic;
    };
    // At t = 0.25 the quadratic weights are 0.5625, 0.375 and 0.0625, so x = 0.375 * 100 + 0.0625
    // * 200 = 50 and y = 0.375 * 200 = 75. The cubic weights 0.421875, 0.421875, 0.140625 and
    // 0.015625 give y = 84.375 + 4.6875 = 89.0625.
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, 0}},
        {0.25f, {50, 75, 0.625f}, {75, 89.0625f, 1.40625f}},
        {0.5f, {100, 100, 2.5f}, {150, 112.5f, 3.75f}},
        {1, {200, 0, 10}, {300, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(EffectManager::BezierMath2(p0, p1, p2, c.t), c.quadratic, 0.001f);
        ExpectNear(EffectManager::Bezier_3(p0, p1, p2, p3, c.t), c.cubic, 0.001f);
    }
    const std::vector<Vec3> path = EffectManager::SampleCurve(p0, p1, p2, 30);
    // The samples lie at 1/30, 2/30 and so on up to 30/30: the start is left out and the end is
    // included. Index 14 is therefore t = 15/30.
    ASSERT_EQ(path.size(), 30u);
    ExpectNear(path.front(), EffectManager::BezierMath2(p0, p1, p2, 1.0f / 30));
    ExpectNear(path[14], EffectManager::BezierMath2(p0, p1, p2, 0.5f));
    ExpectNear(path.back(), p2);
}

// The path is two quadratic curves in one list: ten points from the start to the spread point,
// then twenty to the target. In the first case point 5 has x = 0.5 * -50 = -25 and y = 0.5 * 100 +
// 0.25 * 100 = 75. Point 20 has x = 0.5 * 50 + 0.25 * 1000 = 275.
TEST(EffectBezier, DispersePathBowsAgainstThenAlongTheFlight) {
    struct Case {
        const char* name;
        Vec3 start, spread, target;
        Vec3 tenth;      // point 10: the spread point
        Vec3 fifth;      // point 5: BezierMath2(start, c1, spread, 0.5)
        Vec3 twentieth;  // point 20: BezierMath2(spread, c2, target, 0.5)
    };
    const Case cases[] = {
        // direction (1, 0), L = 100: c1 = (-50, 100), c2 = (50, 100)
        {"target to the right", {0, 0, 0}, {0, 100, 0}, {1000, 0, 0}, {0, 100, 0}, {-25, 75, 0}, {275, 75, 0}},
        // the target on the start: no direction, both control points are the spread point
        {"target on the start", {0, 0, 0}, {30, 40, 0}, {0, 0, 0}, {30, 40, 0}, {22.5f, 30, 0}, {22.5f, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> path = EffectManager::DispersePath(c.start, c.spread, [&] { return c.target; });
        ASSERT_EQ(path.size(), 30u);
        // Point n is at index n - 1, as the start is not in the list.
        ExpectNear(path[9], c.tenth);
        ExpectNear(path[4], c.fifth);
        ExpectNear(path[19], c.twentieth);
        ExpectNear(path[29], c.target);
    }
    // The target is read anew for every point after the spread.
    int reads = 0;
    const std::vector<Vec3> moving = EffectManager::DispersePath({0, 0, 0}, {0, 10, 0}, [&] {
        ++reads;
        return Vec3{static_cast<float>(reads), 0, 0};
    });
    // One read gives the direction for the control points, and the twenty points after the spread
    // take one each. The last point uses read 21, so the path ends at x = 21.
    EXPECT_EQ(reads, 21);
    ExpectNear(moving.back(), {21, 0, 0});
}

// With the target on the start there is no flight direction to normalise, yet the stars must still
// take their full time and return.
TEST_F(EffectManagerTest, DispersingStarsFlyEvenOntoTheirStart) {
    Node& target = Target({0, 0, 0});
    effects->CoinDisperseFly(4, {0, 0, 0}, target, true, 100, 100, 100, 100);
    const Engine::TemplateRef star = effects->LoadTemplate(EffectManager::StarEffect);
    EXPECT_EQ(effects->pool->SpawnedCount(star), 4u);
    Seconds(0.5);
    EXPECT_EQ(effects->pool->SpawnedCount(star), 4u);
    // Brings the total to 1.12 s, soon enough after the last landing to catch the pulse.
    Seconds(0.62);
    EXPECT_EQ(effects->pool->SpawnedCount(star), 0u) << "back after DisperseSeconds";
    EXPECT_GT(target.LocalScale().x, 1.05f) << "the last landing pulses the target";
    EXPECT_EQ(audio.Count("Get_Star"), 0) << "without a sound";
}

// Runs two curved flights side by side, one started by StartEffect for 0.6 s and one as a bare
// routine for 0.3 s. Each has its own counter, so a callback that is lost, repeated or mixed up
// with the other shows.
TEST_F(EffectManagerTest, CurvedMovesEndAtTheTargetAndReturnOnce) {
    Node& target = Target({400, 300, 0});
    int done = 0;
    effects->StartEffect({-100, 0, 0}, target, nullptr, 0.6, [&] { ++done; }, true);
    const Engine::TemplateRef star = effects->LoadTemplate(EffectManager::StarEffect);
    Node* mover = effects->PlayEffect(star, {0, 0, 0});
    ASSERT_NE(mover, nullptr);
    int routineDone = 0;
    effects->StartRoutine(EffectManager::Bezier_Move({Vec3{0, 0, 0}, Vec3{300, 0, 0}}, {150, 300, 0}, *mover, 0.3,
                                                     [&] { ++routineDone; }));
    // Half way through the routine. At the curve's middle the control point alone gives y = 0.5 *
    // 300 = 150, while a straight move would stay at 0.
    Seconds(0.15);
    EXPECT_GT(mover->WorldPosition().y, 50) << "the routine's mover bows toward the control point";
    // At 0.4 s the routine is over and has returned its mover, while the other star is still on
    // its way until 0.6 s.
    Seconds(0.25);
    EXPECT_EQ(routineDone, 1);
    EXPECT_FALSE(effects->IsOut(*mover));
    ExpectNear(mover->WorldPosition(), {300, 0, 0}, 0.5f);
    Seconds(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(audio.Count("Get_Star"), 1);
    EXPECT_EQ(effects->pool->SpawnedCount(star), 0u);
    // Long after both landings, neither callback may have run again.
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(routineDone, 1);
}

TEST_F(EffectManagerTest, NumberRollUpCountsInWholeNumbersToTheEnd) {
    Engine::Text* text = world->CreateNode("Count").Add<Engine::Text>();
    effects->NumberRollUp(0, 250, *text);
    std::vector<long> seen;
    // 130 frames of 10 ms cover 1.3 s, and the text must have reached its end value by then.
    for (int i = 0; i < 130; ++i) {
        clock.Step();
        const std::string shown = text->GetText();
        // The label stays empty until the count first writes to it.
        if (shown.empty()) continue;
        const size_t slash = shown.find('/');
        ASSERT_NE(slash, std::string::npos) << shown;
        EXPECT_EQ(shown.substr(slash), "/1000");
        seen.push_back(std::stol(shown.substr(0, slash)));
    }
    ASSERT_FALSE(seen.empty());
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]) << "counts up only";
    EXPECT_EQ(text->GetText(), "250/1000");
    // Half way through the eased count it is well past half.
    EXPECT_GT(seen[seen.size() / 2], 150);
    EXPECT_LT(seen[seen.size() / 2], 250);
    // The fraction is cut off, not rounded, so the end value is not shown before the count gets
    // there.
    EXPECT_EQ(EffectManager::RollUpText(249.99), "249/1000");
}

// Missing art plays nothing and crashes nothing, and the callers' continuations still run as
// the landings would have run them.
TEST(EffectMissingArt, NothingPlaysAndTheActionsStillRun) {
    // An assets folder with nothing in it makes every template load fail.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "kl-no-effects";
    std::filesystem::create_directories(empty);
    {
        // The inner block destroys the fixture before the folder under it is removed.
        EffectFixture f(empty);
        Node& target = f.Target({100, 100, 0});
        EXPECT_EQ(f.effects->PlayEffect(EffectManager::GameWinEffect, {0, 0, 0}), nullptr);
        int coins = 0, hearts = 0, start = 0;
        f.effects->CoinCollect(5, {0, 0, 0}, target, nullptr, 0.3, [&] { ++coins; });
        f.effects->HeartCollect(5, {0, 0, 0}, target, 0.3, [&] { ++hearts; });
        f.effects->StarCollect(5, {0, 0, 0}, target, nullptr, 0.3, true);
        f.effects->CoinDisperseFly(5, {0, 0, 0}, target, true, 10, 10, 10, 10);
        f.effects->StartEffect({0, 0, 0}, target, nullptr, 0.3, [&] { ++start; }, true);
        f.effects->PreLoadEffects = {EffectManager::CoinEffect};
        f.effects->PreLoad();
        // No time has passed yet, so the actions ran inside the calls, as often as the landings
        // would have run them: five times for five coins, once for the hearts.
        EXPECT_EQ(coins, 5);
        EXPECT_EQ(hearts, 1);
        EXPECT_EQ(start, 1);
        // A failed load is not remembered as an empty entry.
        EXPECT_TRUE(f.effects->templateCache.empty());
        // The actions must not run a second time later on.
        f.Seconds(1);
        EXPECT_EQ(coins, 5);
        EXPECT_EQ(f.audio.Count("Get_Star"), 0);
    }
    std::filesystem::remove_all(empty);
}
