#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/dealgen/ReplayTable.h"
#include "tools/dealgen/solver/CardCode.h"
#include "tools/dealgen/solver/KlondikeSolver.h"
#include "tools/dealgen/solver/PlayoutGrader.h"
#include "tools/dealgen/tables/FirstDeal.h"

using namespace DealGen;

namespace {

// A deal in which nothing can ever move: the column tops are the four kings (no empty column)
// and three fives whose sixes lie face down, every ace, two, four, five of clubs, six and queen
// is face down, and the stock holds only threes, sevens to tens and jacks, none of which fits
// on a king or a five.
Deal DeadDeal() {
    const int tops[7] = {13, 26, 39, 52, 5, 18, 31};
    const int hidden[21] = {1, 14, 27, 40, 2, 15, 28, 41, 4, 17, 30, 43, 44, 6, 19, 32, 45, 12, 25, 38, 51};
    std::vector<int> stock;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank : {3, 7, 8, 9, 10, 11}) stock.push_back(CardCode::Make(suit, rank));
    Deal deal;
    int next = 0, h = 0;
    for (int column = 0; column < 7; ++column) {
        for (int k = 0; k < column; ++k) deal.Cards[next++] = static_cast<uint8_t>(hidden[h++]);
        deal.Cards[next++] = static_cast<uint8_t>(tops[column]);
    }
    for (int card : stock) deal.Cards[next++] = static_cast<uint8_t>(card);
    return deal;
}

Deal FirstDeal() { return *Deal::Parse(FirstDealText); }

}  // namespace

TEST(Deal, ShuffleIsASeededPermutation) {
    const Deal a = Deal::Shuffled(42);
    EXPECT_EQ(a, Deal::Shuffled(42));
    EXPECT_NE(a, Deal::Shuffled(43));
    std::set<int> cards(a.Cards.begin(), a.Cards.end());
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(*cards.begin(), 1);
    EXPECT_EQ(*cards.rbegin(), 52);
}

TEST(Deal, DealStringRoundTripsAndOpensOnlyTheColumnTops) {
    const Deal deal = Deal::Shuffled(7);
    const std::string text = deal.ToDealString();
    EXPECT_EQ(Deal::Parse(text), deal);
    EXPECT_TRUE(text.starts_with(std::to_string(deal.Cards[0]) + ":"));
    // Deal order of the built-in first deal, whose column tops are the ones marked open.
    EXPECT_EQ(FirstDeal().ToDealString(), FirstDealText);
}

TEST(Deal, ParseRejectsMalformedDeals) {
    const std::string good(FirstDealText);
    const std::string cases[] = {
        "",
        good.substr(0, good.rfind('*')),                      // 51 entries
        good + "*1:1:0:0",                                    // 53 entries
        "29:3:3:1" + good.substr(good.find('*')),             // suit does not match the id
        "29:4:2:1" + good.substr(good.find('*')),             // rank does not match the id
        "x:3:2:1" + good.substr(good.find('*')),              // not a number
        "29:3:2" + good.substr(good.find('*')),               // three fields
        "13:13:0:1" + good.substr(good.find('*')),            // card 13 twice
    };
    for (const std::string& text : cases) EXPECT_FALSE(Deal::Parse(text).has_value()) << text.substr(0, 40);
}

TEST(Solution, TextRoundTripsAndFoldsDraws) {
    Solution s;
    using K = SolutionStep::Kind;
    s.Steps = {{K::Move, 14, -101}, {K::Draw}, {K::Draw}, {K::Draw}, {K::Recycle}, {K::Draw}, {K::Move, 22, 49}};
    EXPECT_EQ(s.ToText(), "14>-101 D3 R D 22>49");
    EXPECT_EQ(Solution::Parse(s.ToText()), s);
    EXPECT_EQ(s.MoveCount(), 2);
    EXPECT_EQ(s.DrawCount(), 4);
    EXPECT_EQ(s.RecycleCount(), 1);
    EXPECT_EQ(Solution::Parse("")->Steps.size(), 0u);
    for (const char* bad : {"D1", "D0", "Dx", "14>", ">5", "14-101", "14>-101  D", "RR", "X"})
        EXPECT_FALSE(Solution::Parse(bad).has_value()) << bad;
}

TEST(KlondikeSolver, WinsTheFirstDealInBothDrawModes) {
    KlondikeSolver solver;
    for (int draw : {1, 3}) {
        const SolveResult result = solver.Solve(FirstDeal(), draw);
        ASSERT_TRUE(result.Won()) << "draw " << draw;
        auto table = ReplayTable::Deal(FirstDealText, draw);
        EXPECT_EQ(table->Play(result.Steps.ToText()), "") << "draw " << draw;
        EXPECT_TRUE(table->IsWon());
        EXPECT_EQ(KlondikeSolver::Expand(FirstDeal(), draw, result.Line), result.Steps);
    }
}

TEST(KlondikeSolver, ReportsADeadDealAndARunOutBudget) {
    KlondikeSolver solver;
    for (int draw : {1, 3}) {
        const SolveResult dead = solver.Solve(DeadDeal(), draw);
        EXPECT_EQ(dead.Result, SolveResult::Outcome::NoWinFound) << "draw " << draw;
        EXPECT_TRUE(dead.Steps.Steps.empty());
    }
    KlondikeSolver tiny(3);
    const SolveResult cut = tiny.Solve(Deal::Shuffled(4), 1);
    EXPECT_EQ(cut.Result, SolveResult::Outcome::OverBudget);
    EXPECT_FALSE(cut.Won());
    // The buffers kept between deals do not leak one search into the next.
    EXPECT_TRUE(solver.Solve(FirstDeal(), 1).Won());
}

