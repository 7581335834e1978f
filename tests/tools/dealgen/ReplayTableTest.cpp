#include <gtest/gtest.h>

#include <utility>

#include "tools/dealgen/ReplayTable.h"
#include "tools/dealgen/solver/Deal.h"
#include "tools/dealgen/tables/FirstDeal.h"

using namespace DealGen;

namespace {

// The built-in first deal with some cards swapped into the given entries (0 is column 1's
// top, 2 column 2's, 5 column 3's); its other column tops are 14, 38, 22 and 40, and its stock
// starts 34, 27, 30.
std::string Arranged(std::initializer_list<std::pair<int, int>> entryCards) {
    Deal deal = *Deal::Parse(FirstDealText);
    for (auto [entry, card] : entryCards) {
        int at = 0;
        while (deal.Cards[at] != card) ++at;
        std::swap(deal.Cards[at], deal.Cards[entry]);
    }
    return deal.ToDealString();
}

}  // namespace

// The proof is only as good as the table that checks it, so it must refuse what the game's
// drop rules refuse.
TEST(ReplayTable, RefusesWhatTheRulesRefuse) {
    struct Case {
        const char* Name;
        std::string Deal;
        const char* Line;
    };
    const std::string first(FirstDealText);
    const Case cases[] = {
        {"a face-down card", first, "13>-101"},
        {"a non-ace to an empty foundation", first, "29>-101"},
        {"a non-king to an empty column", Arranged({{0, 12}, {2, 39}}), "12>39 22>-105"},
        {"an ace to an empty column", Arranged({{0, 12}, {2, 39}}), "12>39 14>-105"},
        {"onto the same colour", Arranged({{0, 51}, {2, 52}, {5, 26}}), "51>26 38>52"},
        {"onto a card two ranks up", first, "29>38"},
        {"onto a card that is not a pile top", Arranged({{0, 12}, {2, 39}, {5, 25}}), "12>39 25>39"},
        {"a stock card not yet drawn", first, "34>22"},
        {"a waste card under the top", first, "D 38>26 D 34>22"},
        {"a run onto a foundation", Arranged({{0, 1}, {2, 2}, {5, 27}}), "1>-101 27>2 2>1"},
        {"building a foundation out of suit", Arranged({{0, 41}}), "14>-101 41>14"},
        {"a foundation card that is not its top", Arranged({{0, 15}}), "14>-101 15>14 14>-102"},
        {"recycling with cards left to draw", first, "D R"},
        {"drawing from an empty stock", first, "D24 D"},
        {"an unknown card", first, "53>-101"},
        {"onto the waste", first, "14>-300"},
    };
    for (const Case& c : cases) {
        auto table = ReplayTable::Deal(c.Deal, 1);
        ASSERT_TRUE(table.has_value());
        // Everything but the last action is legal; the last one must be refused.
        std::string line = c.Line;
        const size_t last = line.rfind(' ');
        if (last != std::string::npos) {
            ASSERT_EQ(table->Play(line.substr(0, last)), "") << c.Name;
        }
        EXPECT_NE(table->Play(last == std::string::npos ? line : line.substr(last + 1)), "") << c.Name;
    }
}

TEST(ReplayTable, PlaysTheRulesItAllows) {
    auto table = ReplayTable::Deal(Arranged({{0, 12}, {2, 39}}), 3);
    ASSERT_TRUE(table.has_value());
    // A queen onto a king empties column 1, which takes a king; aces go up.
    EXPECT_EQ(table->Play("12>39 26>-105 14>-101 40>-102"), "");
    EXPECT_EQ(table->Pile(-105).front().Id, 26);
    // The column the king left turned its new top face up.
    EXPECT_TRUE(table->Pile(-107).back().Open);
    // Draw-three shows the third card on top; eight taps empty the stock, then it turns back.
    EXPECT_EQ(table->Play("D"), "");
    EXPECT_EQ(table->Pile(-100).back().Id, 30);
    EXPECT_TRUE(table->Pile(-100).back().Open);
    EXPECT_EQ(table->Play("D7 R"), "");
    EXPECT_FALSE(table->Pile(-100).front().Open);
    EXPECT_FALSE(table->IsWon());
}
