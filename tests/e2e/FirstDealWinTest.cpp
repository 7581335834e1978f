#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "json/JArray.h"
#include "json/JObject.h"

using namespace Scripts;

namespace {

// The draw-one winning line of the first deal, as the deal's solution table holds it.
std::string DrawOneLine() { return SolutionCell("FirstDeal.solutions.tsv", "1", 4); }

// The line, then the table left to settle and the game quit.
std::vector<std::string> ScriptOf(const std::string& line) {
    std::vector<std::string> script = MovesOf(line);
    script.insert(script.end(), {Settle, Quit});
    return script;
}

int Slot0(const JObjectPtr& stats, const char* key) {
    const JArrayPtr slots = stats->OptArray(key);
    return slots && slots->Count() > 0 ? slots->At(0)->OptInt(-1) : -1;
}

TEST(FirstDealWin, TheWinningLinePlayedOnTheTableIsCountedAsOneWonGame) {
    const std::string line = DrawOneLine();
    ASSERT_FALSE(line.empty());
    E2eRun run;
    // Every foundation move of the line is made by hand, so nothing may go up on its own.
    Scripts::PastTheGuideWith(run, "IsAutoMoveSet", false);
    const std::vector<std::string> script = ScriptOf(line);
    size_t moves = 0, made = 0, taps = 0, drags = 0;
    for (const std::string& s : script) moves += s != Settle && s != Quit;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        made += r.ok && (r.kind == "drag" || r.kind == "stock" || r.kind == "tap");
        taps += r.ok && r.kind == "tap";
        drags += r.ok && r.kind == "drag";
    };
    ASSERT_EQ(run.Run(script), 0);
    EXPECT_FALSE(run.Logged(": failed")) << "every step of the line is a legal move";
    EXPECT_EQ(made, moves);
    EXPECT_GT(taps, 0u);
    EXPECT_GT(drags, 0u);

    const JObjectPtr game = run.Saved("ModGame");
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->Contains("ClickCard"));
    EXPECT_FALSE(game->Contains("DataInMatch"));
    EXPECT_EQ(game->OptString("Data", ""), "|");
    EXPECT_EQ(game->OptInt("Move", -1), 0);
    EXPECT_EQ(game->OptInt("Timer", -1), 0);
    EXPECT_EQ(game->OptInt("Score", -1), 0);
    EXPECT_EQ(game->OptInt("WinCount", 0), 1);
    EXPECT_EQ(game->OptInt("WinStreak", 0), 1);

    const JObjectPtr stats = game->OptObject("Stats");
    ASSERT_TRUE(stats);
    EXPECT_EQ(Slot0(stats, "PlayCount"), 1);
    EXPECT_EQ(Slot0(stats, "WinCount"), 1);
    EXPECT_GT(Slot0(stats, "BestMove"), 0);
}

}  // namespace
