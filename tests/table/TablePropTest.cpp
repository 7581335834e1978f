#include <gtest/gtest.h>

#include <set>

#include "Boards.h"
#include "TableFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "table/InputBlocker.h"
#include "table/view/CardItemsDeck.h"

namespace {

using Boards::Pile;

std::vector<std::pair<int, bool>> Cards(int from, int to, bool open) {
    std::vector<std::pair<int, bool>> cards;
    for (int id = from; id <= to; ++id) cards.push_back({id, open});
    return cards;
}

std::vector<PileRecord> Saved(GameDataManager& data) {
    std::vector<PileRecord> piles;
    for (const auto& p : data.DataInMatch) piles.push_back(*p);
    return piles;
}

const PileRecord* SavedPile(const std::vector<PileRecord>& piles, int id) {
    for (const PileRecord& p : piles)
        if (p.id == id) return &p;
    return nullptr;
}

TEST(TableProps, AutoCompleteWithAFaceDownTableauCardMovesNothing) {
    // An undo turned the nine down again after the offer.
    std::vector<std::pair<int, bool>> stock;
    for (int id = 1; id <= 52; ++id)
        if (id != 9 && id != 40) stock.push_back({id, false});
    TableFixture f(1080, 1920, Boards::Save({Pile(-105, {{9, false}, {40, true}}), Pile(-100, stock)}));
    ASSERT_TRUE(f.Start());
    f.table().AutoCompleteGame();
    EXPECT_FALSE(InputBlocker::IsShown());
    EXPECT_TRUE(f.Settle());
    f.clock().Advance(2);
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), std::vector<int>{});
    EXPECT_EQ(f.Pile(Piles::Column(0)), (std::vector<int>{9, 40}));
    EXPECT_FALSE(f.table().AutoCompleting());
}

TEST(TableProps, AnAutoCompleteThatStopsShortSavesTheBoardAndLeavesNothingToUndo) {
    // The two of hearts can go up; the four lies on the three and the king of spades tops the
    // rest, so the run stops there.
    TableFixture f(1080, 1920,
                   Boards::Save({Pile(-101, {{1, true}}), Pile(-105, {{2, true}}), Pile(-106, {{3, true}, {4, true}}),
                                 Pile(-107, Cards(5, 52, true))}));
    ASSERT_TRUE(f.Start());
    int offers = 0;
    auto listener = f.table().AutoCompleteOffer.Connect([&] { ++offers; });
    f.table().OnDeckPress();
    f.clock().Advance(1);
    ASSERT_EQ(offers, 1);
    f.table().AutoCompleteGame();
    EXPECT_TRUE(InputBlocker::IsShown());
    ASSERT_TRUE(f.StepUntil([&] { return !f.table().AutoCompleting() && f.table().IsSettled(); }));
    EXPECT_FALSE(InputBlocker::IsShown());
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), (std::vector<int>{1, 2}));
    EXPECT_FALSE(f.table().History().CanUndo());
    EXPECT_TRUE(f.data().ClickCard.cards.empty());
    const std::vector<PileRecord> saved = Saved(f.data());
    const PileRecord* foundation = SavedPile(saved, Piles::Foundation(0));
    ASSERT_TRUE(foundation);
    EXPECT_EQ(foundation->cards.size(), 2u);
    EXPECT_TRUE(f.table().HintAllowed());
    // Offered again, for when the player has freed the three.
    f.clock().Advance(1);
    EXPECT_EQ(offers, 2);
}

TEST(TableProps, TheWandSkipsAFoundationWhoseNextCardThePlayerCanReach) {
    // The ace of hearts lies face up on the tableau: every empty foundation waits for it, even
    // with the ace of diamonds face down.
    std::vector<std::pair<int, bool>> stock;
    for (int id = 2; id <= 52; ++id)
        if (id != 14) stock.push_back({id, false});
    TableFixture f(1080, 1920, Boards::Save({Pile(-105, {{14, false}, {1, true}}), Pile(-100, stock)}));
    ASSERT_TRUE(f.Start());
    EXPECT_FALSE(f.table().MagicGame());
    EXPECT_FALSE(InputBlocker::IsShown());
    f.clock().Advance(3);
    EXPECT_EQ(f.Pile(Piles::Column(0)), (std::vector<int>{14, 1}));
}

// Hearts up to the five, every other suit complete; the six in the middle of the stock under
// the eight and the nine, the seven face up on a column when asked.
std::string WandBoard(bool sevenOnTableau) {
    std::vector<PileRecord> piles{Pile(-101, Cards(1, 5, true)), Pile(-102, Cards(14, 26, true)),
                                  Pile(-103, Cards(27, 39, true)), Pile(-104, Cards(40, 52, true)),
                                  Pile(-105, {{13, true}, {12, true}, {11, true}, {10, true}})};
    if (sevenOnTableau) {
        piles.push_back(Pile(-106, {{7, true}}));
        piles.push_back(Pile(-100, {{6, false}, {8, false}, {9, false}}));
    } else {
        piles.push_back(Pile(-100, {{7, false}, {6, false}, {8, false}, {9, false}}));
    }
    return Boards::Save(piles);
}

