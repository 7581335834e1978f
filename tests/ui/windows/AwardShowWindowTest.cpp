/*
 * Drives the award window through its whole life on a stepped clock: cells bounce in while input
 * is blocked, a tap on the panel pops them out, the window closes and the opener's OnDone runs.
 * The window object is kept between awards, so cases in a loop and later awards in a test meet the
 * state that earlier ones left. An award shown while another is up waits in a queue, which is why
 * tests close one fully before they settle the next. Backdrop claims, pause and input are read
 * afterwards to show that a finished award leaves none of them held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "SilentAudio.h"
#include "client/ItemData.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "progress/RewardItem.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_AwardShow.h"

using namespace Engine;

namespace {

// The award window over the built template, with item rows of its own and a silent output
// that notes every clip. Frames are short so that the window's timings can be read closely.
struct AwardShowWindowTest : ::testing::Test, InterfaceFixture {
    SilentAudio audio;
    ItemData coin;

    // A failed ASSERT here makes gtest skip the test body, though TearDown still runs.
    void SetUp() override {
        clock.SetFrameSeconds(0.01);
        ASSERT_TRUE(audio.Start(*world));
        coin.Id = 1001;
        coin.Name = "Coin";
        Start();
    }
    // audio is a member of this struct and would be destroyed before the fixture base, so manager
    // and world are released by hand first. That way audio, which was started on the world,
    // outlasts it.
    void TearDown() override {
        manager.reset();
        world.reset();
        audio.Stop();
    }

    // Amounts 1, 2, 3, ... so that each cell can be told apart.
    std::shared_ptr<Msg_Window_AwardShow> Award(size_t count, std::function<void()> onDone = {}, std::string title = "") {
        auto msg = std::make_shared<Msg_Window_AwardShow>();
        // A count of 0 leaves the list empty, which the window treats as finished at once.
        for (size_t i = 0; i < count; ++i) msg->ItemInfos.push_back(std::make_shared<RewardItem>(coin, static_cast<int>(i + 1)));
        msg->OnDone = std::move(onDone);
        msg->Title = std::move(title);
        return msg;
    }
    // Can be null when the window has not been loaded, so tests that dereference it show an award
    // first.
    Window_AwardShow* Win() const { return manager->Get<Window_AwardShow>(WindowId(WindowEnum::AwardShow)); }
    // Goes through the window's own static Show instead of the manager's, the entry that also runs
    // the continuation when no window is registered.
    void Show(std::shared_ptr<Msg_Window_AwardShow> msg) { Window_AwardShow::Show(*manager, std::move(msg)); }
    // Shown and popped in, ready for the tap.
    void ShowSettled(std::shared_ptr<Msg_Window_AwardShow> msg) {
        Show(std::move(msg));
        // With cells starting 0.1 s apart, the eighth starts at 0.7 s and lifts the block at about
        // 0.75 s, so one second covers the longest list used here.
        Seconds(1);
    }
    // The step after the tap moves time on by one frame of 0.01 s, which the close timings below
    // have to allow for.
    void TapPanel() {
        world->Pointer().Tap(*Win()->Root().Find("Content"));
        clock.Step();
    }
    // Reads the cells in the window's own order, so a comparison with x1, x2, x3 checks order as
    // well as content.
    std::vector<std::string> Amounts() const {
        std::vector<std::string> texts;
        for (Component_AwardItem* cell : Win()->ActiveCells()) texts.push_back(cell->Root()->Find("Amount")->Get<Text>()->GetText());
        return texts;
    }
    int AwardClips() const { return audio.Count("Award_Show"); }
};

}  // namespace

TEST_F(AwardShowWindowTest, FewerCellsShowLarger) {
    struct Case {
        size_t count;
        float scale;
    };
    for (const Case c : {Case{1, 1.5f}, Case{3, 1.3f}, Case{6, 1.0f}, Case{8, 0.8f}}) {
        EXPECT_FLOAT_EQ(Window_AwardShow::ItemsScale(c.count), c.scale) << c.count;
        ShowSettled(Award(c.count));
        ASSERT_TRUE(Win()->IsOpen());
        EXPECT_FLOAT_EQ(Win()->trmItems->LocalScale().x, c.scale) << c.count;
        EXPECT_FLOAT_EQ(Win()->trmItems->LocalScale().y, c.scale) << c.count;
        EXPECT_EQ(Win()->ActiveCells().size(), c.count);
        // The row carries the enlargement and the cells end at 1, so three cells show at 1.3 x
        // 1.0. A cell left at another scale by its bounce would multiply with the row's.
        for (Component_AwardItem* cell : Win()->ActiveCells()) EXPECT_FLOAT_EQ(cell->Root()->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(Win()->trmLight->LocalScale().x, 1.0f);
        TapPanel();
        Seconds(1);
        // Fatal, because the next case's award would be queued behind this one if the window were
        // still open.
        ASSERT_FALSE(Win()->IsOpen());
    }
}

TEST_F(AwardShowWindowTest, CellsAreKeptAndReusedAndMoreAreMadeOnlyForALongerList) {
    ShowSettled(Award(3));
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"x1", "x2", "x3"}));
    TapPanel();
    Seconds(1);
    ShowSettled(Award(2));
    // Items holds the cells ever made, ActiveCells the ones in use: after 3 and then 2 awards
    // there are three cells, two of them active.
    EXPECT_EQ(Win()->Items.size(), 3u);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"x1", "x2"})) << "in the order given, after a close";
    EXPECT_FALSE(Win()->Items[2]->Root()->ActiveSelf()) << "the spare cell is closed";
    TapPanel();
    Seconds(1);
    ShowSettled(Award(5));
    // Three kept cells plus two new ones. The child count rules out leftovers in the row that
    // Items does not know of.
    EXPECT_EQ(Win()->Items.size(), 5u);
    EXPECT_EQ(Win()->trmItems->ChildCount(), 5u);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5"}));
    // The row follows the list: left to right.
    LayoutRebuilder::RebuildAll(*world);
    const auto cells = Win()->ActiveCells();
    for (size_t i = 1; i < cells.size(); ++i)
        EXPECT_LT(cells[i - 1]->Root()->WorldPosition().x, cells[i]->Root()->WorldPosition().x);
}

TEST_F(AwardShowWindowTest, ATapIsIgnoredUntilTheLastCellHasBouncedIn) {
    int done = 0;
    Show(Award(3, [&] { ++done; }));
    EXPECT_TRUE(Win()->IsOpen());
    // No frame has been stepped since Show, so the clip, the backdrop claim and the pause all come
    // from the call itself.
    EXPECT_EQ(AwardClips(), 1);
    EXPECT_EQ(Component_AlphaBG::Owner(), &Win()->Root());
    EXPECT_TRUE(Paused());
    // The third cell starts at 0.2 s and lifts the block as its second step starts, at 0.25 s.
    Seconds(0.1);
    EXPECT_FALSE(manager->InputEnabled());
    TapPanel();
    // About 0.1 + 0.01 + 0.12 = 0.23 s have passed, just short of the 0.25 s at which the block
    // lifts; the next 0.06 s goes past it.
    Seconds(0.12);
    EXPECT_FALSE(manager->InputEnabled());
    EXPECT_FALSE(Win()->IsClosing()) << "the early tap did not get through";
    Seconds(0.06);
    EXPECT_TRUE(manager->InputEnabled());
    EXPECT_FALSE(Component_Block::IsBlocking());
    // Three cells would close in 0.3 s, so a window still open after 0.5 s shows that the early
    // tap was dropped and not merely held back.
    Seconds(0.5);
    EXPECT_TRUE(Win()->IsOpen());
    EXPECT_EQ(done, 0);
}

TEST_F(AwardShowWindowTest, TheTapPopsTheCellsOutAndClosesInTheirTime) {
    struct Case {
        size_t count;
        double closeSeconds;
    };
    // One cell: 0.1 s delay and a 0.1 s fade; otherwise 0.1 s per cell.
    for (const Case c : {Case{1, 0.2}, Case{3, 0.3}, Case{6, 0.6}}) {
        int done = 0;
        bool openWhenDone = true;
        ShowSettled(Award(c.count, [&] {
            ++done;
            // Recorded inside the continuation, because by the time the test looks the window is
            // closed either way.
            openWhenDone = Win()->IsOpen();
        }));
        TapPanel();
        EXPECT_TRUE(Win()->IsClosing());
        EXPECT_FALSE(manager->InputEnabled()) << "blocked while the cells pop out";
        // For one cell this is 0.16 s after the tap's own frame, still under 0.2 s; the further
        // 0.06 s brings it to about 0.23 s.
        Seconds(c.closeSeconds - 0.04);
        EXPECT_TRUE(Win()->IsOpen()) << c.count;
        EXPECT_EQ(done, 0);
        Seconds(0.06);
        EXPECT_FALSE(Win()->IsOpen()) << c.count;
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(openWhenDone);
        // The panel stays faded out after a close, so the next opening has to bring its alpha
        // back.
        EXPECT_LT(CanvasGroup::AlphaAt(*Win()->Root().Find("Content")), 0.05f);
        EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(manager->InputEnabled());
        // Leaves time for a leftover timer or tween to call the continuation a second time.
        Seconds(1);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(AwardShowWindowTest, TheTitleShowsOnlyWhenGiven) {
    ShowSettled(Award(2, {}, "DAILY GIFT"));
    // The node is looked up once and used again after the close, since the same window serves both
    // awards.
    Node* title = Win()->Root().Find("Content/Title");
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_EQ(title->Get<Text>()->GetText(), "DAILY GIFT");
    TapPanel();
    Seconds(1);
    ShowSettled(Award(2));
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*Win()->Root().Find("Content")), 1.0f) << "faded in again";
}

TEST_F(AwardShowWindowTest, AwardsShownWhileOneIsUpWaitAndOpenInTurn) {
    std::vector<std::string> order;
    ShowSettled(Award(2, [&] {
        // Runs while B is still waiting, so C joins the queue behind it.
        order.push_back("A done");
        // A continuation's own award comes after those already waiting.
        Show(Award(1, [&] { order.push_back("C done"); }, "C"));
    }, "A"));
    Show(Award(3, [&] { order.push_back("B done"); }, "B"));
    EXPECT_EQ(Win()->QueuedCount(), 1u);
    EXPECT_EQ(Win()->Msg->Title, "A") << "the first award stays";
    EXPECT_EQ(Win()->ActiveCells().size(), 2u);
    EXPECT_EQ(AwardClips(), 1);

    TapPanel();
    // Two cells take 0.2 s to close, which puts this moment about 0.06 s into B's pop-in, before
    // its block lifts.
    Seconds(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"A done"}));
    ASSERT_TRUE(Win()->IsOpen());
    EXPECT_EQ(Win()->Msg->Title, "B");
    EXPECT_EQ(Win()->ActiveCells().size(), 3u);
    // Still one, but a different one: B has left the queue and A's continuation has added C.
    EXPECT_EQ(Win()->QueuedCount(), 1u);
    EXPECT_EQ(AwardClips(), 2);
    // A's claim was given back as B took its own; a count of 2 would keep the game paused after
    // the last award.
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 1u);
    EXPECT_FALSE(manager->InputEnabled()) << "the next award pops in under its own block";

    Seconds(1);
    TapPanel();
    Seconds(0.35);
    EXPECT_EQ(Win()->Msg->Title, "C");
    Seconds(1);
    TapPanel();
    Seconds(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"A done", "B done", "C done"}));
    EXPECT_FALSE(Win()->IsOpen());
    EXPECT_EQ(Win()->QueuedCount(), 0u);
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);
    EXPECT_TRUE(manager->InputEnabled());
    EXPECT_TRUE(manager->History().empty());
}

TEST_F(AwardShowWindowTest, AnEmptyAwardShowsNothingAndFinishesAtOnce) {
    int done = 0;
    Show(Award(0, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Win() == nullptr || !Win()->IsOpen());
    EXPECT_FALSE(Component_Block::IsBlocking());
    EXPECT_TRUE(manager->InputEnabled());

    // Also through the framework's show, and while another award is up.
    manager->Show(WindowId(WindowEnum::AwardShow), Award(0, [&] { ++done; }));
    EXPECT_EQ(done, 2);
    // The manager's show does load the window, so here it exists but stays closed.
    ASSERT_NE(Win(), nullptr);
    EXPECT_FALSE(Win()->IsOpen());
    EXPECT_TRUE(manager->History().empty());
    ShowSettled(Award(2));
    // An empty award does not wait its turn: it finishes inside the call and leaves the one on
    // screen alone.
    Show(Award(0, [&] { ++done; }));
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Win()->QueuedCount(), 0u);
    EXPECT_EQ(Win()->ActiveCells().size(), 2u);
}

TEST_F(AwardShowWindowTest, EveryOpenersContinuationRunsExactlyOnce) {
    int done = 0;
    ShowSettled(Award(2, [&] { ++done; }));
    TapPanel();
    Win()->BtnClose();  // a second tap while it closes
    Seconds(0.1);
    // About 0.11 s into a 0.2 s close, so this call also lands while the cells are popping out.
    Win()->BtnClose();
    Seconds(1);
    EXPECT_EQ(done, 1);

    // Closed by the framework in the middle: it finishes at once, and what waits comes next.
    int next = 0;
    Show(Award(3, [&] { ++done; }));
    Show(Award(1, [&] { ++next; }));
    Seconds(0.1);
    // Cuts the pop-in at 0.1 s. The continuation and the next award both happen inside this call,
    // so the window reads as open right after being closed.
    manager->Close(WindowId(WindowEnum::AwardShow));
    EXPECT_EQ(done, 2);
    ASSERT_TRUE(Win()->IsOpen()) << "the waiting award opened";
    EXPECT_EQ(Win()->ActiveCells().size(), 1u);
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 1u);
    Seconds(1);
    // The block of the award that was cut short must not outlive it.
    EXPECT_TRUE(manager->InputEnabled());
    TapPanel();
    Seconds(0.3);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Win()->IsOpen());
}

TEST_F(AwardShowWindowTest, WithoutTheWindowTheOpenersContinuationStillRuns) {
    registry.Unregister(WindowId(WindowEnum::AwardShow));
    // Starts the interface again with the window's entry gone from the registry, so Show finds
    // nothing to open.
    Start();
    int done = 0;
    Show(Award(2, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Component_Block::IsBlocking());
}

TEST_F(AwardShowWindowTest, ATapOnTheBackdropDoesNothing) {
    int done = 0;
    ShowSettled(Award(1, [&] { ++done; }));
    world->Pointer().Tap(Vec2{40, 40});  // a corner, clear of the panel
    clock.Step();
    // A single cell closes in 0.2 s, so a tap taken by mistake would have closed the window by
    // now.
    Seconds(1);
    EXPECT_TRUE(Win()->IsOpen());
    EXPECT_FALSE(Win()->IsClosing());
    EXPECT_EQ(done, 0);
}
