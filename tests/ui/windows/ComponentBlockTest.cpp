/*
 * Checks the input block as a set of claims, one per owner, each with its own time limit: input
 * returns when the last claim is hidden or runs out. Calls without an owner share one default
 * claim. The block's state is static, so tests go through Component_Block directly and read the
 * effect from the manager.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "ui/windows/Component_Block.h"

using namespace Engine;

namespace {

struct ComponentBlockTest : ::testing::Test, InterfaceFixture {
    // Used for their addresses alone, as two distinct owners; the values are never read.
    int a = 0;
    int b = 0;
    void SetUp() override {
        Start();
        // Half-second frames keep waits of up to a minute short, and the checks stay half a second
        // clear of each limit.
        clock.SetFrameSeconds(0.5);
    }
    bool InputOn() const { return manager->InputEnabled(); }
};

}  // namespace

TEST_F(ComponentBlockTest, OneOwnerShowingAgainRestartsItsLimit) {
    Component_Block::Show(15);
    EXPECT_FALSE(InputOn());
    ASSERT_NE(Component_Block::Instance(), nullptr);
    EXPECT_TRUE(Component_Block::Instance()->IsOpen());
    EXPECT_EQ(Component_Block::Instance()->Root()->Parent(), &manager->Layer(WindowLayer::Top));
    Seconds(10);
    Component_Block::Show(15);
    // The second call at 10 s moves the limit from 15 s to 25 s. This is 24.5 s, and the next wait
    // reaches 25.5 s.
    Seconds(14.5);
    EXPECT_FALSE(InputOn()) << "15 s after the second call, not the first";
    Seconds(1);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(Component_Block::Instance()->IsOpen());
}

TEST_F(ComponentBlockTest, AHideLiftsAtOnceAndAClearedClaimWaitsForItsHide) {
    Component_Block::Show(15);
    Component_Block::Hide();
    EXPECT_TRUE(InputOn());

    Component_Block::Show(15);
    // Takes away the time limit but keeps the claim, so 20 s later, past the original 15 s, input
    // is still off.
    Component_Block::Clear();
    Seconds(20);
    EXPECT_FALSE(InputOn()) << "no auto-hide after Clear";
    Component_Block::Hide();
    EXPECT_TRUE(InputOn());

    Component_Block::Show(0);
    Seconds(60);
    EXPECT_FALSE(InputOn()) << "0 never hides by itself";
    Component_Block::Hide();
    EXPECT_TRUE(InputOn());
}

TEST_F(ComponentBlockTest, InputStaysOffWhileAnyOwnerHoldsAClaim) {
    Component_Block::Show(15, {}, &a);
    Seconds(5);
    Component_Block::Show(15, {}, &b);
    Component_Block::Hide(&a);
    EXPECT_FALSE(InputOn()) << "the window sliding out does not re-open input in the middle of a deal";
    EXPECT_EQ(Component_Block::ClaimCount(), 1u);
    Component_Block::Hide(&b);
    EXPECT_TRUE(InputOn());

    // Each claim keeps its own limit.
    Component_Block::Show(15, {}, &a);
    Seconds(10);
    Component_Block::Show(15, {}, &b);
    // At 15.5 s the claim of a, due at 15 s, has run out, while that of b, taken at 10 s, lasts
    // until 25 s.
    Seconds(5.5);
    EXPECT_FALSE(Component_Block::HasClaim(&a));
    EXPECT_FALSE(InputOn());
    Seconds(10);
    EXPECT_TRUE(InputOn());
}

TEST_F(ComponentBlockTest, TheTapActionIsTheLastOneGiven) {
    int taps = 0;
    Component_Block::Show(15, [&] { taps += 1; });
    Component_Block::Show(15, [&] { taps += 10; });
    Component_Block::Instance()->BtnTap.GetButton()->Click();
    // 10 and not 11: the second action replaces the first instead of being added to it.
    EXPECT_EQ(taps, 10);
}
