/*
 * Plays the built-in first deal from the opening layout to a win and all the way back. ReadLine
 * loads a recorded list of actions, Play turns each into a call on the headless table, and the
 * test then checks the win, the score and the agreement of views and model. Undoing until nothing
 * is left must restore the dealt position, so each recorded line tests the undo history as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "rules/CardLink.h"
#include "rules/DeckParse.h"

using namespace TestDeals;

namespace {

// Blank lines and lines starting with "//" are skipped. A file that cannot be opened yields an
// empty list, which the caller's length check turns into a failure.
std::vector<std::string> ReadLine(const std::string& name) {
    std::ifstream in(std::string(KL_SOURCE_DIR) + "/tests/rules/fixtures/" + name);
    std::vector<std::string> actions;
    std::string text;
    while (std::getline(in, text)) {
        if (!text.empty() && text.rfind("//", 0) != 0) actions.push_back(text);
    }
    return actions;
}

// Plays one action of a recorded line; a move drops the card onto its pile's current top.
bool Play(HeadlessTable& t, const std::string& action) {
    // For "draw" and "recycle" the card and pile stay empty and go unused. An unknown verb returns
    // false, so a typing error in a fixture fails at its own action.
    std::istringstream in(action);
    std::string verb, card, pile;
    in >> verb >> card >> pile;
    if (verb == "draw") return t.Draw();
    if (verb == "recycle") return t.Recycle();
    if (verb != "move") return false;
    // On an empty pile GetChildesCard returns the pile itself, so the same call also drops a king
    // on an empty column or an ace on an empty foundation.
    return t.Drop(Id(card), t.FindCardItem(Pile(pile))->GetChildesCard()->Id);
}

int OnFoundations(const HeadlessTable& t) {
    int n = 0;
    for (CardLink* f : t.FoundationStacks()) n += static_cast<int>(f->GetChildCardsList().size());
    return n;
}

}  // namespace

TEST(FirstDeal, DealsTheGivenTopsAndStock) {
    auto cards = DeckParse::Parse(FirstDeal);
    ASSERT_TRUE(cards);
    HeadlessTable table(*cards);
    // Column k gets k + 1 cards, 28 in all, which leaves 52 - 28 = 24 for the stock.
    const int tops[] = {29, 48, 26, 14, 38, 22, 40};
    for (int k = 0; k < 7; ++k) {
        CardLink* column = table.TableuStacks()[k];
        std::vector<CardLink*> views = column->GetChildCardsList();
        ASSERT_EQ(views.size(), static_cast<size_t>(k + 1));
        EXPECT_EQ(views.back()->Id, tops[k]);
        for (CardLink* v : views) EXPECT_EQ(v->IsOppened, v == views.back());
    }
    EXPECT_EQ(table.Game().StockViewCount(), 24);
    EXPECT_EQ(table.StockStack()->GetChildesCard()->Id, 34);
    EXPECT_FALSE(table.ContainerStack()->HasChildCard());
    EXPECT_EQ(BoardFixture::Describe(table), BoardFixture::Describe(table.Game().Board()));
}

TEST(FirstDeal, RecordedLinesWinIt) {
    struct Case {
        const char* file;
        int drawCount;
        ScoringMode mode;
        int score;  // -1: not fixed by the line
    };
    // In the Vegas row each of the 52 cards brings 5 on its way to a foundation, 260 in total.
    const Case cases[] = {
        {"first_deal_draw1.txt", 1, ScoringMode::Standard, -1},
        {"first_deal_draw1.txt", 1, ScoringMode::Vegas, 52 * 5},
        {"first_deal_draw3.txt", 3, ScoringMode::Standard, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(static_cast<int>(c.mode)));
        std::vector<std::string> line = ReadLine(c.file);
        ASSERT_GT(line.size(), 50u);
        HeadlessTable table(*DeckParse::Parse(FirstDeal), c.mode, c.drawCount);
        std::string dealt = BoardFixture::Describe(table);
        for (size_t i = 0; i < line.size(); ++i) {
            // The win has to come with the very last action; a line that wins early has moves left
            // over and fails here.
            ASSERT_FALSE(table.Game().IsWon()) << "won before action " << i + 1;
            ASSERT_TRUE(Play(table, line[i])) << "action " << i + 1 << ": " << line[i];
        }
        EXPECT_TRUE(table.Game().IsWon());
        EXPECT_EQ(OnFoundations(table), 52);
        EXPECT_EQ(BoardFixture::Describe(table), BoardFixture::Describe(table.Game().Board()));
        if (c.score >= 0) {
            EXPECT_EQ(table.Score(), c.score);
        } else {
            // With no exact total to expect, the score must at least exceed 520, ten for each
            // card.
            EXPECT_GT(table.Score(), 52 * 10);
        }
        EXPECT_TRUE(table.Hint().empty());

        // Undo returns false once the history is empty, which ends the loop.
        while (table.Undo()) {
        }
        EXPECT_EQ(BoardFixture::Describe(table), dealt);
        EXPECT_EQ(table.Game().Board().Piles(), table.Game().Board().InitialPiles());
        EXPECT_EQ(table.Score(), 0);
        EXPECT_TRUE(table.StepLog().cards.empty());
    }
}
