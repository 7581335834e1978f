/*
 * Opens the yes/no message box, presses its buttons through the pointer and checks which answer
 * runs and when. An answer is fixed by the first press but runs after the panel has slid out and
 * the box has closed, so tests look both right after the press and once the slide has had time to
 * end. The box is one reused window, hence the cases of showing it again from an answer or in the
 * middle of a slide-out. Shared state, namely the backdrop claim, the input block and the pause,
 * has to be released with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InterfaceFixture.h"
#include "client/GameUtil.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_CommonTip.h"

using namespace Engine;

namespace {

// The message box over the built template, with counters for both answers.
struct CommonTipWindowTest : ::testing::Test, InterfaceFixture {
    // gtest builds a new fixture for each test, so both start at 0; loops inside a test reset them
    // by hand.
    int yes = 0;
    int no = 0;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        Start();
    }

    // Both handlers count by default, so an answer that should not run shows up in the sums; tests
    // replace the handler they want to look into.
    std::shared_ptr<Msg_Window_CommonTip> Question(const std::string& info = "Are you sure you want to reset statistics?") {
        auto msg = std::make_shared<Msg_Window_CommonTip>();
        msg->Info = info;
        msg->OnYes = [this] { ++yes; };
        msg->OnNo = [this] { ++no; };
        return msg;
    }
    Window_CommonTip* Box() const { return manager->Get<Window_CommonTip>(WindowId(WindowEnum::CommonTip)); }
    Window_CommonTip* Open(std::shared_ptr<Msg_Window_CommonTip> msg) {
        // The cast is unchecked: the id must be registered with this window class. A null from
        // Show stays null, which callers can assert on.
        auto* box = static_cast<Window_CommonTip*>(manager->Show(WindowId(WindowEnum::CommonTip), std::move(msg)));
        // Lets the slide-in finish, so that a press meets a settled panel with input enabled.
        Seconds(0.5);
        return box;
    }
    // Needs the box to have been loaded, since Box() is dereferenced.
    Node* At(const char* path) const { return Box()->Root().Find(path); }
    std::string Shown(const char* path) const { return At(path)->Get<Text>()->GetText(); }
    // Laid out first, as a drawn frame would be: the two buttons share a row.
    void Press(const char* path) {
        LayoutRebuilder::RebuildAll(*world);
        world->Pointer().Tap(*At(path));
        clock.Step();
    }
};

}  // namespace

TEST_F(CommonTipWindowTest, ShowsTheQuestionWithTheGivenOrDefaultCaptionsAndButtons) {
    struct Case {
        const char* txtYes;
        const char* txtNo;
        bool showYes, showNo;
        std::string shownYes, shownNo;
    };
    // The caption of a hidden button is checked too: in the second case BtnNo is off, yet its text
    // still has to be the localized default.
    const Case cases[] = {
        {"", "", true, true, GameUtil::Localize("YES"), GameUtil::Localize("NO")},
        {"CHECK", "", true, false, "CHECK", GameUtil::Localize("NO")},
        {"", "SKIP", false, true, GameUtil::Localize("YES"), "SKIP"},
    };
    for (const Case& c : cases) {
        auto msg = Question("NO WIFI!");
        msg->TxtYes = c.txtYes;
        msg->TxtNo = c.txtNo;
        msg->IsShowYes = c.showYes;
        msg->IsShowNo = c.showNo;
        ASSERT_NE(Open(msg), nullptr);
        EXPECT_EQ(Shown("Content/Info"), "NO WIFI!");
        EXPECT_EQ(Shown("Content/Bottom/BtnYes/Text"), c.shownYes);
        EXPECT_EQ(Shown("Content/Bottom/BtnNo/Text"), c.shownNo);
        EXPECT_EQ(At("Content/Bottom/BtnYes")->ActiveSelf(), c.showYes) << c.txtYes;
        EXPECT_EQ(At("Content/Bottom/BtnNo")->ActiveSelf(), c.showNo) << c.txtNo;
        if (c.showYes != c.showNo) {
            // Hiding one button changes the row, and positions follow only after a rebuild.
            LayoutRebuilder::RebuildAll(*world);
            Node* only = At(c.showYes ? "Content/Bottom/BtnYes" : "Content/Bottom/BtnNo");
            EXPECT_NEAR(only->WorldPosition().x, At("Content")->WorldPosition().x, 0.5f) << "a lone button sits in the middle";
        }
        // The close button ends every case, so that the sum at the end also shows that closing is
        // not taken as a No.
        Press("Content/BtnClose");
        Seconds(0.4);
        // Fatal, because the next case needs a closed box to open from.
        ASSERT_FALSE(Box()->IsOpen());
    }
    EXPECT_EQ(yes + no, 0);
}

TEST_F(CommonTipWindowTest, EachButtonRunsItsOwnAnswerOnceTheBoxHasClosed) {
    struct Case {
        const char* button;
        int yes, no;
    };
    const Case cases[] = {
        {"Content/Bottom/BtnYes", 1, 0},
        {"Content/Bottom/BtnNo", 0, 1},
        {"Content/BtnClose", 0, 0},
    };
    for (const Case& c : cases) {
        yes = no = 0;
        bool openWhenRun = true;
        auto msg = Question();
        // Replaces the counting handler to note as well whether the box was still open when the
        // answer ran.
        msg->OnYes = [&] {
            ++yes;
            openWhenRun = Box()->IsOpen();
        };
        msg->OnNo = [&] {
            ++no;
            openWhenRun = Box()->IsOpen();
        };
        Open(msg);
        Press(c.button);
        // One frame of 0.05 s has passed since the tap: the slide-out is under way, the answer is
        // held.
        EXPECT_TRUE(Box()->IsOpen()) << c.button << ": the panel slides out first";
        EXPECT_EQ(yes + no, 0);
        Seconds(0.4);
        EXPECT_FALSE(Box()->IsOpen()) << c.button;
        EXPECT_EQ(yes, c.yes) << c.button;
        EXPECT_EQ(no, c.no) << c.button;
        // openWhenRun starts as true and is written by a handler alone, so it says nothing for the
        // close button, which runs none.
        if (c.yes + c.no > 0) {
            EXPECT_FALSE(openWhenRun) << c.button;
        }
        EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
        EXPECT_FALSE(Component_Block::IsBlocking());
        EXPECT_FALSE(Paused());
    }
}

TEST_F(CommonTipWindowTest, PressesDuringTheSlideOutChangeNothing) {
    Open(Question());
    Press("Content/Bottom/BtnYes");
    ASSERT_TRUE(Box()->IsClosing());
    EXPECT_FALSE(manager->InputEnabled()) << "input is blocked while the panel slides out";
    // Whatever gets through (a script, a handler called directly) is the same answer or none.
    Box()->BtnYes();
    Box()->BtnClose();
    Seconds(0.1);
    // A different answer this time: the earlier Yes must neither be replaced nor joined by a No.
    Box()->BtnNo();
    Seconds(0.4);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(Box()->IsOpen());
    EXPECT_TRUE(manager->InputEnabled());
    // Waits well past the close to catch an answer that would run twice.
    Seconds(1);
    EXPECT_EQ(yes, 1);
}

TEST_F(CommonTipWindowTest, TheBackdropIsDarkerAndIgnoresTaps) {
    Open(Question());
    EXPECT_EQ(Component_AlphaBG::Owner(), &Box()->Root());
    // The colour is read from the shared backdrop, not from the box, so it shows what this owner
    // asked for.
    EXPECT_FLOAT_EQ(Component_AlphaBG::Instance()->Root()->Find("AlphaBG")->Get<Image>()->GetColor().a, 0.75f);
    EXPECT_TRUE(Paused());
    world->Pointer().Tap(Vec2{80, 1850});  // clear of the panel
    clock.Step();
    // A close takes less than the 0.45 s the other tests allow for it, so a tap that had got
    // through would show by now.
    Seconds(0.5);
    EXPECT_TRUE(Box()->IsOpen());
    EXPECT_FALSE(Box()->IsClosing());
    EXPECT_EQ(yes + no, 0);
}

TEST_F(CommonTipWindowTest, AnAnswerMayAskTheNextQuestion) {
    auto first = Question("Start a new game with the selected settings?");
    first->OnYes = [this] {
        ++yes;
        // Shows the same window from inside its own answer. This works because the box has already
        // closed when the answer runs, so the new opening is not undone by the old close.
        manager->Show(WindowId(WindowEnum::CommonTip), Question("NO WIFI!"));
    };
    Open(first);
    Press("Content/Bottom/BtnYes");
    Seconds(0.4);
    EXPECT_EQ(yes, 1);
    ASSERT_TRUE(Box()->IsOpen());
    // The second box opened from the answer during the last wait, so its slide-in still needs time
    // before positions are read.
    Seconds(0.5);
    EXPECT_EQ(Shown("Content/Info"), "NO WIFI!");
    EXPECT_FLOAT_EQ(Box()->trmContent->AnchoredPosition().y, 0) << "the new question slid in";
    EXPECT_EQ(Component_AlphaBG::Owner(), &Box()->Root());
    // The first question's claim is gone and the second has taken one; 2 would leave the backdrop
    // up after the last answer.
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 1u);
    Press("Content/Bottom/BtnNo");
    Seconds(0.4);
    EXPECT_EQ(yes, 1);
    // Comes from the second question's handler, while yes stays at 1 from the first.
    EXPECT_EQ(no, 1);
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
}

// The new slide-in cuts the old slide-out short; the player's answer must not be lost with it.
TEST_F(CommonTipWindowTest, ShownAgainDuringTheSlideOutTheGivenAnswerStillRunsOnce) {
    Open(Question());
    Press("Content/Bottom/BtnYes");
    Seconds(0.1);
    // A counter of its own, so that the second box's Yes cannot be mistaken for the first one's.
    int secondYes = 0;
    auto second = Question("NO WIFI!");
    second->OnYes = [&] { ++secondYes; };
    manager->Show(WindowId(WindowEnum::CommonTip), second);
    // Checked before any frame is stepped: the pending answer runs inside the Show call itself.
    EXPECT_EQ(yes, 1);
    Seconds(0.6);
    EXPECT_EQ(yes, 1);
    ASSERT_TRUE(Box()->IsOpen());
    EXPECT_FALSE(Box()->IsClosing());
    EXPECT_EQ(Shown("Content/Info"), "NO WIFI!");
    // The block raised for the interrupted slide-out has to be lifted even though that slide never
    // reached its end.
    EXPECT_TRUE(manager->InputEnabled());
    Press("Content/Bottom/BtnYes");
    Seconds(0.4);
    EXPECT_EQ(secondYes, 1);
    EXPECT_EQ(yes, 1);
}
