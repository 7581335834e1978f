#include <gtest/gtest.h>

#include <set>

#include "TableFixture.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/PileRecordJson.h"
#include "rules/DeckParse.h"
#include "table/InputBlocker.h"
#include "table/view/CardHeader.h"
#include "table/view/CardBlinkAnim.h"
#include "table/view/CardItemsDeck.h"
#include "table/view/CardMoveAnim.h"

namespace {

// The first deal's column tops: 29 (3 of clubs), 48, 26 (king of diamonds), 14 (ace of
// diamonds), 38 (queen of clubs), 22, 40 (ace of spades); the stock draws 34 first.
constexpr int AceOfDiamonds = 14;
constexpr int AceOfSpades = 40;
constexpr int QueenOfClubs = 38;
constexpr int KingOfDiamonds = 26;

// These tests follow one move at a time: no tableau top follows a card onto a foundation.
void NoAutoCollect(GameDataManager& data) { data.IsAutoMoveSet = false; }

std::vector<PileRecord> Snapshot(GameDataManager& data) {
    std::vector<PileRecord> piles;
    for (const auto& p : data.DataInMatch) piles.push_back(*p);
    return piles;
}

std::vector<PileRecord> Shown(TableFixture& f) {
    std::vector<PileRecord> piles;
    for (int id : {-105, -106, -107, -108, -109, -110, -111, -101, -102, -103, -104, -100, -300}) {
        PileRecord r;
        r.id = id;
        for (int card : f.Pile(id)) r.cards.push_back({card, 0, 0, f.View(card)->ShowsOpen()});
        piles.push_back(r);
    }
    return piles;
}

// Three recorded actions on the first deal: an ace up, a king's queen down, a draw.
void PlayThree(TableFixture& f) {
    f.table().OnCardClick(*f.View(AceOfDiamonds));
    ASSERT_TRUE(f.Settle());
    ASSERT_TRUE(f.table().DropCard(QueenOfClubs, KingOfDiamonds));
    ASSERT_TRUE(f.Settle());
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
}

TEST(TableGame, InputWaitsUntilTheTableIsReady) {
    TableFixture f;
    bool finished = false;
    f.table().StartGame([&] { finished = true; }, false);
    ASSERT_TRUE(f.StepUntil([&] { return finished; }));
    // The deal has handed back but the table is not ready for 0.1 s yet.
    ASSERT_FALSE(f.table().LoadSuccess());
    f.StepUntil([&] { return !f.View(AceOfDiamonds)->mover->IsMoving(); });
    f.table().OnCardClick(*f.View(AceOfDiamonds));
    f.table().OnDeckClick();
    f.table().UndoGame();
    f.table().HintGame();
    EXPECT_TRUE(f.data().ClickCard.cards.empty());
    EXPECT_EQ(f.data().Move, 0);
    EXPECT_FALSE(f.table().ClockStarted());
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), std::vector<int>{});
    ASSERT_TRUE(f.Settle());
    f.table().OnCardClick(*f.View(AceOfDiamonds));
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), std::vector<int>{AceOfDiamonds});
    EXPECT_EQ(f.data().Move, 1);
}

TEST(TableGame, OneMoveSavesEveryPileWithItsFaceStates) {
    TableFixture f(1080, 1920, "", NoAutoCollect);
    ASSERT_TRUE(f.Start());
    f.table().OnCardClick(*f.View(AceOfDiamonds));
    ASSERT_TRUE(f.Settle());
    const std::vector<PileRecord> saved = Snapshot(f.data());
    ASSERT_EQ(saved.size(), 13u);
    EXPECT_EQ(saved, Shown(f));
    // The column the ace left shows the card under it turned up.
    EXPECT_EQ(saved[3].id, -108);
    ASSERT_EQ(saved[3].cards.size(), 3u);
    EXPECT_TRUE(saved[3].cards[2].isOpen);
    EXPECT_EQ(saved[7].cards, (std::vector<StepRecord>{{AceOfDiamonds, 0, 0, true}}));
    ASSERT_EQ(f.data().ClickCard.cards.size(), 1u);
    EXPECT_EQ(f.data().ClickCard.cards[0], (StepRecord{AceOfDiamonds, -101, 32, false}));
}

