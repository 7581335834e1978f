#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "rules/DeckParse.h"
#include "rules/HeadlessTable.h"
#include "tools/dealgen/TestFiles.h"
#include "tools/dealgen/tables/DealTableFiles.h"
#include "tools/dealgen/tables/FirstDeal.h"

using namespace DealGen;

namespace {

// Plays a solution on the game's own table: every draw and recycle must be taken and every
// card dropped where the solution says; the empty text, or the first action refused.
std::string PlayOnGameTable(HeadlessTable& table, const Solution& solution) {
    for (size_t i = 0; i < solution.Steps.size(); ++i) {
        const SolutionStep& step = solution.Steps[i];
        bool taken = false;
        switch (step.Type) {
        case SolutionStep::Kind::Draw: taken = table.Draw(); break;
        case SolutionStep::Kind::Recycle: taken = table.Recycle(); break;
        case SolutionStep::Kind::Move: taken = table.Drop(step.Card, step.Target); break;
        }
        if (!taken)
            return "action " + std::to_string(i) + " refused: " +
                   (step.Type == SolutionStep::Kind::Move ? std::to_string(step.Card) + ">" + std::to_string(step.Target)
                                                          : std::string(step.Type == SolutionStep::Kind::Draw ? "D" : "R"));
    }
    return {};
}

// Won on the views the player sees and in the model under them: four foundations of 13.
void ExpectWon(const HeadlessTable& table, const std::string& what) {
    EXPECT_TRUE(table.Game().IsWon()) << what;
    const auto& piles = table.Game().Board().Piles();
    for (int f = BoardState::FirstFoundation; f <= BoardState::LastFoundation; ++f)
        EXPECT_EQ(piles[f].Cards.size(), 13u) << what << " foundation " << f;
}

void ReplayWholeTable(std::string_view tableFile, std::string_view solutionsFile, int drawCount) {
    const auto rows = Lines(ReadText(DataFolder() / tableFile));
    const auto records = DealTableFiles::ParseSolutions(ReadText(DataFolder() / solutionsFile));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(rows.size(), records->size() + 1);
    Engine::LogCapture log;
    for (size_t i = 0; i < records->size(); ++i) {
        const auto fields = Fields(rows[i + 1]);
        ASSERT_EQ(fields.size(), 2u);
        auto cards = DeckParse::Parse(fields[1]);
        ASSERT_TRUE(cards.has_value()) << "deal " << i;
        HeadlessTable table(std::move(*cards), ScoringMode::Standard, drawCount);
        const std::string what = std::string(tableFile) + " deal " + fields[0];
        EXPECT_EQ(PlayOnGameTable(table, (*records)[i].Steps), "") << what;
        ExpectWon(table, what);
    }
    // The model and the views stayed in step: no move was refused underneath.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace

// The proof of the shipped tables through the game's rules and commands.
TEST(RulesReplay, EveryOneCardSolutionWinsOnTheGameTable) {
    ReplayWholeTable(DealTableFiles::OneCardTable, DealTableFiles::OneCardSolutions, 1);
}

TEST(RulesReplay, EveryThreeCardSolutionWinsOnTheGameTable) {
    ReplayWholeTable(DealTableFiles::ThreeCardTable, DealTableFiles::ThreeCardSolutions, 3);
}

TEST(RulesReplay, FirstDealWinsOnTheGameTableInBothDrawModes) {
    auto proofs = DealTableFiles::ParseFirstDeal(ReadText(DataFolder() / DealTableFiles::FirstDealSolutions));
    ASSERT_TRUE(proofs.has_value());
    ASSERT_EQ(proofs->size(), 2u);
    for (const auto& [draw, record] : *proofs) {
        auto cards = DeckParse::Parse(FirstDealText);
        ASSERT_TRUE(cards.has_value());
        HeadlessTable table(std::move(*cards), ScoringMode::Standard, draw);
        EXPECT_EQ(PlayOnGameTable(table, record.Steps), "") << "draw " << draw;
        ExpectWon(table, "first deal, draw " + std::to_string(draw));
    }
}

// A solution that skips one draw no longer plays: the game table does check what it is given.
TEST(RulesReplay, ASolutionMissingADrawIsRefused) {
    auto proofs = DealTableFiles::ParseFirstDeal(ReadText(DataFolder() / DealTableFiles::FirstDealSolutions));
    ASSERT_TRUE(proofs.has_value());
    for (const auto& [draw, record] : *proofs) {
        Solution broken = record.Steps;
        for (auto it = broken.Steps.begin(); it != broken.Steps.end(); ++it)
            if (it->Type == SolutionStep::Kind::Draw) {
                broken.Steps.erase(it);
                break;
            }
        HeadlessTable table(*DeckParse::Parse(FirstDealText), ScoringMode::Standard, draw);
        EXPECT_NE(PlayOnGameTable(table, broken), "") << "draw " << draw;
        EXPECT_FALSE(table.Game().IsWon());
    }
}
