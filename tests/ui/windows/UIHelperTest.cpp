/*
 * Starts the motions of `UIHelper` on one bare node in the bottom window layer and reads its
 * position, scale or rotation at chosen moments. A counter raised by the `Done` callback shows
 * whether a motion's action has run. Elapsed time adds up over the successive `Seconds` calls, so
 * a later check in a test depends on the waits before it. The last test covers text marking
 * instead of motion.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "client/UITextToLocal.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/UIHelper.h"

using namespace Engine;

namespace {

struct UIHelperTest : ::testing::Test, InterfaceFixture {
    Node* panel = nullptr;
    int done = 0;

    void SetUp() override {
        Start();
        clock.SetFrameSeconds(0.05);
        panel = &world->CreateNode("Content", &manager->Layer(WindowLayer::Bottom));
    }
    // The callback counts instead of setting a flag, so an action that ran twice would show as 2.
    std::function<void()> Done() {
        return [this] { ++done; };
    }
    float Scale() const { return panel->LocalScale().x; }
};

}  // namespace

TEST_F(UIHelperTest, SlideInEndsWhereThePanelRestedOrAtZeroWhenItWasLeftOffScreen) {
    // -1920 lies below -1000 and counts as left off screen, so that slide ends at 0. -1000 itself
    // is still a resting place and is kept, as 40 is.
    for (float rest : {40.0f, -1920.0f, -1000.0f}) {
        done = 0;
        panel->SetAnchoredY(rest);
        UIHelper::SlideIn(*panel, Done());
        EXPECT_EQ(panel->AnchoredPosition().y, UIHelper::OffScreenY);
        Seconds(0.25);
        EXPECT_LT(panel->AnchoredPosition().y, rest < -1000 ? 0 : rest);
        EXPECT_EQ(done, 0);
        Seconds(0.25);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, rest < -1000 ? 0.0f : rest) << rest;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(UIHelperTest, SlideOutReachesTheBottomIn0_3sWithInputBlockedMeanwhile) {
    UIHelper::SlideOut(*panel, Done());
    EXPECT_FALSE(manager->InputEnabled());
    Seconds(0.25);
    EXPECT_FALSE(manager->InputEnabled()) << "the block stays up while the panel moves";
    EXPECT_EQ(done, 0);
    // 0.25 s and this 0.05 s make up the full 0.3 s, by which the callback has run and the input
    // block is gone.
    Seconds(0.05);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, UIHelper::OffScreenY);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(manager->InputEnabled());
    EXPECT_FALSE(Component_Block::IsBlocking());
}

TEST_F(UIHelperTest, ASlideInThatCutsASlideOutShortLetsGoOfItsBlock) {
    UIHelper::SlideOut(*panel, Done());
    Seconds(0.1);
    UIHelper::SlideIn(*panel);
    EXPECT_TRUE(manager->InputEnabled());
    Seconds(0.5);
    EXPECT_EQ(done, 0) << "the cut slide-out never finishes";
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 0);
}

TEST_F(UIHelperTest, PopInOvershootsBy20PercentAndSettles) {
    UIHelper::PopIn(*panel, Done(), 2.0f, 0.4f, 0.1f);
    EXPECT_EQ(Scale(), 0);
    Seconds(0.1);
    EXPECT_NEAR(Scale(), 0, 1e-4) << "nothing moves during the delay";
    // The delay of 0.1 s plus half of the 0.4 s motion reaches the peak: 2.0 * 1.2 = 2.4.
    Seconds(0.2);
    EXPECT_NEAR(Scale(), 2.4f, 1e-4);
    Seconds(0.05);
    EXPECT_EQ(done, 1) << "the action runs as the second half starts";
    Seconds(0.15);
    EXPECT_NEAR(Scale(), 2.0f, 1e-4);
    EXPECT_EQ(done, 1);
}

TEST_F(UIHelperTest, BounceInStepsThroughItsFourScales) {
    // Thirds of 0.6 s and sixths of it.
    UIHelper::BounceIn(*panel, Done(), 1.0f, 0.6f, 0.0f);
    Seconds(0.2);
    EXPECT_NEAR(Scale(), 1.15f, 1e-4);
    Seconds(0.05);
    EXPECT_EQ(done, 1);
    // 0.2 + 0.05 + 0.15 = 0.4 s ends the second third. The two sixths left rise to 1.01 at 0.5 s
    // and return to 1.0 at 0.6 s.
    Seconds(0.15);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
    Seconds(0.1);
    EXPECT_NEAR(Scale(), 1.01f, 1e-4);
    Seconds(0.2);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(UIHelperTest, PopOutGrowsThenVanishesThenActs) {
    // A scale other than the 1.0 passed in proves that the motion starts from its argument, not
    // from the scale the panel had.
    panel->SetLocalScale(0.3f);
    UIHelper::PopOut(*panel, Done(), 1.0f, 0.4f, 0.0f);
    EXPECT_EQ(Scale(), 1.0f);
    Seconds(0.2);
    EXPECT_NEAR(Scale(), 1.15f, 1e-4);
    EXPECT_EQ(done, 0);
    Seconds(0.25);
    EXPECT_NEAR(Scale(), 0.0f, 1e-4);
    EXPECT_EQ(done, 1);
}

TEST_F(UIHelperTest, SpinTurnsOnceEveryDurationForEver) {
    panel->SetLocalRotationZ(30);
    UIHelper::Spin(*panel, 1.0f, 0.5f);
    EXPECT_EQ(panel->LocalRotationZ(), 0);
    Seconds(0.5);
    EXPECT_NEAR(panel->LocalRotationZ(), 0, 1e-3);
    // 2.5 s at one second a turn is 2.5 turns of -360 degrees, so -900; the angle is not wrapped
    // at a full turn.
    Seconds(2.5);
    EXPECT_NEAR(panel->LocalRotationZ(), -900, 1e-2) << "each turn carries on from the last";
}

TEST_F(UIHelperTest, MotionsRunOnUnscaledTime) {
    world->Clock().SetTimeScale(0);
    panel->SetAnchoredY(0);
    UIHelper::SlideIn(*panel, Done());
    Seconds(0.5);
    EXPECT_EQ(done, 1);
}

TEST_F(UIHelperTest, TranslateTextsMarksEachNamedTextOnceAndPassesOverMissingPaths) {
    Node& title = world->CreateNode("Title", panel);
    Node& label = world->CreateNode("Label", &world->CreateNode("Button", panel));
    Node& other = world->CreateNode("Other", panel);
    // The second round repeats the same paths to show that an already marked text gets no second
    // component.
    for (int round = 0; round < 2; ++round)
        UIHelper::TranslateTexts(*panel, {"Title", "Button/Label", "Missing/Label"});
    EXPECT_EQ(title.GetAll<UITextToLocal>().size(), 1u);
    EXPECT_EQ(label.GetAll<UITextToLocal>().size(), 1u);
    EXPECT_EQ(other.Get<UITextToLocal>(), nullptr);
}