TEST(TableGame, AGameCutOffWithoutAQuitComesBackWithTheCountersItShowed) {
    // One move is written at once; the moves after it within a second wait for the
    // client's next write, a second and a half later.
    for (bool severalMoves : {false, true}) {
        SCOPED_TRACE(severalMoves);
        std::string saved;
        int move = 0, score = 0;
        std::vector<PileRecord> shown;
        {
            TableFixture f(1080, 1920, "", NoAutoCollect);
            ASSERT_TRUE(f.Start());
            if (severalMoves) {
                PlayThree(f);
                f.table().UndoGame();
                ASSERT_TRUE(f.Settle());
                for (int i = 0; i < 100; ++i) f.clock().Step();
            } else {
                f.table().OnCardClick(*f.View(AceOfDiamonds));
                ASSERT_TRUE(f.Settle());
            }
            move = f.data().Move;
            score = f.data().Score;
            shown = Shown(f);
            // No quit: what the actions saved is all there is.
            saved = f.Saved();
        }
        ASSERT_EQ(move, severalMoves ? 4 : 1);
        TableFixture f(1080, 1920, saved, NoAutoCollect);
        ASSERT_TRUE(f.Start());
        EXPECT_EQ(f.data().Move, move);
        EXPECT_EQ(f.data().Score, score);
        EXPECT_EQ(Shown(f), shown);
    }
}

TEST(TableGame, AContinueRebuildsTheSavedBoardAndCountsNoGame) {
    std::string saved;
    std::vector<PileRecord> snapshot;
    {
        TableFixture f;
        ASSERT_TRUE(f.Start());
        PlayThree(f);
        snapshot = Snapshot(f.data());
        f.client().SaveAllInfo();
        saved = f.Saved();
    }
    TableFixture f(1080, 1920, saved);
    const int played = f.data().GetTotalPlayCount();
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.data().GetTotalPlayCount(), played);
    EXPECT_EQ(Shown(f), snapshot);
    EXPECT_TRUE(f.table().ModelMatchesViews());
    // A move off a pile root never turns the root over.
    for (int id : {-101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111})
        EXPECT_FALSE(f.View(id)->IsOppened()) << id;
}

TEST(TableGame, ARestoredMoveOffAnEmptiedColumnLeavesItsRootFaceDown) {
    // The ace of hearts went from the first column, where it lay alone, to a foundation.
    auto match = JArray::New();
    PileRecord home{-101, {{1, 0, 0, true}}};
    PileRecord stock{-100, {}};
    for (int id = 2; id <= 52; ++id) stock.cards.push_back({id, 0, 0, false});
    match->Add(JTokenPtr(PileRecordJson::ToJson(home)));
    match->Add(JTokenPtr(PileRecordJson::ToJson(stock)));
    PileRecord log{0, {{1, -101, -105, false}}};
    auto game = JObject::New();
    game->Set("DataInMatch", match);
    game->Set("ClickCard", JTokenPtr(PileRecordJson::ToJson(log)));
    auto all = JObject::New();
    all->Set("ModGame", game);
    TableFixture f(1080, 1920, all->ToString());
    ASSERT_TRUE(f.Start());
    EXPECT_FALSE(f.View(Piles::Column(0))->IsOppened());
    f.table().UndoGame();
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Column(0)), std::vector<int>{1});
    EXPECT_FALSE(f.View(Piles::Column(0))->IsOppened());
    EXPECT_TRUE(f.View(1)->IsOppened());
}

TEST(TableGame, UndoingARestoredScoredMoveTakesItsPointsBack) {
    for (ScoringMode mode : {ScoringMode::Standard, ScoringMode::Vegas}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto edit = [mode](GameDataManager& d) {
            d.IsAutoMoveSet = false;
            d.Mode = mode;
        };
        std::string saved;
        std::vector<int> scores;
        {
            TableFixture f(1080, 1920, "", edit);
            ASSERT_TRUE(f.Start());
            scores.push_back(f.data().Score);
            f.table().OnCardClick(*f.View(AceOfDiamonds));
            ASSERT_TRUE(f.Settle());
            scores.push_back(f.data().Score);
            ASSERT_TRUE(f.table().DropCard(QueenOfClubs, KingOfDiamonds));
            ASSERT_TRUE(f.Settle());
            scores.push_back(f.data().Score);
            f.client().SaveAllInfo();
            saved = f.Saved();
        }
        ASSERT_GT(scores[1], scores[0]) << "the ace up must have scored";
        // Continue, undo the queen's move and make it again, then quit and continue once
        // more: the points must neither be kept by the undo nor repeated by the remake.
        {
            TableFixture f(1080, 1920, saved, edit);
            ASSERT_TRUE(f.Start());
            ASSERT_EQ(f.data().Score, scores[2]);
            f.table().UndoGame();
            ASSERT_TRUE(f.Settle());
            EXPECT_EQ(f.data().Score, scores[1]);
            ASSERT_TRUE(f.table().DropCard(QueenOfClubs, KingOfDiamonds));
            ASSERT_TRUE(f.Settle());
            EXPECT_EQ(f.data().Score, scores[2]);
            f.client().SaveAllInfo();
            saved = f.Saved();
        }
        TableFixture f(1080, 1920, saved, edit);
        ASSERT_TRUE(f.Start());
        ASSERT_EQ(f.data().Score, scores[2]);
        for (int i = 1; i >= 0; --i) {
            f.table().UndoGame();
            ASSERT_TRUE(f.Settle());
            EXPECT_EQ(f.data().Score, scores[i]) << "after undoing down to " << i;
        }
    }
}