TEST(TableProps, TheWandFetchesAMidStockCardAndLeavesNothingToUndo) {
    TableFixture f(1080, 1920, WandBoard(false));
    ASSERT_TRUE(f.Start());
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    const int moves = f.data().Move;
    ASSERT_TRUE(f.table().MagicGame());
    EXPECT_TRUE(InputBlocker::IsShown());
    ASSERT_TRUE(f.StepUntil([&] { return !InputBlocker::IsShown() && f.table().IsSettled(); }));
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The cards above it stay in the stock and waste, in their order.
    std::vector<int> rest = f.Pile(Piles::Stock);
    for (int id : f.Pile(Piles::Waste)) rest.push_back(id);
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<int>{7, 8, 9}));
    EXPECT_FALSE(f.table().History().CanUndo());
    EXPECT_TRUE(f.data().ClickCard.cards.empty());
    EXPECT_EQ(f.data().Move, moves);
    EXPECT_TRUE(f.table().ModelMatchesViews());
    const std::vector<PileRecord> piles = Saved(f.data());
    const PileRecord* saved = SavedPile(piles, Piles::Foundation(0));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cards.size(), 6u);
    // Undo after the wand has nothing to take back.
    f.table().UndoGame();
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Pile(Piles::Foundation(0)).size(), 6u);
}

TEST(TableProps, TheBlockStaysUpThroughTheAutoCollectThatFollowsTheWand) {
    TableFixture f(1080, 1920, WandBoard(true));
    ASSERT_TRUE(f.Start());
    ASSERT_TRUE(f.table().MagicGame());
    bool collected = false;
    bool openDuringCollect = false;
    ASSERT_TRUE(f.StepUntil([&] {
        if (f.table().AutoCollecting()) {
            collected = true;
            if (!InputBlocker::IsShown()) openDuringCollect = true;
        }
        return collected && !f.table().AutoCollecting() && f.table().IsSettled();
    }));
    EXPECT_FALSE(openDuringCollect);
    EXPECT_FALSE(InputBlocker::IsShown());
    EXPECT_EQ(f.Pile(Piles::Foundation(0)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(f.table().ModelMatchesViews());
}

}  // namespace

namespace {

TEST(TableProps, TheShuffleKeepsEveryCardOnceAndEveryFaceStateInPlace) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    f.table().OnDeckClick();
    ASSERT_TRUE(f.Settle());
    const auto before = f.Faces();
    Engine::LogCapture log;
    ASSERT_TRUE(f.table().ShuffleGame());
    EXPECT_TRUE(InputBlocker::IsShown());
    f.clock().Step();
    // Every card gathers in one heap on the shuffle place, where only the wiggle moves some.
    const Engine::Vec3 heap = f.table().GetScene().ShufflePos.Get()->WorldPosition();
    for (int i = 0; i < 40; ++i) f.clock().Step();
    for (int id = 1; id <= 52; ++id)
        EXPECT_LE(Engine::Vec3::Distance(f.View(id)->GetNode().WorldPosition(), heap), 50.5f) << id;
    EXPECT_EQ(log.Count("cannot lie on"), 0u);
    // The salute is held back, but the saved choice is never touched.
    EXPECT_TRUE(f.table().EffectSuppressed());
    EXPECT_TRUE(f.data().IsEffectSet);
    f.client().SaveAllInfo();
    EXPECT_NE(f.Saved().find("\"IsEffectSet\":true"), std::string::npos);
    ASSERT_TRUE(f.StepUntil([&] { return f.table().IsSettled(); }, 2400));
    EXPECT_FALSE(InputBlocker::IsShown());
    EXPECT_FALSE(f.table().EffectSuppressed());
    EXPECT_FALSE(f.table().BulkPlacing());
    const auto after = f.Faces();
    ASSERT_EQ(after.size(), before.size());
    std::set<int> seen;
    bool changed = false;
    for (size_t p = 0; p < after.size(); ++p) {
        ASSERT_EQ(after[p].size(), before[p].size()) << "pile " << p;
        for (size_t c = 0; c < after[p].size(); ++c) {
            EXPECT_EQ(after[p][c].second, before[p][c].second) << "pile " << p << " card " << c;
            // Face-up tableau cards keep their identity.
            if (p < 7 && before[p][c].second) {
                EXPECT_EQ(after[p][c].first, before[p][c].first);
            }
            changed = changed || after[p][c].first != before[p][c].first;
            seen.insert(after[p][c].first);
        }
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(f.table().History().CanUndo());
    EXPECT_TRUE(f.table().ModelMatchesViews());
}

TEST(TableProps, TheStockPictureIsDimmedWhileTheShuffleRunsAndComesBackAfterIt) {
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "a new game cuts the shuffle short" : "the shuffle runs to its end");
        TableFixture f;
        ASSERT_TRUE(f.Start());
        CardItemsDeck* deck = f.table().GetScene().DeckContainer.Get();
        ASSERT_NE(deck, nullptr);
        Engine::Image* picture = deck->image.Get();
        ASSERT_NE(picture, nullptr);
        const float alpha = picture->Alpha();
        const int index = deck->GetNode().SiblingIndex();
        ASSERT_GT(alpha, 0.9f);
        ASSERT_TRUE(f.table().ShuffleGame());
        for (int i = 0; i < 30; ++i) f.clock().Step();
        EXPECT_FLOAT_EQ(picture->Alpha(), 0.5f);
        if (cutShort) {
            bool dealt = false;
            f.table().NewGame([&] { dealt = true; });
            ASSERT_TRUE(f.StepUntil([&] { return dealt && f.table().IsSettled(); }, 2400));
        } else {
            ASSERT_TRUE(f.StepUntil([&] { return f.table().IsSettled(); }, 2400));
        }
        EXPECT_FLOAT_EQ(picture->Alpha(), alpha);
        // Drawn behind the stock's cards again, where it was.
        EXPECT_EQ(deck->GetNode().SiblingIndex(), index);
        EXPECT_TRUE(deck->ShowsRefresh());
    }
}

