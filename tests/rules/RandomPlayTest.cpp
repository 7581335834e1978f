/*
 * Plays seeded random games on the headless table and checks after each step that the position is
 * one the rules allow. The test picks taps, drops, hints, draws, auto-complete moves and undos by
 * chance, and CheckPosition then compares cards, rules, hint, views and model. When a game ends or
 * reaches its step limit, it is undone completely and must match the deal again. Deal and choices
 * both follow from the game number, so a failing game can be replayed from the number in its
 * message.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "foundation/util/Random.h"
#include "rules/CardLink.h"

namespace {

std::vector<CardLink*> AllRoots(const HeadlessTable& t) {
    std::vector<CardLink*> roots{t.StockStack(), t.ContainerStack()};
    for (CardLink* f : t.FoundationStacks()) roots.push_back(f);
    for (CardLink* c : t.TableuStacks()) roots.push_back(c);
    return roots;
}

std::vector<CardLink*> FaceUpCards(const HeadlessTable& t) {
    std::vector<CardLink*> cards;
    for (CardLink* root : AllRoots(t)) {
        for (CardLink* v : root->GetChildCardsList()) {
            if (v->IsOppened) cards.push_back(v);
        }
    }
    return cards;
}

// An empty pile contributes its own negative id, so empty columns and foundations can be targets
// too. Stock and waste are left out because no card is dropped on them.
std::vector<int> PileTops(const HeadlessTable& t) {
    std::vector<int> tops;
    for (CardLink* f : t.FoundationStacks()) tops.push_back(f->GetChildesCard()->Id);
    for (CardLink* c : t.TableuStacks()) tops.push_back(c->GetChildesCard()->Id);
    return tops;
}

// Everything that must hold in any position the player can reach.
void CheckPosition(HeadlessTable& t, const std::string& where) {
    SCOPED_TRACE(where);
    const SolitaireRules& rules = t.Game().Rules();

    std::set<int> ids;
    int onFoundations = 0;
    for (CardLink* root : AllRoots(t)) {
        for (CardLink* v : root->GetChildCardsList()) {
            ids.insert(v->Id);
            if (root->isFoundation) ++onFoundations;
            if (root->isFoundation || root->Id == BoardState::WasteId) {
                EXPECT_TRUE(v->IsOppened) << v->Id;
            }
            if (root->Id == BoardState::StockId) {
                EXPECT_FALSE(v->IsOppened) << v->Id;
            }
        }
        if (root->isTableu && root->HasChildCard()) {
            EXPECT_TRUE(root->GetChildesCard()->IsOppened) << root->Id;
        }
    }
    // 52 different ids with 1 as the lowest and 52 as the highest leave no room for a gap, so each
    // card is still on the table.
    ASSERT_EQ(ids.size(), 52u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 52);
    EXPECT_EQ(t.Game().IsWon(), onFoundations == 52);
    // This one is fatal because the checks below mix answers from the rules with lookups in the
    // views, and would mislead if the two had drifted apart.
    ASSERT_EQ(BoardFixture::Describe(t), BoardFixture::Describe(t.Game().Board()));

    std::vector<int> tops = PileTops(t);
    for (CardLink* card : FaceUpCards(t)) {
        // A target the rules offer must pass three tests: CanMove accepts it, it is the current
        // top of a foundation or column, and it belongs to a different pile than the card.
        for (int target : rules.GetTargets(card->Id)) {
            EXPECT_TRUE(rules.CanMove(card->Id, target)) << card->Id << " -> " << target;
            EXPECT_NE(std::find(tops.begin(), tops.end(), target), tops.end()) << card->Id << " -> " << target;
            EXPECT_NE(t.FindCardItem(target)->GetRootCard(), card->GetRootCard());
        }
    }

    std::vector<MoveStep> hint = t.Hint();
    ASSERT_LE(hint.size(), 1u);
    // A hint may be missing only when neither stock nor waste has a card left; otherwise drawing
    // or recycling is still possible and has to be suggested.
    if (hint.empty()) {
        EXPECT_TRUE(rules.IsStockEmpty());
        EXPECT_FALSE(t.ContainerStack()->HasChildCard());
    } else if (hint[0].Kind == MoveStepKind::Move) {
        CardLink* card = t.FindCardItem(hint[0].CardId);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->IsOppened);
        EXPECT_TRUE(rules.CanMove(hint[0].CardId, hint[0].TargetId));
    } else {
        ASSERT_EQ(hint[0].Kind, MoveStepKind::ShiftDeckOnce);
        // A draw hint points at the top stock card. With the stock used up it points at the stock
        // pile itself, where the player would recycle.
        int expected = rules.IsStockEmpty() ? BoardState::StockId : t.StockStack()->GetChildesCard()->Id;
        EXPECT_EQ(hint[0].CardId, expected);
    }
}

}  // namespace

// Each shard plays its own 30 seeded games, so the shards run side by side.
class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, PropertiesHoldAndEveryActionUndoes) {
    std::map<std::string, int> made;
    int won = 0;
    // Shard 2, for example, plays games 60 to 89, so no two shards share a seed.
    const uint64_t first = static_cast<uint64_t>(GetParam()) * 30;
    for (uint64_t game = first; game < first + 30; ++game) {
        Random::Seed(game);
        // The player has a generator of its own, so its choices do not draw from the one that
        // shuffles the deck.
        std::mt19937 player(static_cast<uint32_t>(game));
        // Gives 0 to n - 1 and needs n above zero, which is why the branches below first make sure
        // that there are face-up cards.
        auto roll = [&](int n) { return static_cast<int>(player() % static_cast<uint32_t>(n)); };
        // Mode and draw count cycle with periods 3 and 2, so six games in a row cover each pairing
        // once and a shard's 30 games cover it five times. Game 7 gets mode 1 and draws three.
        ScoringMode mode = static_cast<ScoringMode>(game % 3);
        int drawCount = game % 2 ? 3 : 1;
        HeadlessTable table(BoardState().GetInitialCards(), mode, drawCount);
        std::string dealt = BoardFixture::Describe(table);

        for (int step = 0; step < 200 && !table.Game().IsWon(); ++step) {
            std::string where = "game " + std::to_string(game) + " step " + std::to_string(step);
            int choice = roll(100);
            std::vector<CardLink*> faceUp = FaceUpCards(table);
            if (choice < 25 && !faceUp.empty()) {
                if (table.Tap(faceUp[roll(static_cast<int>(faceUp.size()))]->Id)) made["tap"]++;
            } else if (choice < 45 && !faceUp.empty()) {
                std::vector<int> tops = PileTops(table);
                // Many random drops break the rules and return false. That is no failure, but the
                // position is still checked afterwards, so a refused drop that changed something
                // would show.
                if (table.Drop(faceUp[roll(static_cast<int>(faceUp.size()))]->Id, tops[roll(static_cast<int>(tops.size()))])) {
                    made["drop"]++;
                }
            } else if (choice < 65) {
                std::vector<MoveStep> hint = table.Hint();
                if (!hint.empty() && hint[0].Kind == MoveStepKind::Move) {
                    // Unlike a random drop, a hinted move has to succeed.
                    ASSERT_TRUE(table.Drop(hint[0].CardId, hint[0].TargetId)) << where;
                    made["hint"]++;
                } else if (table.Draw() || table.Recycle()) {
                    made["hint draw"]++;
                }
            } else if (choice < 80) {
                if (table.Draw()) {
                    made[drawCount == 1 ? "draw" : "draw three"]++;
                } else if (table.Recycle()) {
                    made["recycle"]++;
                }
            } else if (choice < 92) {
                // An auto-complete move: recorded for undo, but no step of the log. Auto-complete
                // runs once every column card is face up, so it never uncovers one.
                for (CardLink* column : table.TableuStacks()) {
                    CardLink* top = column->GetChildesCard();
                    // When top is the column itself, the column is empty and there is nothing to
                    // send.
                    if (top == column || !(top->GetParentCard()->isRoot || top->GetParentCard()->IsOppened)) continue;
                    bool moved = false;
                    for (int target : PileTops(table)) {
                        // The target may be a card rather than a pile, so the walk up to its root
                        // is what tells a foundation from a column.
                        if (CardLink::IsFoundationId(table.FindCardItem(target)->GetRootCard()->Id) &&
                            table.Game().CanMove(top->Id, target)) {
                            table.History().Do(table.Factory().MoveToFoundation(top->Id, target, top->GetParentCard()->Id, true),
                                               true, false);
                            made["auto"]++;
                            moved = true;
                            break;
                        }
                    }
                    // The inner break leaves just the loop over targets; this one ends the step
                    // after one move, so that each move gets its own check.
                    if (moved) break;
                }
            } else if (table.Undo()) {
                made["undo"]++;
            }
            EXPECT_GE(table.Score(), 0);
            CheckPosition(table, where);
            // A fatal assertion inside CheckPosition returns from that helper alone, so the test
            // has to look for failures itself. Stopping here keeps one broken position from
            // flooding the output with later ones.
            if (HasFatalFailure() || HasFailure()) return;
        }
        won += table.Game().IsWon();

        // Auto-complete moves are in the same history, so this loop takes them back along with the
        // player's own.
        while (table.Undo()) {
        }
        EXPECT_EQ(BoardFixture::Describe(table), dealt) << "game " << game;
        EXPECT_EQ(table.Game().Board().Piles(), table.Game().Board().InitialPiles()) << "game " << game;
        EXPECT_EQ(table.Score(), 0) << "game " << game;
        EXPECT_EQ(table.RecycleCount(), 0) << "game " << game;
        EXPECT_TRUE(table.StepLog().cards.empty()) << "game " << game;
    }
    // Guards against a test that passes because it did nothing: within each shard every kind of
    // action must have succeeded at least six times.
    for (const char* kind : {"tap", "drop", "hint", "draw", "draw three", "recycle", "auto", "undo"}) {
        EXPECT_GT(made[kind], 5) << kind;
    }
    // The number of wins is only reported, since random play promises none.
    RecordProperty("won", won);
}

// Range leaves out its end, so the shards are 0 to 3 and together play games 0 to 119.
INSTANTIATE_TEST_SUITE_P(Shards, RandomPlay, testing::Range(0, 4));
