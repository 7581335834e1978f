#include <gtest/gtest.h>

#include <set>

#include "tools/dealgen/ReplayTable.h"
#include "tools/dealgen/TestFiles.h"
#include "tools/dealgen/solver/Deal.h"
#include "tools/dealgen/tables/DealTableFiles.h"
#include "tools/dealgen/tables/DifficultyRanking.h"
#include "tools/dealgen/tables/FirstDeal.h"

using namespace DealGen;

namespace {

// Name becomes the last part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct ShippedTable {
    const char* Name;
    std::string_view Table;
    std::string_view Solutions;
    int DrawCount;
};

const ShippedTable Tables[] = {
    {"OneCard", DealTableFiles::OneCardTable, DealTableFiles::OneCardSolutions, 1},
    {"ThreeCard", DealTableFiles::ThreeCardTable, DealTableFiles::ThreeCardSolutions, 3},
};

// A file that does not parse is reported here and gives an empty list, so the callers' size checks
// stop the test before anything is indexed.
std::vector<DealRecord> ReadSolutions(std::string_view file) {
    auto records = DealTableFiles::ParseSolutions(ReadText(DataFolder() / file));
    EXPECT_TRUE(records.has_value()) << file << " does not parse";
    return records.value_or(std::vector<DealRecord>{});
}

// Entries (from 0) of the seven column tops in deal order.
const std::set<int> ColumnTops = {0, 2, 5, 9, 14, 20, 27};

class ShippedDeals : public ::testing::TestWithParam<ShippedTable> {};

}  // namespace

// Each table holds deals 0 to 499, each a well-formed deal string with exactly the seven
// column tops face up, dealt from the seed its solution names, and no deal twice.
TEST_P(ShippedDeals, TableRowsAreTheSeededDeals) {
    const ShippedTable& t = GetParam();
    const auto lines = Lines(ReadText(DataFolder() / t.Table));
    const auto solutions = ReadSolutions(t.Solutions);
    // These must be ASSERTs, because the loop below indexes both lists up to 500 unchecked.
    ASSERT_EQ(lines.size(), 501u);
    ASSERT_EQ(solutions.size(), 500u);
    EXPECT_EQ(lines[0], "Id\tLevelConfig");
    std::set<std::string> distinct;
    for (int id = 0; id < 500; ++id) {
        const auto fields = Fields(lines[id + 1]);
        ASSERT_EQ(fields.size(), 2u) << "row " << id;
        EXPECT_EQ(fields[0], std::to_string(id));
        EXPECT_EQ(solutions[id].Id, id);
        const auto deal = Deal::Parse(fields[1]);
        ASSERT_TRUE(deal.has_value()) << "row " << id;
        EXPECT_EQ(*deal, Deal::Shuffled(solutions[id].Seed)) << "row " << id;

        // The face flags are read from the raw text because a replay would not notice a column top
        // marked face down: ReplayTable::Deal turns those cards up itself.
        int entry = 0, opened = 0;
        // The last entry has no '*' after it; its end is set to the text's size, which puts pos
        // past the end and stops the loop.
        for (size_t pos = 0; pos <= fields[1].size(); ++entry) {
            size_t end = fields[1].find('*', pos);
            if (end == std::string::npos) end = fields[1].size();
            const bool open = fields[1].substr(pos, end - pos).ends_with(":1");
            // With columns counted from 0, the top of column c is entry c * (c + 3) / 2: column 2
            // ends at entry 5, column 6 at entry 27.
            const bool columnTop = ColumnTops.count(entry) == 1;
            EXPECT_EQ(open, columnTop) << "row " << id << " entry " << entry;
            opened += open;
            pos = end + 1;
        }
        // Catches a row that stops short, where the missing column tops would never have been
        // compared.
        EXPECT_EQ(opened, 7) << "row " << id;
        distinct.insert(fields[1]);
    }
    EXPECT_EQ(distinct.size(), 500u);
}