TEST(TableGame, ContinuingWithoutABoardDealsAndCountsAGame) {
    TableFixture f;
    const int played = f.data().GetTotalPlayCount();
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.data().GetTotalPlayCount(), played + 1);
}

TEST(TableGame, UndoAfterARestoreWalksBackToTheDeal) {
    std::string saved;
    std::vector<PileRecord> dealt;
    {
        TableFixture f(1080, 1920, "", NoAutoCollect);
        ASSERT_TRUE(f.Start());
        dealt = Shown(f);
        PlayThree(f);
        f.client().SaveAllInfo();
        saved = f.Saved();
    }
    TableFixture f(1080, 1920, saved, NoAutoCollect);
    ASSERT_TRUE(f.Start());
    ASSERT_EQ(f.data().ClickCard.cards.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        f.table().UndoGame();
        ASSERT_TRUE(f.Settle());
        EXPECT_EQ(f.data().ClickCard.cards.size(), static_cast<size_t>(2 - i));
        EXPECT_TRUE(f.table().ModelMatchesViews()) << "after undo " << i;
    }
    EXPECT_EQ(Shown(f), dealt);
    EXPECT_FALSE(f.table().History().CanUndo());
}

TEST(TableGame, TheClockAndTheDecayWaitForTheFirstTouch) {
    TableFixture f;
    f.data().Score = 7;
    ASSERT_TRUE(f.Start());
    f.clock().Advance(25);
    EXPECT_EQ(f.data().Timer, 0);
    EXPECT_EQ(f.data().Score, 7);
    f.table().OnDeckPress();
    f.clock().Advance(10.5);
    EXPECT_NEAR(f.data().Timer, 10.5, 0.05);
    EXPECT_EQ(f.data().Score, 5);
    f.clock().Advance(20);
    // Never below zero.
    EXPECT_EQ(f.data().Score, 1);
    f.clock().Advance(10);
    EXPECT_EQ(f.data().Score, 0);
}

TEST(TableGame, VegasScoresNeverDecayAndAPauseStopsTheClockButNotTheHint) {
    TableFixture f(1080, 1920, "", [](GameDataManager& d) { d.Mode = ScoringMode::Vegas; });
    f.data().Score = 7;
    ASSERT_TRUE(f.Start());
    f.table().OnDeckPress();
    f.clock().Advance(30);
    EXPECT_EQ(f.data().Score, 7);
    const float timer = f.data().Timer;
    f.table().PauseGame(true);
    f.clock().Advance(5);
    EXPECT_EQ(f.data().Timer, timer);
    EXPECT_GT(f.table().HintTimer().Elapsed(), 0);
}

TEST(TableGame, AnIdleTableShowsAHintEveryTenSeconds) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.table().OnDeckPress();
    f.clock().Advance(9.9);
    for (int id = 1; id <= 52; ++id) ASSERT_FALSE(f.View(id)->blinker->active) << id;
    f.clock().Advance(0.2);
    int blinking = 0;
    for (int id = 1; id <= 52; ++id) blinking += f.View(id)->blinker->active ? 1 : 0;
    EXPECT_GT(blinking, 0);
}

TEST(TableGame, ShowMoveCardWithoutAnimationNeverCallsBack) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    int called = 0;
    f.table().ShowMoveCard(*f.View(AceOfSpades), *f.View(Piles::Foundation(1)), false, [&] { ++called; });
    f.clock().Advance(1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(f.Pile(Piles::Foundation(1)), std::vector<int>{AceOfSpades});
}

TEST(TableGame, ARestartDealsTheSameDealAgain) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    const std::vector<PileRecord> dealt = Shown(f);
    PlayThree(f);
    bool done = false;
    f.table().RestartGame([&] { done = true; });
    ASSERT_TRUE(f.StepUntil([&] { return done && f.table().IsSettled(); }));
    EXPECT_EQ(Shown(f), dealt);
    EXPECT_FALSE(f.table().History().CanUndo());
    EXPECT_TRUE(f.table().ModelMatchesViews());
}

