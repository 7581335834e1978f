/*
 * Exercises the overlays that windows share: toasts, the wait tip and the award cell. The tests
 * call the static Show and Hide functions, move the clock and then read the node tree or the
 * recorded pauses. Time matters for the wait tip in particular, because its hide can be delayed
 * and a later Show can come before that hide falls due.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_AwardItem.h"
#include "ui/windows/Component_CommonTip.h"
#include "ui/windows/Component_WaitTip.h"
#include "client/ItemData.h"
#include "progress/ItemStack.h"

using namespace Engine;

namespace {

struct OverlayTest : ::testing::Test, InterfaceFixture {
    void SetUp() override {
        Start();
        clock.SetFrameSeconds(0.1);
    }
};

}  // namespace

TEST_F(OverlayTest, AToastIsVisibleAtHalfASecondAndGoneAfterThree) {
    Component_CommonTip* tip = Component_CommonTip::Show("Ad has been removed");
    ASSERT_NE(tip, nullptr);
    // The handle tests false once its node is destroyed, which the last check needs; tip itself
    // must not be used by then.
    NodeHandle root(tip->Root());
    EXPECT_EQ(root->Parent(), &manager->Layer(WindowLayer::Top));
    EXPECT_EQ(root->Find("Content/Info")->Get<Text>()->GetText(), "Ad has been removed");
    Seconds(0.5);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_GT(CanvasGroup::AlphaAt(*root->Find("Content/Info")), 0.5f);
    Seconds(2.5);
    // 0.5 and 2.5 seconds make the three; one more frame leaves room for the destruction to take
    // effect.
    clock.Step();
    EXPECT_FALSE(root) << "the toast destroys itself when its fade ends";
}

TEST_F(OverlayTest, ToastsOverlapAndLetTapsThrough) {
    Component_CommonTip::Show("one");
    Component_CommonTip::Show("two");
    EXPECT_EQ(manager->Layer(WindowLayer::Top).ChildCount(), 2u);
    EXPECT_EQ(world->Pointer().HitTest({540, 960}), nullptr);
}

TEST_F(OverlayTest, AWaitTipHideAlwaysRunsItsCompletionOnce) {
    int done = 0;
    Component_WaitTip::Hide(0, [&] { ++done; });
    EXPECT_EQ(done, 1) << "even before any tip was shown";
    // With a delay the completion waits for the clock: 1.1 seconds carry it past the 1 second
    // asked for.
    Component_WaitTip::Hide(1, [&] { ++done; });
    Seconds(1.1);
    EXPECT_EQ(done, 2);

    Component_WaitTip::Show("Loading...", false, false);
    Component_WaitTip::Hide(0, [&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(Component_WaitTip::Instance()->IsOpen());
}

TEST_F(OverlayTest, ADelayedHideNeverClosesANewerTip) {
    int done = 0;
    Component_WaitTip::Show("Purchasing", false, false);
    Component_WaitTip::Hide(1, [&] { ++done; });
    Seconds(0.5);
    // The hide falls due at 1.0 second, this Show comes at 0.5 and the next wait ends at 1.1, so
    // the old hide comes due under the new tip.
    Component_WaitTip::Show("Restoring", true, false);
    Seconds(0.6);
    EXPECT_EQ(done, 1);
    Component_WaitTip* tip = Component_WaitTip::Instance();
    EXPECT_TRUE(tip->IsOpen()) << "the newer tip stays";
    EXPECT_EQ(tip->Root()->Find("Info")->Get<Text>()->GetText(), "Restoring");
    EXPECT_TRUE(tip->Root()->Find("AdIcon")->ActiveSelf());
    Component_WaitTip::SetInfo("Still restoring");
    EXPECT_EQ(tip->Root()->Find("Info")->Get<Text>()->GetText(), "Still restoring");
    Component_WaitTip::Hide(0, nullptr);
    EXPECT_FALSE(tip->IsOpen());
}

TEST_F(OverlayTest, AWaitTipPausesTheTableOnlyWhenAsked) {
    Component_WaitTip::Show("Loading", false, true);
    EXPECT_TRUE(Paused());
    Component_WaitTip::Hide(0, nullptr);
    EXPECT_FALSE(Paused());

    Component_WaitTip::Show("Loading", false, false);
    // One pause and one resume from the first tip make two entries; a further one would mean this
    // tip touched the table.
    EXPECT_TRUE(pauses.size() == 2u) << "a tip that does not pause leaves the table alone";
    Component_WaitTip::Hide(0, nullptr);
    EXPECT_EQ(pauses.size(), 2u);
}

TEST_F(OverlayTest, AWaitTipClosingOverAModalWindowKeepsTheTablePaused) {
    Node& window = world->CreateNode("Window", &manager->Layer(WindowLayer::Bottom));
    // Even at zero alpha the backdrop holds a pause of its own, so the table resumes only when
    // both holds are gone.
    Component_AlphaBG::Show(window, 0, {});
    Component_WaitTip::Show("Purchasing", false, true);
    Component_WaitTip::Hide(0, nullptr);
    EXPECT_TRUE(Paused()) << "the backdrop still covers the table";
    Component_AlphaBG::Hide(window);
    EXPECT_FALSE(Paused());
}

TEST_F(OverlayTest, AnAwardCellShowsTheRemoveAdsNameInOneWordAndOtherAmountsAsXn) {
    ItemData noAd;
    noAd.Id = 5001;
    noAd.Name = "Remove  Ads";
    ItemData coin;
    coin.Id = 1001;
    coin.Name = "Coin";
    // Both spaces in the name are dropped, not just one, and the amount of 1 is not shown.
    EXPECT_EQ(Component_AwardItem::AmountText(ItemStack(noAd, 1)), "RemoveAds");
    EXPECT_EQ(Component_AwardItem::AmountText(ItemStack(coin, 3)), "x3");

    Component_AwardItem cell;
    ASSERT_TRUE(cell.IsLoaded());
    cell.Open(nullptr);
    EXPECT_FALSE(cell.Root()->ActiveSelf()) << "a cell without an item hides";
}
