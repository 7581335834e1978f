#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "engine/core/Node.h"
#include "json/JArray.h"
#include "progress/GameDataManager.h"
#include "progress/PileRecordJson.h"
#include "rules/DeckParse.h"
#include "table/GameManager.h"
#include "table/view/CardHeader.h"
#include "table/view/CardItem.h"

using namespace Scripts;

namespace {

// For runs that follow one move at a time: no tableau top follows a card onto a foundation.
void NoAutoCollect(E2eRun& run) { Scripts::PastTheGuideWith(run, "IsAutoMoveSet", false); }

TEST(ScriptedPlay, TheFirstDealIsDealtAndOneMoveIsSavedPileByPile) {
    E2eRun run;
    NoAutoCollect(run);
    ASSERT_EQ(run.Run({Settle, Tap(14), Settle, Quit}), 0);
    EXPECT_TRUE(run.Logged("[Script] line 2 tap: ok"));
    const JObjectPtr game = run.Saved("ModGame");
    // The ace of diamonds went up from the fourth column, turning the six of clubs over.
    EXPECT_EQ(Piles(game), AfterTheFirstAce());
    const PileRecord log = PileRecordJson::ReadPile(game->At("ClickCard"));
    EXPECT_EQ(log.cards, (std::vector<StepRecord>{{14, -101, 32, false}}));
    EXPECT_EQ(game->OptInt("Move", 0), 1);
}

TEST(ScriptedPlay, AQuitAndRelaunchGoesOnWhereItStoppedAndUndoesBackToTheDeal) {
    // Taps, drags, every draw, a recycle and two draws after it: 32 steps.
    std::vector<std::string> script{Settle, Tap(14), Tap(40), Drag(38, 26), Stock, Drag(34, 22), Stock, Tap(27)};
    for (int i = 0; i < 22; ++i) script.push_back(Stock);
    script.insert(script.end(), {Stock, Stock, Stock, Settle, Relaunch});
    const size_t steps = 32;
    for (size_t i = 0; i < steps; ++i) script.push_back(Undo);
    script.insert(script.end(), {Settle, Quit});

    E2eRun run;
    NoAutoCollect(run);
    std::vector<PileRecord> beforeQuit;
    bool relaunched = false, undone = false;
    run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
        if (r.kind == "quit") return;
        ASSERT_TRUE(table);
        if (r.kind == "settle" && !relaunched) {
            beforeQuit = Shown(*table);
            EXPECT_EQ(table->Data()->ClickCard.cards.size(), r.line == 1 ? 0 : steps);
        }
        if (r.kind == "relaunch") {
            relaunched = true;
            ASSERT_TRUE(r.ok);
            EXPECT_EQ(Shown(*table), beforeQuit);
            std::vector<PileRecord> loaded;
            for (const auto& p : table->Data()->DataInMatch) loaded.push_back(*p);
            EXPECT_EQ(loaded, beforeQuit);
            EXPECT_EQ(table->History().Count(), steps);
        }
        if (r.kind == "settle" && relaunched) {
            undone = true;
            EXPECT_EQ(Shown(*table), Dealt());
            EXPECT_TRUE(table->Data()->ClickCard.cards.empty());
            EXPECT_FALSE(table->History().CanUndo());
            EXPECT_TRUE(table->ModelMatchesViews());
        }
    };
    ASSERT_EQ(run.Run(script), 0);
    EXPECT_TRUE(relaunched);
    EXPECT_TRUE(undone);
    for (int line : {2, 3, 4, 5, 6, 7, 8})
        EXPECT_TRUE(run.Logged("[Script] line " + std::to_string(line) + " ")) << line;
    EXPECT_FALSE(run.Logged(": failed")) << "every step was a real move";
    EXPECT_FALSE(run.Saved("ModGame")->Contains("ClickCard"));
}

TEST(ScriptedPlay, ARestartDealsAgainAndANewGameDealsAnother) {
    E2eRun run;
    run.PastTheGuide();
    std::vector<std::vector<PileRecord>> seen;
    run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
        if (table && (r.kind == "restart" || r.kind == "newgame")) {
            EXPECT_TRUE(r.ok) << r.kind;
            seen.push_back(Shown(*table));
            EXPECT_TRUE(table->Data()->ClickCard.cards.empty());
        }
    };
    ASSERT_EQ(run.Run({Settle, Tap(14), R"({"action":"restart"})", Tap(14), R"({"action":"newgame"})", Quit}), 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Dealt());
    ASSERT_EQ(seen[1].size(), 13u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(seen[1][i].cards.size(), i + 1);
    EXPECT_EQ(seen[1][11].cards.size(), 24u);
}

TEST(ScriptedPlay, AGivenDealIsDealtAndOneThatIsNoDealIsLeftAside) {
    std::vector<Card> cards = *DeckParse::Parse(GameDataManager::FirstDeal);
    std::reverse(cards.begin(), cards.end());
    const std::string deal = DeckParse::ToDealString(cards);
    E2eRun run;
    std::vector<PileRecord> shown;
    run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
        if (table && r.kind == "settle") shown = Shown(*table);
    };
    ASSERT_EQ(run.Run({Settle, Quit}, deal), 0);
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[0].cards, (std::vector<StepRecord>{{cards[0].Id, 0, 0, true}}));
    EXPECT_EQ(shown[11].cards.back().id, cards[28].Id);
    EXPECT_EQ(run.Saved("ModGame")->OptString("Data", ""), deal + "|");

    E2eRun bad;
    bad.observe = run.observe;
    ASSERT_EQ(bad.Run({Settle, Quit}, std::string("1:1:0:1")), 0);
    EXPECT_TRUE(bad.Logged("The given deal is no deal"));
    EXPECT_EQ(shown, Dealt());
}

}  // namespace

namespace {

TEST(ScriptedPlay, ATapOntoAFoundationBringsTheOtherAceAlongAndARefusedDragStaysPut) {
    E2eRun run;
    run.PastTheGuide();
    // The refused drag fails the run, and the rest of the script still plays.
    ASSERT_EQ(run.Run({Settle, Drag(40, 29), Tap(14), Settle, Drag(38, 26), Settle, Quit}), 1);
    EXPECT_TRUE(run.Logged("[Script] line 2 drag: failed"));
    EXPECT_TRUE(run.Logged("[Script] line 5 drag: ok"));
    const JObjectPtr game = run.Saved("ModGame");
    const PileRecord log = PileRecordJson::ReadPile(game->At("ClickCard"));
    // The ace of spades followed the ace of diamonds up on its own.
    ASSERT_EQ(log.cards.size(), 3u);
    EXPECT_EQ(log.cards[0].id, 14);
    EXPECT_EQ(log.cards[1].id, 40);
    EXPECT_EQ(log.cards[2].id, 38);
    EXPECT_EQ(game->OptInt("Move", 0), 3);
}

}  // namespace