TEST(TableProps, TheShuffleNeedsTwoHiddenCardsAndTwoSimplyExchange) {
    std::vector<std::pair<int, bool>> up;
    for (int id = 4; id <= 52; ++id) up.push_back({id, true});
    for (bool two : {false, true}) {
        std::vector<PileRecord> piles{Pile(-106, up)};
        piles.push_back(two ? Pile(-105, {{1, false}, {2, false}, {3, true}}) : Pile(-105, {{1, false}, {3, true}}));
        if (!two) piles.push_back(Pile(-107, {{2, true}}));
        TableFixture f(1080, 1920, Boards::Save(piles));
        ASSERT_TRUE(f.Start());
        EXPECT_EQ(f.table().ShuffleGame(), two);
        ASSERT_TRUE(f.StepUntil([&] { return f.table().IsSettled(); }, 2400));
        if (two) {
            EXPECT_EQ(f.Pile(Piles::Column(0)), (std::vector<int>{2, 1, 3}));
            EXPECT_FALSE(f.View(1)->ShowsOpen());
            EXPECT_FALSE(f.View(2)->ShowsOpen());
        } else {
            EXPECT_EQ(f.Pile(Piles::Column(0)), (std::vector<int>{1, 3}));
        }
    }
}

}  // namespace

namespace {

TEST(TableProps, AutoCompleteTakesTwoAcesFromTheStockInTwoBatchesAndWins) {
    // Clubs and spades done; hearts and diamonds in the stock, each ace at the bottom of its
    // suit, the two suits interleaved; one card in the tableau so the offer can come.
    std::vector<std::pair<int, bool>> stock;
    for (int r = 1; r <= 13; ++r) {
        stock.push_back({r, false});
        if (r < 13) stock.push_back({13 + r, false});
    }
    TableFixture f(1080, 1920,
                   Boards::Save({Pile(-103, Cards(27, 39, true)), Pile(-104, Cards(40, 52, true)),
                                 Pile(-105, {{26, true}}), Pile(-100, stock)}));
    ASSERT_TRUE(f.Start());
    const std::vector<CardItem*> first = f.table().AutoCompleteCandidates();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->Id(), 1);
    f.table().OnDeckPress();
    f.table().AutoCompleteGame();
    ASSERT_TRUE(f.StepUntil([&] { return f.Pile(Piles::Foundation(0)).size() == 1u; }));
    // The second ace waits for the next batch, and goes to a foundation of its own.
    EXPECT_TRUE(f.Pile(Piles::Foundation(1)).empty());
    ASSERT_TRUE(f.StepUntil([&] { return f.Pile(Piles::Foundation(1)).size() == 1u; }));
    EXPECT_EQ(f.Pile(Piles::Foundation(0)).front(), 1);
    EXPECT_EQ(f.Pile(Piles::Foundation(1)).front(), 14);
    ASSERT_TRUE(f.StepUntil([&] { return f.table().GameOver(); }, 4800));
    EXPECT_EQ(f.data().WinCount, 1);
    EXPECT_FALSE(f.table().AutoCompleting());
}

}  // namespace