TEST(TableGame, ANewGameDuringTheDealStopsItAndLeavesNoLinksToGoneViews) {
    TableFixture f;
    bool first = false;
    f.table().StartGame([&] { first = true; }, false);
    f.clock().Step(10);
    bool second = false;
    f.table().NewGame([&] { second = true; });
    // The roots let go of the views at once, before they are freed.
    for (int id : {-100, -300, -105, -106, -107, -108, -109, -110, -111}) {
        CardItem* root = f.View(id);
        if (root) {
            EXPECT_FALSE(root->HasChildCard()) << id;
        }
    }
    ASSERT_TRUE(f.StepUntil([&] { return second && f.table().IsSettled(); }));
    EXPECT_FALSE(first);
    EXPECT_EQ(f.table().CardViewCount(), 52);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Pile(Piles::Column(i)).size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(f.Pile(Piles::Stock).size(), 24u);
}

// A board with every card home but the king of spades, which tops the first column.
std::string NearlyWon() {
    auto match = JArray::New();
    auto pile = [&](int id, std::vector<int> cards) {
        PileRecord r;
        r.id = id;
        for (int c : cards) r.cards.push_back({c, 0, 0, true});
        match->Add(JTokenPtr(PileRecordJson::ToJson(r)));
    };
    std::vector<int> hearts, diamonds, clubs, spades;
    for (int r = 1; r <= 13; ++r) {
        hearts.push_back(r);
        diamonds.push_back(13 + r);
        clubs.push_back(26 + r);
        if (r < 13) spades.push_back(39 + r);
    }
    pile(-105, {52});
    pile(-101, hearts);
    pile(-102, diamonds);
    pile(-103, clubs);
    pile(-104, spades);
    auto game = JObject::New();
    game->Set("DataInMatch", match);
    auto all = JObject::New();
    all->Set("ModGame", game);
    return all->ToString();
}

TEST(TableGame, AWinIsSeenOnceThenTheTableClearsAndTheGameModuleTakesOver) {
    TableFixture f(1080, 1920, NearlyWon());
    ASSERT_TRUE(f.Start());
    auto wins = [&] { return f.data().WinCount; };
    f.table().OnCardClick(*f.View(52));
    ASSERT_TRUE(f.StepUntil([&] { return InputBlocker::IsShown(); }));
    EXPECT_FALSE(f.world().Pointer().Enabled());
    f.clock().Advance(0.45);
    EXPECT_EQ(wins(), 0);
    EXPECT_EQ(f.table().CardViewCount(), 52);
    f.clock().Advance(0.1);
    EXPECT_EQ(wins(), 1);
    EXPECT_TRUE(f.table().GameOver());
    EXPECT_EQ(f.table().CardViewCount(), 0);
    EXPECT_TRUE(f.world().Pointer().Enabled());
    f.clock().Advance(2);
    EXPECT_EQ(wins(), 1);
    // The game module has taken the win: the deal is let go.
    EXPECT_TRUE(f.data().CurrentDeal().empty());
}

// Undo, hint, wand, shuffle and auto-complete after the last card went up: neither while the
// win is still to be shown nor after it may one of them move, count or save anything.
TEST(TableGame, NoPropOrUndoActsOnAWonGame) {
    struct Action {
        const char* name;
        std::function<void(GameManager&)> run;
    };
    const std::vector<Action> actions{
        {"undo", [](GameManager& t) { t.UndoGame(); }},
        {"hint", [](GameManager& t) { t.HintGame(); }},
        {"wand", [](GameManager& t) { EXPECT_FALSE(t.MagicGame()); }},
        {"shuffle", [](GameManager& t) { EXPECT_FALSE(t.ShuffleGame()); }},
        {"auto-complete", [](GameManager& t) { t.AutoCompleteGame(); }},
    };
    for (bool shown : {false, true}) {
        for (const Action& action : actions) {
            const std::string name = std::string(action.name) + (shown ? " after the win window" : " before it");
            TableFixture f(1080, 1920, NearlyWon());
            ASSERT_TRUE(f.Start());
            f.table().OnCardClick(*f.View(52));
            if (shown) {
                ASSERT_TRUE(f.StepUntil([&] { return f.table().GameOver(); })) << name;
                // The win's own save lands first.
                f.clock().Advance(2);
            } else {
                ASSERT_TRUE(f.StepUntil([&] { return InputBlocker::IsShown(); })) << name;
            }
            const int moves = f.data().Move;
            const int hints = f.data().UseHintTimes;
            const std::string saved = f.Saved();
            action.run(f.table());
            EXPECT_EQ(f.data().Move, moves) << name;
            f.clock().Advance(3);
            EXPECT_EQ(f.data().WinCount, 1) << name;
            EXPECT_TRUE(f.table().GameOver()) << name;
            EXPECT_EQ(f.table().History().Count(), 0u) << name;
            if (shown) {
                EXPECT_EQ(f.Saved(), saved) << name << ": nothing is saved over the finished game";
            }
            EXPECT_EQ(f.data().UseHintTimes, hints) << name;
            EXPECT_FALSE(f.data().HasBoardSnapshot()) << name;
        }
    }
}

