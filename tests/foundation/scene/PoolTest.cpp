/*
 * Exercises a pool that hands out instances of a template and takes them back for reuse. The tests
 * follow an instance through spawn, despawn and respawn, and cover double returns, instances
 * destroyed while idle, bulk return, and timers or tweens left over from an earlier use. A
 * singleton form of the pool is checked at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TestClock.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "foundation/scene/Pool.h"

using namespace Engine;

namespace {

// Counts the pool's notifications; the star template puts one on each instance it builds.
struct Messages : Behaviour, IPoolObject {
    int spawns = 0;
    int despawns = 0;
    void OnPoolSpawn() override { ++spawns; }
    void OnPoolDespawn() override { ++despawns; }
};

// The order of the members matters: clock, poolNode and pool are initialised from the world
// declared before them.
struct PoolTest : ::testing::Test {
    World world;
    TestClock clock{world};
    Node& poolNode = world.CreateNode("Pool");
    Pool* pool = poolNode.Add<Pool>();
    TemplateRef star = std::make_shared<Template>("Eff_Star", [](Node& n) { n.Add<Messages>(); });
};

struct EffectPool : SingletonPool<EffectPool> {};

}  // namespace

TEST_F(PoolTest, SpawningTwiceAfterOneDespawnReusesOnceAndMakesOneNew) {
    Node* a = pool->Spawn(star, {10, 20, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Parent(), &poolNode);
    EXPECT_NEAR(a->WorldPosition().x, 10, 1e-4);
    pool->Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool->DespawnedCount(star), 1u);

    // The one idle instance is handed out again with the new position and rotation; the next Spawn
    // finds none left and builds a new one.
    Node* b = pool->Spawn(star, {30, 40, 0}, 90);
    Node* c = pool->Spawn(star);
    EXPECT_EQ(b, a);
    EXPECT_NE(c, a);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_NEAR(b->WorldPosition().y, 40, 1e-4);
    EXPECT_FLOAT_EQ(b->WorldRotationZ(), 90);
    EXPECT_EQ(pool->SpawnedCount(star), 2u);
    EXPECT_EQ(pool->DespawnedCount(star), 0u);
}

TEST_F(PoolTest, DespawningTwiceLogsAndDestroysTheInstance) {
    Node* a = pool->Spawn(star);
    NodeHandle h(a);
    // The id is read while the node exists, since the second Despawn destroys it and the expected
    // message ends with that number.
    const uint64_t id = a->Id();
    pool->Despawn(a);
    LogCapture log;
    pool->Despawn(a);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Eff_Star 没有找到回收实例对应的列表,将会直接销毁该物体" + std::to_string(id));
    // The handle is already empty here, with no clock step in between.
    EXPECT_FALSE(h);
}

TEST_F(PoolTest, ArgumentErrorsAreRaisedWithTheirTexts) {
    try {
        // The cast picks the Node* overload, because Despawn also accepts a ticket. FAIL is
        // reached if nothing is thrown.
        pool->Despawn(static_cast<Node*>(nullptr));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ins回收实例不能为空");
    }
    try {
        // star has not been spawned in this test, so the pool has no list for it.
        pool->DespawnAll(star);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "没有找到prefab对应的实例池Eff_Star");
    }
}

TEST_F(PoolTest, AnIdleInstanceDestroyedMeanwhileIsSkippedWithALoggedError) {
    Node* a = pool->Spawn(star);
    pool->Despawn(a);
    // The node is destroyed behind the pool's back, which leaves a dead entry in the idle list.
    // The next Spawn logs it, passes over it and still returns a usable node.
    a->Destroy();
    LogCapture log;
    Node* b = pool->Spawn(star);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"生成物体:Eff_Star时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"});
}

TEST_F(PoolTest, DespawnAllAndMessagesAndClean) {
    // Switched on before the first Spawn so that this spawn is counted as well.
    pool->SendPoolMsg = true;
    Node* a = pool->Spawn(star);
    Node* b = pool->Spawn(star);
    EXPECT_EQ(a->Get<Messages>()->spawns, 1);
    pool->DespawnAll(star);
    EXPECT_EQ(a->Get<Messages>()->despawns, 1);
    EXPECT_EQ(b->Get<Messages>()->despawns, 1);
    EXPECT_EQ(pool->DespawnedCount(star), 2u);

    NodeHandle ha(a);
    pool->Clean(true);
    EXPECT_FALSE(ha);
    EXPECT_EQ(pool->DespawnedCount(star), 0u);
}

TEST_F(PoolTest, ReturningCancelsTheInstancesTimersAndTweensSoItIsNeverReturnedTwice) {
    // An effect returns itself after 1 s; the game returns it early and spawns it again.
    Node* a = pool->Spawn(star);
    // A ticket stands for one hand-out, not for the node: after a return and a new Spawn the same
    // node has a different ticket.
    Pool::Ticket first = pool->TicketOf(*a);
    world.Timers().After(1.0, Owner(*a->Get<Messages>()), [this, first] { pool->Despawn(first); });
    bool tweenDone = false;
    Tweens::Scale(*a, 2, 1.0).OnComplete([&] { tweenDone = true; });
    clock.Step(10);
    pool->Despawn(a);
    Node* again = pool->Spawn(star);
    ASSERT_EQ(again, a);
    // Two seconds pass the 1 s end of both the timer and the tween. Had either survived the
    // return, the node would have been taken back or tweenDone set.
    clock.Advance(2.0);
    EXPECT_TRUE(again->ActiveSelf());  // still handed out
    EXPECT_EQ(pool->SpawnedCount(star), 1u);
    EXPECT_FALSE(tweenDone);

    // A ticket of the earlier hand-out is refused even without the timer.
    LogCapture log;
    EXPECT_FALSE(pool->Despawn(first));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(again->ActiveSelf());
    // A ticket taken from the current hand-out is accepted, so the refusal above was about the old
    // ticket and not the node.
    EXPECT_TRUE(pool->Despawn(pool->TicketOf(*again)));
    EXPECT_FALSE(again->ActiveSelf());
}

TEST(SingletonPool, OnlyThePoolItselfClearsTheInstanceWhenDestroyed) {
    World world;
    TestClock clock(world);
    Node& first = world.CreateNode("First");
    EffectPool* one = first.Add<EffectPool>();
    EXPECT_EQ(EffectPool::Ins(), one);
    Node& second = world.CreateNode("Second");
    EffectPool* two = second.Add<EffectPool>();
    // The pool added last takes over as the instance. Destroying the older one must not clear it;
    // destroying the current one does.
    EXPECT_EQ(EffectPool::Ins(), two);
    first.Destroy();
    EXPECT_EQ(EffectPool::Ins(), two);
    second.Destroy();
    EXPECT_EQ(EffectPool::Ins(), nullptr);
}
