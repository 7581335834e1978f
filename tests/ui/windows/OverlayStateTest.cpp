/*
 * Raises a backdrop, an input block and a wait tip, takes the interface down, and checks that none
 * of their static state reaches the next interface. Relaunch drops the window manager and starts
 * another over the same world or a fresh one; Run then moves whichever clock belongs to the
 * current world. The last two tests put InputBlocker through the same relaunch, first with the
 * table blocker installed, then with the built-in one.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "app/GameStartup.h"
#include "table/InputBlocker.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/Component_WaitTip.h"
#include "ui/windows/TablePause.h"

using namespace Engine;

namespace {

struct OverlayStateTest : ::testing::Test, InterfaceFixture {
    // Null until Relaunch builds a second world; from then on Run uses it, since the fixture's
    // clock was not made for that world.
    std::unique_ptr<TestClock> laterClock;

    void SetUp() override {
        Start();
        clock.SetFrameSeconds(0.1);
    }
    // The interface goes and a new one comes, as a relaunch does, over the same world or a new one.
    void Relaunch(bool newWorld) {
        manager.reset();
        if (newWorld) {
            Run(0.1);
            // The clock was built over the old world, so it goes before that world is replaced.
            laterClock.reset();
            world = std::make_unique<World>();
            laterClock = std::make_unique<TestClock>(*world, 0.1);
            world->Assets().SetRootFolder(std::filesystem::path(KL_BINARY_DIR) / "assets");
            UiAssets::RegisterHeadless(world->Assets());
        }
        Start();
    }
    void Run(double seconds) { laterClock ? laterClock->Advance(seconds) : clock.Advance(seconds); }
};

// Only the address counts, as the key of the claim.
const int tableOwner = 0;

}  // namespace

TEST_F(OverlayStateTest, ANewInterfaceStartsWithoutTheClaimsOfTheOneBefore) {
    for (const bool newWorld : {false, true}) {
        Node& window = world->CreateNode("Window", &manager->Layer(WindowLayer::Bottom));
        Component_AlphaBG::Show(window, 0.5f, {});
        Component_Block::Show(0, {}, &tableOwner);
        Component_WaitTip::Show("Purchasing", false, true);
        ASSERT_EQ(Component_AlphaBG::ClaimCount(), 1u);
        ASSERT_TRUE(Component_Block::IsBlocking());
        ASSERT_TRUE(TablePause::IsPaused());

        Relaunch(newWorld);
        EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u) << (newWorld ? "new world" : "same world");
        EXPECT_EQ(Component_AlphaBG::Owner(), nullptr);
        EXPECT_FALSE(Component_Block::IsBlocking());
        EXPECT_FALSE(Component_Block::HasClaim(&tableOwner));
        EXPECT_EQ(Component_WaitTip::Instance(), nullptr);
        EXPECT_FALSE(TablePause::IsPaused());
        EXPECT_TRUE(manager->InputEnabled());

        // The new interface's overlays work as the first's did.
        Component_Block::Show(0, {}, &tableOwner);
        EXPECT_FALSE(manager->InputEnabled());
        Component_Block::Hide(&tableOwner);
        EXPECT_TRUE(manager->InputEnabled());
    }
}

TEST_F(OverlayStateTest, TheTablesBlockReadsAsUpOnlyWhileTheInterfacesClaimLives) {
    GameStartup::InstallTableBlocker();
    InputBlocker::Show(2);
    EXPECT_TRUE(InputBlocker::IsShown());
    Run(2.5);
    EXPECT_TRUE(manager->InputEnabled());
    EXPECT_FALSE(InputBlocker::IsShown()) << "the block lifted by its limit";

    // Only 0.1 of the 15 seconds pass during Relaunch, so the limit cannot be what lifts this
    // block.
    InputBlocker::Show(15);
    Relaunch(true);
    EXPECT_FALSE(InputBlocker::IsShown()) << "the block belonged to the interface that went";
    // The installed blocker is static state, which would otherwise carry over into later tests.
    InputBlocker::Install({});
}

TEST_F(OverlayStateTest, TheBuiltInBlockEndsWithTheWorldItWasRaisedIn) {
    InputBlocker::Install({});
    InputBlocker::Show(15);
    EXPECT_TRUE(InputBlocker::IsShown());
    EXPECT_FALSE(world->Pointer().Enabled());
    Relaunch(true);
    EXPECT_FALSE(InputBlocker::IsShown());
    InputBlocker::Show(1);
    Run(1.5);
    EXPECT_FALSE(InputBlocker::IsShown()) << "lifted by its limit";
    EXPECT_TRUE(world->Pointer().Enabled());
}
