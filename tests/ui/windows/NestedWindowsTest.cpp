/*
 * Opens the game's real win, award and message windows over one another and checks that the one
 * shared backdrop follows the top window. Each opener builds a message whose callback bumps a
 * counter, shows the window and waits for it to settle. Press then works a button, and the two
 * Expect helpers compare owner, alpha, claims, pause and input with the state that should hold.
 * The claim count rises and falls with the number of open windows, which shows whether a closed
 * one left something behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InterfaceFixture.h"
#include "client/ItemData.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "progress/Msg_Window_GameWin.h"
#include "progress/RewardItem.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_AwardShow.h"
#include "ui/windows/Window_CommonTip.h"
#include "ui/windows/Window_GameWin.h"

using namespace Engine;

namespace {

// The game's own windows opened over one another: each keeps the backdrop while it is the
// top one, and gets it back, with its own alpha, when the window over it closes.
struct NestedWindowsTest : ::testing::Test, InterfaceFixture {
    int winNext = 0;
    int awardDone = 0;
    int answers = 0;

    void SetUp() override {
        clock.SetFrameSeconds(0.02);
        Start();
    }

    // A closed window can still be fetched this way, which is how the tests ask whether it is open
    // after it has gone.
    Window* Get(WindowEnum id) const { return manager->Get(WindowId(id)); }
    void OpenWin() {
        auto msg = std::make_shared<Msg_Window_GameWin>();
        msg->BtnInfo = "NEW GAME";
        msg->OnNext = [this] { ++winNext; };
        manager->Show(WindowId(WindowEnum::GameWin), msg);
        Seconds(0.6);
    }
    void OpenAward() {
        ItemData coin;
        coin.Id = 1001;
        auto msg = std::make_shared<Msg_Window_AwardShow>();
        msg->ItemInfos = {std::make_shared<RewardItem>(coin, 50), std::make_shared<RewardItem>(coin, 2)};
        msg->OnDone = [this] { ++awardDone; };
        // Goes through the window's own static Show, unlike the other two openers, which call the
        // manager directly.
        Window_AwardShow::Show(*manager, msg);
        Seconds(0.6);
    }
    void OpenBox() {
        auto msg = std::make_shared<Msg_Window_CommonTip>();
        msg->Info = "Start a new game with the selected settings?";
        msg->OnYes = [this] { ++answers; };
        manager->Show(WindowId(WindowEnum::CommonTip), msg);
        Seconds(0.6);
    }
    void Press(WindowEnum id, const char* path) {
        // Layout is brought up to date first, because the tap is aimed at the node's current
        // rectangle and would miss a button that has yet to be placed.
        LayoutRebuilder::RebuildAll(*world);
        world->Pointer().Tap(*Get(id)->Root().Find(path));
        clock.Step();
    }
    float BackdropAlpha() const { return Component_AlphaBG::Instance()->Root()->Find("AlphaBG")->Get<Image>()->GetColor().a; }

    // The backdrop lies behind the content of `id`, at `alpha`, with the table paused and input
    // free.
    void ExpectBackdropWith(WindowEnum id, float alpha, size_t claims, const std::string& when) {
        // Names the stage in any failure message, since the same checks run several times within
        // one test.
        SCOPED_TRACE(when);
        Window* w = Get(id);
        // Leaves only this helper on failure, so the test goes on to its next stage.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->IsOpen());
        // The owner check identifies the window, and the child order then confirms that the
        // backdrop node really moved under it.
        EXPECT_EQ(Component_AlphaBG::Owner(), &w->Root());
        EXPECT_EQ(w->Root().Child(0), Component_AlphaBG::Instance()->Root()) << "behind the content";
        EXPECT_FLOAT_EQ(BackdropAlpha(), alpha);
        EXPECT_EQ(Component_AlphaBG::ClaimCount(), claims);
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(Component_Block::IsBlocking());
        EXPECT_TRUE(manager->InputEnabled());
    }
    void ExpectNoBackdrop(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Component_AlphaBG::Owner(), nullptr);
        EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
        // The backdrop object outlives its use: it still exists here but is closed, with no owner
        // and no claims.
        EXPECT_FALSE(Component_AlphaBG::Instance()->IsOpen());
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(Component_Block::IsBlocking());
        EXPECT_TRUE(manager->InputEnabled());
    }
};

}  // namespace

TEST_F(NestedWindowsTest, AMessageBoxOverTheWinWindowGivesTheBackdropBackWhenItCloses) {
    OpenWin();
    ExpectBackdropWith(WindowEnum::GameWin, 0, 1, "the win window alone");
    OpenBox();
    // The win window's claim is kept under the box's, hence 2. When the box goes the count returns
    // to 1 and the alpha drops from 0.75 to 0.
    ExpectBackdropWith(WindowEnum::CommonTip, 0.75f, 2, "the box over it");

    Press(WindowEnum::CommonTip, "Content/BtnClose");
    EXPECT_TRUE(Component_Block::IsBlocking()) << "while the box slides out";
    Seconds(0.4);
    EXPECT_FALSE(Get(WindowEnum::CommonTip)->IsOpen());
    ExpectBackdropWith(WindowEnum::GameWin, 0, 1, "the box has closed");
    world->Pointer().Tap(Vec2{80, 1850});
    clock.Step();
    // The wait is as long as the one that sees the box closed above, so a close started by the tap
    // would show.
    Seconds(0.4);
    EXPECT_TRUE(Get(WindowEnum::GameWin)->IsOpen()) << "its backdrop ignores taps, as its own did";

    Press(WindowEnum::GameWin, "Content/BtnContinue");
    Seconds(0.4);
    EXPECT_EQ(winNext, 1);
    ExpectNoBackdrop("both have closed");
}

TEST_F(NestedWindowsTest, TheWindowBeneathMayCloseFirst) {
    OpenWin();
    OpenBox();
    // Removes the lower claim while the upper one is in use. The count falls from 2 to 1 with
    // owner and alpha unchanged, and closing the box later must not hand the backdrop to the
    // window already gone.
    manager->Close(WindowId(WindowEnum::GameWin));
    Seconds(0.4);
    EXPECT_FALSE(Get(WindowEnum::GameWin)->IsOpen());
    ExpectBackdropWith(WindowEnum::CommonTip, 0.75f, 1, "the box stays over the table");
    Press(WindowEnum::CommonTip, "Content/Bottom/BtnYes");
    Seconds(0.4);
    EXPECT_EQ(answers, 1);
    ExpectNoBackdrop("both have closed");
}

TEST_F(NestedWindowsTest, ThreeDeepEachWindowGetsItsOwnBackdropBack) {
    OpenWin();
    OpenAward();
    ExpectBackdropWith(WindowEnum::AwardShow, 0.75f, 2, "the award over the win window");
    OpenBox();
    // Claims run 2, 3, 2, 1, 0 through this test. The award and the box share the alpha 0.75, so
    // between those two it is the owner that tells them apart.
    ExpectBackdropWith(WindowEnum::CommonTip, 0.75f, 3, "the box over the award");

    Press(WindowEnum::CommonTip, "Content/Bottom/BtnYes");
    Seconds(0.4);
    EXPECT_EQ(answers, 1);
    ExpectBackdropWith(WindowEnum::AwardShow, 0.75f, 2, "the box has closed");

    // The award is dismissed by tapping its content, and its callback has run by the time the
    // cells are out.
    Press(WindowEnum::AwardShow, "Content");
    EXPECT_TRUE(Component_Block::IsBlocking()) << "while the cells pop out";
    Seconds(0.3);
    EXPECT_EQ(awardDone, 1);
    ExpectBackdropWith(WindowEnum::GameWin, 0, 1, "the award has closed");

    Press(WindowEnum::GameWin, "Content/BtnContinue");
    Seconds(0.4);
    ExpectNoBackdrop("all have closed");
}
