/*
 * Checks which object Inst() returns as instances come and go: the newest one takes the place, and
 * only its own end clears it. Plain objects leave through their destructor, while behaviours in a
 * World leave when Destroy() is asked for, before a clock step completes the frame. The current
 * instance is shared by the whole process, so an object outliving its test would upset the null
 * checks of another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "foundation/util/Singleton.h"

namespace {

// Passing the class itself as the template argument gives each type a separate current instance.
class Manager : public Singleton<Manager> {
public:
    explicit Manager(int id) : id(id) {}
    int id;
};

class Other : public Singleton<Other> {};

class SceneManager : public Engine::Behaviour, public Singleton<SceneManager> {};

TEST(Singleton, NewestInstanceWinsAndOnlyTheCurrentOneClearsIt) {
    EXPECT_EQ(Manager::Inst(), nullptr);
    auto first = std::make_unique<Manager>(1);
    EXPECT_EQ(Manager::Inst(), first.get());
    auto second = std::make_unique<Manager>(2);
    EXPECT_EQ(Manager::Inst()->id, 2);
    // The second manager has already taken the place, so a destructor that cleared it
    // unconditionally would fail the next check.
    first.reset();
    ASSERT_NE(Manager::Inst(), nullptr);
    EXPECT_EQ(Manager::Inst()->id, 2);
    second.reset();
    EXPECT_EQ(Manager::Inst(), nullptr);
}

TEST(Singleton, EachTypeHasItsOwnInstance) {
    Manager manager(3);
    EXPECT_EQ(Other::Inst(), nullptr);
    Other other;
    EXPECT_EQ(Other::Inst(), &other);
    EXPECT_EQ(Manager::Inst(), &manager);
}

// A destroyed manager stays in memory until the frame ends; Inst() must not hand it out
// in the meantime, whichever way the destruction was asked for.
TEST(Singleton, ABehaviourLeavesInstAsSoonAsItsDestructionIsAsked) {
    Engine::World world;
    Engine::TestClock clock(world);
    // Both rounds share one world, so the second also shows that a new manager can register after
    // the last one was destroyed.
    for (bool wholeNode : {false, true}) {
        Engine::Node& node = world.CreateNode("Manager");
        auto* manager = node.Add<SceneManager>();
        clock.Step();
        ASSERT_EQ(SceneManager::Inst(), manager);
        if (wholeNode)
            node.Destroy();
        else
            manager->Destroy();
        EXPECT_EQ(SceneManager::Inst(), nullptr) << (wholeNode ? "node destroyed" : "behaviour destroyed");
        clock.Step();
        EXPECT_EQ(SceneManager::Inst(), nullptr);
    }
}

TEST(Singleton, DestroyingAnOlderBehaviourKeepsTheNewestOne) {
    Engine::World world;
    Engine::TestClock clock(world);
    auto* older = world.CreateNode("Older").Add<SceneManager>();
    auto* newer = world.CreateNode("Newer").Add<SceneManager>();
    older->Destroy();
    // Checked at the request and again after the step, since either point could wrongly clear the
    // newer one.
    EXPECT_EQ(SceneManager::Inst(), newer);
    clock.Step();
    EXPECT_EQ(SceneManager::Inst(), newer);
    // Destroying the node must reach the behaviour on it at once, with no step in between.
    newer->GetNode().Destroy();
    EXPECT_EQ(SceneManager::Inst(), nullptr);
}

}  // namespace