TEST(TableGame, ARestartAfterAWinStartsANewGameAndStillCompletes) {
    TableFixture f(1080, 1920, NearlyWon());
    ASSERT_TRUE(f.Start());
    f.table().OnCardClick(*f.View(52));
    ASSERT_TRUE(f.StepUntil([&] { return f.table().GameOver(); }));
    bool done = false;
    f.table().RestartGame([&] { done = true; });
    ASSERT_TRUE(f.StepUntil([&] { return done && f.table().IsSettled(); }));
    EXPECT_FALSE(f.table().GameOver());
    EXPECT_EQ(f.table().CardViewCount(), 52);
    EXPECT_EQ(f.Pile(Piles::Stock).size(), 24u);
}

// Every tableau card face up after one move: the first deal's columns hold one card each
// but the last, whose second card goes up with the ace's move.
std::string AllButOneOpen() {
    auto match = JArray::New();
    auto pile = [&](int id, std::vector<std::pair<int, bool>> cards) {
        PileRecord r;
        r.id = id;
        for (auto [c, open] : cards) r.cards.push_back({c, 0, 0, open});
        match->Add(JTokenPtr(PileRecordJson::ToJson(r)));
    };
    // Column 1: 9 of hearts (face down) under the ace of spades; the rest in the stock.
    pile(-105, {{9, false}, {40, true}});
    std::vector<std::pair<int, bool>> stock;
    for (int id = 1; id <= 52; ++id)
        if (id != 9 && id != 40) stock.push_back({id, false});
    pile(-100, stock);
    auto game = JObject::New();
    game->Set("DataInMatch", match);
    auto all = JObject::New();
    all->Set("ModGame", game);
    return all->ToString();
}

TEST(TableGame, AutoCompleteIsOfferedOnceHalfASecondAfterTheLastCardTurns) {
    TableFixture f(1080, 1920, AllButOneOpen());
    ASSERT_TRUE(f.Start());
    int offers = 0;
    auto listener = f.table().AutoCompleteOffer.Connect([&] { ++offers; });
    f.table().OnCardClick(*f.View(40));
    ASSERT_TRUE(f.StepUntil([&] { return f.View(9)->IsOppened(); }));
    f.clock().Advance(0.45);
    EXPECT_EQ(offers, 0);
    f.clock().Advance(0.1);
    EXPECT_EQ(offers, 1);
    f.table().UndoGame();
    ASSERT_TRUE(f.Settle());
    f.table().OnCardClick(*f.View(40));
    ASSERT_TRUE(f.Settle());
    f.clock().Advance(1);
    EXPECT_EQ(offers, 1);
}

TEST(TableGame, AMoveWithinOnePileKeepsTheModelInStep) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    // Column 4 holds 23 11 24 39 38 with the queen of clubs on top. Turn the king of clubs
    // (39) up, then part the column as the automatic moves do: the queen drops onto 24 and
    // the king, with nothing on it any more, goes to a foundation.
    GameManager& t = f.table();
    MoveCommandFactory& cmd = *t.Commands();
    t.Execute(cmd.TurnCardCommand(39), true);
    t.Execute(cmd.PlainMove(QueenOfClubs, 24, 39, false), true);
    EXPECT_TRUE(f.View(24)->HasChildCard());
    t.Execute(cmd.PlainMove(39, Piles::Foundation(0), 24, false), true);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Column(4)), (std::vector<int>{23, 11, 24, QueenOfClubs}));
    EXPECT_TRUE(t.ModelMatchesViews());
    // The first undo brings the king back beside the queen, as the automatic moves parted
    // them; the second lays the queen on the king again.
    t.UndoGame();
    t.UndoGame();
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Column(4)), (std::vector<int>{23, 11, 24, 39, QueenOfClubs}));
    EXPECT_TRUE(t.ModelMatchesViews());
    t.UndoGame();
    ASSERT_TRUE(f.Settle());
    EXPECT_TRUE(t.ModelMatchesViews());
    EXPECT_FALSE(f.View(39)->IsOppened());
}

}  // namespace