// Solving a batch of random deals: every line the solver reports as a win is a legal win on
// the independent table, in both draw modes.
TEST(KlondikeSolver, EveryReportedWinReplays) {
    KlondikeSolver solver(5000);
    int won = 0;
    for (uint64_t seed = 9000; seed < 9030; ++seed)
        for (int draw : {1, 3}) {
            const Deal deal = Deal::Shuffled(seed);
            const SolveResult result = solver.Solve(deal, draw);
            if (!result.Won()) continue;
            ++won;
            auto table = ReplayTable::Deal(deal.ToDealString(), draw);
            EXPECT_EQ(table->Play(result.Steps.ToText()), "") << "seed " << seed << " draw " << draw;
            EXPECT_TRUE(table->IsWon()) << "seed " << seed << " draw " << draw;
        }
    EXPECT_GT(won, 30);
}

TEST(SolverPosition, KeyIgnoresColumnOrderAndDrawOnePosition) {
    SolverPosition a(Deal::Shuffled(11), 1);
    // Two open columns: a black king with a red queen, and a lone red jack.
    for (int c : {0, 1}) a.Tableau[c].Hidden = 0;
    a.Tableau[0].Size = 2;
    a.Tableau[0].Cards[0] = 39;  // king of suit 2
    a.Tableau[0].Cards[1] = 12;  // queen of suit 0
    a.Tableau[1].Size = 1;
    a.Tableau[1].Cards[0] = 24;  // jack of suit 1
    SolverPosition b = a;
    std::swap(b.Tableau[0], b.Tableau[1]);
    EXPECT_EQ(a.Key(), b.Key());
    b.Drawn = 5;
    EXPECT_EQ(a.Key(), b.Key());

    SolverPosition c = a;
    c.Tableau[0].Cards[1] = 25;  // the other red queen
    EXPECT_NE(a.Key(), c.Key());

    SolverPosition three(Deal::Shuffled(11), 3);
    SolverPosition drawn = three;
    drawn.Drawn = 3;
    EXPECT_NE(three.Key(), drawn.Key());
}

TEST(SolverPosition, DrawThreeReachesTheThirdCardsAndTheLast) {
    SolverPosition p(Deal::Shuffled(3), 3);
    bool reachable[SolverPosition::StockCapacity];
    p.StockSize = 8;
    p.Drawn = 4;
    p.ReachableStock(reachable);
    // From four drawn: 7 and then the last (8); after a recycle 3 and 6.
    std::vector<int> tops;
    for (int i = 0; i < 8; ++i)
        if (reachable[i]) tops.push_back(i + 1);
    EXPECT_EQ(tops, (std::vector<int>{3, 4, 6, 7, 8}));
    int before, after;
    bool recycle;
    p.StockPath(7, before, recycle, after);  // card 8: 4 -> 7 -> 8
    EXPECT_EQ(before, 2);
    EXPECT_FALSE(recycle);
    p.StockPath(5, before, recycle, after);  // card 6: 4 -> 7 -> 8, recycle, 3 -> 6
    EXPECT_EQ(before, 2);
    EXPECT_TRUE(recycle);
    EXPECT_EQ(after, 2);
}

TEST(PlayoutGrader, SameSeedSameGradeAndADeadDealNeverWins) {
    const PlayoutGrader grader(32);
    const auto a = grader.Grade(Deal::Shuffled(2), 1, 99);
    const auto b = grader.Grade(Deal::Shuffled(2), 1, 99);
    EXPECT_EQ(a.Wins, b.Wins);
    EXPECT_EQ(a.Cards, b.Cards);
    EXPECT_GE(a.Cards, 52 * a.Wins);
    const auto dead = grader.Grade(DeadDeal(), 1, 99);
    EXPECT_EQ(dead.Wins, 0);
    EXPECT_EQ(dead.Cards, 0);
}

// A deal that plays itself off: the stock holds the aces to sixes in rank order, so every card
// drawn goes up at once, and the columns hold the kings down to the sevens in deal order, so
// each column's top is its lowest card. Every playout wins it.
TEST(PlayoutGrader, AnOrderedDealIsAlwaysWon) {
    Deal deal;
    int next = 0;
    for (int rank = 13; rank >= 7; --rank)
        for (int suit = 0; suit < 4; ++suit) deal.Cards[next++] = static_cast<uint8_t>(CardCode::Make(suit, rank));
    for (int rank = 1; rank <= 6; ++rank)
        for (int suit = 0; suit < 4; ++suit) deal.Cards[next++] = static_cast<uint8_t>(CardCode::Make(suit, rank));
    for (int draw : {1, 3}) {
        const auto grade = PlayoutGrader(16).Grade(deal, draw, 5);
        EXPECT_EQ(grade.Wins, 16) << "draw " << draw;
        EXPECT_TRUE(KlondikeSolver().Solve(deal, draw).Won()) << "draw " << draw;
    }
}
