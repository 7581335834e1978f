#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tools/dealgen/TestFiles.h"
#include "tools/dealgen/tables/DealTableFiles.h"
#include "tools/dealgen/tables/DealTableGenerator.h"
#include "tools/dealgen/tables/DifficultyRanking.h"

using namespace DealGen;

namespace {

// The head of each table that the test deals again: enough to meet recycles, draw-three
// stock paths and dropped seeds, short enough for a sanitizer build.
constexpr int HeadCount = 30;

class Regeneration : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("dealgen-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

// Settings small enough for a test: the tables differ only in how many deals are asked for and
// by how many threads.
DealTableGenerator::Options QuickRun(int count, int threads) {
    DealTableGenerator::Options options;
    options.Count = count;
    options.Budget = 20000;
    options.Playouts = 8;
    options.Threads = threads;
    return options;
}

std::vector<std::string> Head(const std::vector<std::string>& lines, size_t count) {
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(count, lines.size()))};
}

}  // namespace

// The tool with its shipped settings deals the same tables again, byte for byte: the first
// rows of every table and solution file, and the whole first-deal file.
TEST_F(Regeneration, ToolRedealsTheHeadOfTheShippedTables) {
    const std::string command = std::string(KL_BINARY_DIR) + "/tools/dealgen --out '" + folder.string() +
                                "' --count " + std::to_string(HeadCount) + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (std::string_view file : {DealTableFiles::OneCardTable, DealTableFiles::ThreeCardTable, DealTableFiles::OneCardSolutions,
                                  DealTableFiles::ThreeCardSolutions}) {
        const auto made = Lines(ReadText(folder / file));
        const auto shipped = Lines(ReadText(DataFolder() / file));
        ASSERT_EQ(made.size(), HeadCount + 1u) << file;
        EXPECT_EQ(made, Head(shipped, HeadCount + 1)) << file;
    }
    EXPECT_EQ(ReadText(folder / DealTableFiles::FirstDealSolutions), ReadText(DataFolder() / DealTableFiles::FirstDealSolutions));

    // The short run rates its own deals among themselves, from what it recorded.
    const auto one = DealTableFiles::ParseSolutions(ReadText(folder / DealTableFiles::OneCardSolutions));
    const auto three = DealTableFiles::ParseSolutions(ReadText(folder / DealTableFiles::ThreeCardSolutions));
    ASSERT_TRUE(one && three);
    EXPECT_EQ(ReadText(folder / DealTableFiles::DifficultyTable),
              DealTableFiles::DifficultyText(DifficultyRanking::Rate(*one), DifficultyRanking::Rate(*three)));
}

// How the seeds are shared out among threads never shows in the tables.
TEST(DealTableGenerator, ThreadCountDoesNotChangeTheTable) {
    const auto alone = DealTableGenerator(QuickRun(12, 1)).Build(3, 77);
    const auto shared = DealTableGenerator(QuickRun(12, 5)).Build(3, 77);
    ASSERT_EQ(alone.Records.size(), 12u);
    EXPECT_EQ(DealTableFiles::SolutionsText(alone.Records), DealTableFiles::SolutionsText(shared.Records));
    EXPECT_EQ(alone.SeedsTried, shared.SeedsTried);
    EXPECT_GE(alone.SeedsTried, 12);
    for (size_t i = 0; i < alone.Records.size(); ++i) EXPECT_EQ(alone.Records[i].Id, static_cast<int>(i));
}

// A longer run starts with exactly the deals of a shorter one.
TEST(DealTableGenerator, ShortRunIsTheHeadOfALongerOne) {
    const auto shortRun = DealTableGenerator(QuickRun(5, 3)).Build(1, 500);
    const auto longRun = DealTableGenerator(QuickRun(15, 3)).Build(1, 500);
    ASSERT_EQ(longRun.Records.size(), 15u);
    const std::vector<DealRecord> head(longRun.Records.begin(), longRun.Records.begin() + 5);
    EXPECT_EQ(DealTableFiles::SolutionsText(shortRun.Records), DealTableFiles::SolutionsText(head));
}