// The proof: every shipped solution, played action by action on a table that checks each one
// against the drop rules, wins its deal in the table's draw mode.
TEST_P(ShippedDeals, EverySolutionWinsItsDeal) {
    const ShippedTable& t = GetParam();
    const auto lines = Lines(ReadText(DataFolder() / t.Table));
    const auto solutions = ReadSolutions(t.Solutions);
    ASSERT_EQ(lines.size(), solutions.size() + 1);
    for (size_t i = 0; i < solutions.size(); ++i) {
        // The solution goes through its text form, so ToText and Play must agree on how actions
        // are written.
        auto table = ReplayTable::Deal(Fields(lines[i + 1])[1], t.DrawCount);
        ASSERT_TRUE(table.has_value());
        // A line can be legal throughout and still not finish, so the empty answer and the win are
        // checked apart.
        EXPECT_EQ(table->Play(solutions[i].Steps.ToText()), "") << t.Name << " deal " << i;
        EXPECT_TRUE(table->IsWon()) << t.Name << " deal " << i;
    }
}

// The prefix gives names such as Tables/ShippedDeals.EverySolutionWinsItsDeal/OneCard, which keeps
// these apart from the plain ShippedDeals tests below.
INSTANTIATE_TEST_SUITE_P(Tables, ShippedDeals, ::testing::ValuesIn(Tables),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ShippedDeals, FirstDealIsWonInBothDrawModes) {
    auto proofs = DealTableFiles::ParseFirstDeal(ReadText(DataFolder() / DealTableFiles::FirstDealSolutions));
    ASSERT_TRUE(proofs.has_value());
    ASSERT_EQ(proofs->size(), 2u);
    std::set<int> modes;
    for (const auto& [draw, record] : *proofs) {
        modes.insert(draw);
        // The replay deals from FirstDealText and not from the record, so the record's own cards
        // need this check.
        EXPECT_EQ(record.Cards, Deal::Parse(FirstDealText)) << "draw " << draw;
        auto table = ReplayTable::Deal(FirstDealText, draw);
        ASSERT_TRUE(table.has_value());
        EXPECT_EQ(table->Play(record.Steps.ToText()), "") << "draw " << draw;
        EXPECT_TRUE(table->IsWon()) << "draw " << draw;
    }
    // Together with the count of two, this means exactly one proof for each mode.
    EXPECT_EQ(modes, (std::set<int>{1, 3}));
}

// Row n rates deal n of each table, 1 to 10 with every rating used, and the ratings are the
// ones the recorded grading gives.
TEST(ShippedDeals, DifficultyFollowsTheRecordedGrading) {
    const auto lines = Lines(ReadText(DataFolder() / DealTableFiles::DifficultyTable));
    // The table may have more rows than there are deals, but not fewer.
    ASSERT_GE(lines.size(), 501u);
    EXPECT_EQ(lines[0], "Id\tOneDifficulty\tThreeDifficulty");
    const auto one = DifficultyRanking::Rate(ReadSolutions(DealTableFiles::OneCardSolutions));
    const auto three = DifficultyRanking::Rate(ReadSolutions(DealTableFiles::ThreeCardSolutions));
    ASSERT_EQ(one.size(), 500u);
    ASSERT_EQ(three.size(), 500u);
    std::set<int> oneSeen, threeSeen;
    for (size_t id = 0; id + 1 < lines.size(); ++id) {
        const auto fields = Fields(lines[id + 1]);
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[0], std::to_string(id));
        const int oneRating = std::stoi(fields[1]), threeRating = std::stoi(fields[2]);
        EXPECT_GE(oneRating, 1);
        EXPECT_LE(oneRating, 10);
        EXPECT_GE(threeRating, 1);
        EXPECT_LE(threeRating, 10);
        oneSeen.insert(oneRating);
        threeSeen.insert(threeRating);
        // Rows past the 500 recorded deals have no grading to compare with; they still need the
        // next id in order and ratings from 1 to 10.
        if (id < 500) {
            EXPECT_EQ(oneRating, one[id]) << "row " << id;
            EXPECT_EQ(threeRating, three[id]) << "row " << id;
        }
    }
    // As every rating was checked to lie from 1 to 10, ten distinct values mean that none is left
    // out.
    EXPECT_EQ(oneSeen.size(), 10u);
    EXPECT_EQ(threeSeen.size(), 10u);
}
