/*
 * Opens the statistics window over a game module that the fixture owns and compares the texts it
 * shows with counters the tests fill in themselves. The window reaches that module through a
 * process-wide hook, which is set before the interface starts and put back afterwards. Wins go
 * into slots picked by scoring mode and draw-one flag, the window turns them into one block of
 * totals and two draw blocks, and the tests read the figures by node path. The later tests cover
 * the reset, both through its message box and by a direct call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PropField.h"
#include "engine/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/Item_Statistics.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_CommonTip.h"
#include "ui/windows/Window_Statistics.h"

using namespace Engine;

namespace {

constexpr ScoringMode Standard = ScoringMode::Standard;
constexpr ScoringMode Vegas = ScoringMode::Vegas;
constexpr ScoringMode Cumulative = ScoringMode::CumulativeVegasSet;
const std::string Blocks = "Content/Statistics/Viewport/Content/";

// The statistics window over the built template and a game module of the test's.
struct StatisticsWindowTest : ::testing::Test, InterfaceFixture {
    GameDataManager game;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        game.Stats = std::make_unique<GameStatistics>();
        // The hook hands out the address of this fixture's own game, so it must be set before a
        // window asks for it.
        GameFlowHooks::Current().Game = [this] { return &game; };
        Start();
    }
    // The hooks are shared by the whole process and one of them captures this fixture, so the
    // defaults have to return before the fixture is destroyed.
    void TearDown() override { GameFlowHooks::Current() = GameFlowHooks::Defaults(); }

    // A won game in the slot, as the win accounting records it.
    void Win(ScoringMode mode, bool drawOne, int moves, float seconds, int score) {
        GameStatistics& s = *game.Stats;
        // A win also needs its play: without AddPlay the slot would hold more wins than games and
        // the rates would be wrong.
        s.AddPlay(mode, drawOne);
        s.AddWin(mode, drawOne);
        s.AddWinStreak(mode, drawOne);
        // Moves and time are handed over for each win, and the statistics keep the best. In the
        // reset test 80 s followed by 90 s is still shown as 01:20.
        s.SetBestMove(mode, drawOne, moves);
        s.AddScore(mode, drawOne, score);
        s.SetBestTime(mode, drawOne, seconds);
    }
    // Lets twelve frames pass after Show, so that callers read and tap a window that has finished
    // opening.
    Window_Statistics* Open() {
        auto* w = static_cast<Window_Statistics*>(manager->Show(WindowId(WindowEnum::Statistics)));
        Seconds(0.6);
        return w;
    }
    Window_Statistics* Window() const { return manager->Get<Window_Statistics>(WindowId(WindowEnum::Statistics)); }
    Window_CommonTip* Box() const { return manager->Get<Window_CommonTip>(WindowId(WindowEnum::CommonTip)); }
    // A missing node fails the test with its path and yields an empty text, so the remaining
    // figures are still compared.
    std::string Shown(const std::string& path) const {
        Node* n = Window()->Root().Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? n->Get<Text>()->GetText() : "";
    }
    // Figure("All", "WinRate") reads Content/Statistics/Viewport/Content/All/WinRate/Text.
    std::string Figure(const char* block, const char* row) const { return Shown(Blocks + block + "/" + row + "/Text"); }
    void Press(Node& root, const std::string& path) {
        // The tap is aimed at the node's rectangle, so the layout is brought up to date first; the
        // frame stepped at the end lets the press take effect.
        LayoutRebuilder::RebuildAll(*world);
        Node* n = root.Find(path);
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its own
        // checks.
        ASSERT_NE(n, nullptr) << path;
        world->Pointer().Tap(*n);
        clock.Step();
    }
};

}  // namespace

TEST_F(StatisticsWindowTest, TheTemplateBindsEveryFieldInBothOrientations) {
    for (bool portrait : {true, false}) {
        world->Screen().SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
        Window_Statistics* w = Open();
        ASSERT_NE(w, nullptr);
        for (PropField* f : w->props.Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
        for (PropField* f : w->Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
        // The two draw blocks are items with fields of their own, which are checked here apart
        // from those of the window.
        for (auto* block : {&w->props.draw1.Item(), &w->props.draw3.Item()})
            for (PropField* f : block->Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
    }
}

TEST_F(StatisticsWindowTest, RatesAreWrittenAsPercentagesWithTwoDecimals) {
    struct Case {
        float rate;
        const char* text;
    };
    // 0.00004 is 0.004 percent and rounds down to 0.00%, while two thirds rounds up to 66.67%. NaN
    // is what zero wins over zero plays would give, and it has to read as zero too.
    for (const Case& c : {Case{0, "0.00%"}, Case{0.5f, "50.00%"}, Case{1, "100.00%"}, Case{2.0f / 3, "66.67%"},
                          Case{0.00004f, "0.00%"}, Case{std::numeric_limits<float>::quiet_NaN(), "0.00%"}})
        EXPECT_EQ(Item_Statistics::RateText(c.rate), c.text) << c.rate;
}

TEST_F(StatisticsWindowTest, WithNoGamePlayedEveryFigureIsZero) {
    Open();
    for (const char* row : {"PlayCount", "WinCount", "TotalScore"}) EXPECT_EQ(Figure("All", row), "0") << row;
    EXPECT_EQ(Figure("All", "WinRate"), "0.00%");
    for (const char* block : {"Draw1", "Draw3"}) {
        for (const char* row : {"PlayCount", "WinCount", "WinStreak", "BestMove", "BestScore", "TotalScore"})
            EXPECT_EQ(Figure(block, row), "0") << block << " " << row;
        EXPECT_EQ(Figure(block, "WinRate"), "0.00%") << block;
        EXPECT_EQ(Figure(block, "BestTime"), "00:00") << block;
    }
}

TEST_F(StatisticsWindowTest, TheTotalsCountEverySlotAndEachBlockItsOwnStandardSlot) {
    // Standard draw three: two wins in four games.
    Win(Standard, false, 130, 200.5f, 700);
    // 93.7 s is one minute and 33.7 s; the expected 01:33 shows that the fraction is cut off and
    // not rounded up.
    Win(Standard, false, 120, 93.7f, 900);
    game.Stats->AddPlay(Standard, false);
    game.Stats->AddPlay(Standard, false);
    Open();
    // Only draw three was played: the totals are its figures.
    EXPECT_EQ(Figure("All", "PlayCount"), "4");
    EXPECT_EQ(Figure("All", "WinCount"), "2");
    EXPECT_EQ(Figure("All", "WinRate"), "50.00%");
    EXPECT_EQ(Figure("All", "TotalScore"), "1600");
    EXPECT_EQ(Figure("Draw3", "PlayCount"), "4");
    EXPECT_EQ(Figure("Draw3", "WinCount"), "2");
    EXPECT_EQ(Figure("Draw3", "WinStreak"), "2");
    EXPECT_EQ(Figure("Draw3", "WinRate"), "50.00%");
    EXPECT_EQ(Figure("Draw3", "BestMove"), "120");
    EXPECT_EQ(Figure("Draw3", "BestTime"), "01:33");
    EXPECT_EQ(Figure("Draw3", "BestScore"), "900");
    EXPECT_EQ(Figure("Draw3", "TotalScore"), "1600");
    EXPECT_EQ(Figure("Draw1", "PlayCount"), "0");

    // The Vegas slots count in the totals only; a draw-one win fills its own block.
    Win(Vegas, true, 90, 60, 52);
    Win(Cumulative, false, 95, 61, 48);
    // 3725 s is one hour, two minutes and five seconds, so the time gains an hours part and reads
    // 01:02:05.
    Win(Standard, true, 100, 3725, 1000);
    // The window is already open, so the new counters reach its texts through this call.
    Window()->RefreshUI();
    // Four earlier games and three new ones make 7, with 2 + 3 = 5 wins, and 5 / 7 gives 71.43%.
    // The score total is 1600 + 52 + 48 + 1000 = 2700, so the Vegas scores are part of it.
    EXPECT_EQ(Figure("All", "PlayCount"), "7");
    EXPECT_EQ(Figure("All", "WinCount"), "5");
    EXPECT_EQ(Figure("All", "WinRate"), "71.43%");
    EXPECT_EQ(Figure("All", "TotalScore"), "2700");
    EXPECT_EQ(Figure("Draw1", "PlayCount"), "1");
    EXPECT_EQ(Figure("Draw1", "WinRate"), "100.00%");
    EXPECT_EQ(Figure("Draw1", "BestTime"), "01:02:05");
    EXPECT_EQ(Figure("Draw1", "BestScore"), "1000");
    EXPECT_EQ(Figure("Draw3", "PlayCount"), "4");
}

// The yes of the message box resets and shows it at once; no and the box's close change nothing.
TEST_F(StatisticsWindowTest, TheResetAsksFirstAndOnlyYesResets) {
    struct Case {
        const char* answer;
        const char* plays;
    };
    // The first deal is on the table and stays counted after a reset.
    for (const Case& c : {Case{"Content/Bottom/BtnNo", "3"}, Case{"Content/BtnClose", "3"}, Case{"Content/Bottom/BtnYes", "1"}}) {
        // The three cases share one game, so each starts from empty counters: two wins and one
        // further play make 3 games.
        game.Stats->Reset();
        Win(Standard, true, 100, 80, 500);
        Win(Standard, true, 110, 90, 400);
        game.Stats->AddPlay(Standard, true);
        Window_Statistics* w = Open();
        Press(w->Root(), Blocks + "BtnReset");
        ASSERT_NE(Box(), nullptr);
        // The box needs its opening time before a press on one of its buttons can count.
        Seconds(0.6);
        ASSERT_TRUE(Box()->IsOpen());
        EXPECT_EQ(Box()->props.txtInfo.Get(), "Are you sure you want to reset statistics?");
        Press(Box()->Root(), c.answer);
        Seconds(0.6);
        EXPECT_FALSE(Box()->IsOpen()) << c.answer;
        EXPECT_TRUE(w->IsOpen()) << c.answer;
        EXPECT_EQ(Figure("Draw1", "PlayCount"), c.plays) << c.answer;
        EXPECT_EQ(Figure("All", "PlayCount"), c.plays) << c.answer;
        // A single play left over marks the case that reset. Without a reset the rate stays at two
        // wins in three games, 66.67%.
        const bool reset = std::string(c.plays) == "1";
        EXPECT_EQ(Figure("Draw1", "WinCount"), reset ? "0" : "2") << c.answer;
        EXPECT_EQ(Figure("Draw1", "BestScore"), reset ? "0" : "500") << c.answer;
        EXPECT_EQ(Figure("Draw1", "BestTime"), reset ? "00:00" : "01:20") << c.answer;
        EXPECT_EQ(Figure("All", "WinRate"), reset ? "0.00%" : "66.67%") << c.answer;
        // Closed here so that the next case opens the window afresh and fills it from its own
        // counters.
        w->BtnClose();
        Seconds(0.6);
        ASSERT_FALSE(w->IsOpen());
    }
}

// A reset in the middle of a game: the game on the table was counted as played when it was
// dealt, so winning it after the reset must not give more wins than plays.
TEST_F(StatisticsWindowTest, AResetKeepsTheGameOnTheTableCountedInTheSlotItsWinGoesTo) {
    struct Case {
        const char* name;
        ScoringMode mode;
        bool drawOne;
        bool dealOnTable;
        int plays;
    };
    const Case cases[] = {
        {"StandardDrawOne", Standard, true, true, 1},
        {"VegasDrawThree", Vegas, false, true, 1},
        {"NoDealAfterAWin", Standard, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Stats = std::make_unique<GameStatistics>();
        // Mode and IsOneCardSet name the slot that the game on the table belongs to; the reset
        // must keep the play in that same slot.
        game.Mode = c.mode;
        game.IsOneCardSet = c.drawOne;
        // The first entry tells whether a deal is on the table. With FirstDeal there the reset
        // leaves one play, and with an empty text it leaves none.
        game.CurrentData = {c.dealOnTable ? std::string(GameDataManager::FirstDeal) : "", ""};
        for (int i = 0; i < 3; ++i) Win(c.mode, c.drawOne, 100, 60, 300);
        // Brings the slot to four plays and three wins, so a count of 1 after the reset cannot be
        // an old figure left in place.
        game.Stats->AddPlay(c.mode, c.drawOne);

        Window_Statistics::ResetStatistics(game);
        // Taken after the reset, so it refers to the statistics the game holds from here on, and
        // the win added below is seen through it.
        const GameStatistics& s = *game.Stats;
        EXPECT_EQ(s.GetPlayCount(c.mode, c.drawOne, true), c.plays);
        EXPECT_EQ(s.GetPlayCount(c.mode, c.drawOne, false), c.plays);
        EXPECT_EQ(s.GetWinCount(c.mode, c.drawOne, true), 0);
        EXPECT_EQ(s.GetTotalScore(c.mode, c.drawOne, true), 0);
        EXPECT_EQ(s.GetBestMove(c.mode, c.drawOne), 0);
        if (!c.dealOnTable) continue;
        // The game on the table is won.
        game.Stats->AddWin(c.mode, c.drawOne);
        // One win over the one kept play is a rate of exactly 1. Had the play been dropped, the
        // slot would show one win in zero games.
        EXPECT_LE(s.GetWinCount(c.mode, c.drawOne, false), s.GetPlayCount(c.mode, c.drawOne, false));
        EXPECT_FLOAT_EQ(s.GetWinRate(c.mode, c.drawOne, true), 1.0f);
    }
}
