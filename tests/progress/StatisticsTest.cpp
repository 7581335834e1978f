/*
 * Checks how GameStatistics sorts results into six slots, one for each pair of scoring mode and
 * draw rule, and what it keeps in them. Tests feed results in through the Add and Set methods, or
 * load saved JSON through FromText, then read them back with the getters, the public arrays or
 * ToJson. The closing fixture also sets up a client with an event hub, which has to exist before
 * the statistics are built, since they subscribe to the day change on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "progress/GameStatistics.h"

namespace {

constexpr ScoringMode Standard = ScoringMode::Standard;
constexpr ScoringMode Vegas = ScoringMode::Vegas;
constexpr ScoringMode Cumulative = ScoringMode::CumulativeVegasSet;

// The text must parse, because the result is dereferenced unchecked. The parsed object is a
// temporary that lives until the constructor has returned.
std::unique_ptr<GameStatistics> FromText(const std::string& text) {
    return std::make_unique<GameStatistics>(*JObject::Parse(text));
}

// Slots come in pairs: twice the mode's position, plus one for draw three, so Vegas with draw
// three is 2 + 1 = 3. A value outside the enum goes to slot 0 whatever the draw, so it can't index
// past the arrays.
TEST(StatisticsTest, EachModeAndDrawHasItsSlot) {
    struct Case {
        ScoringMode mode;
        bool drawOne;
        int slot;
    };
    const Case cases[] = {
        {Standard, true, 0},   {Standard, false, 1},   {Vegas, true, 2},
        {Vegas, false, 3},     {Cumulative, true, 4},  {Cumulative, false, 5},
        {static_cast<ScoringMode>(7), false, 0},  // a mode that is none
        {static_cast<ScoringMode>(-1), true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameStatistics::SlotOf(c.mode, c.drawOne), c.slot) << static_cast<int>(c.mode) << " " << c.drawOne;
}

// Comparing the whole text fixes the order of the arrays, the ".0" on whole times, and zeros in
// the five other slots. The one AddScore call feeds three arrays: best, today's best and total.
TEST(StatisticsTest, AWinInVegasDrawThreeChangesSlotThreeOnly) {
    GameStatistics stats;
    stats.AddPlay(Vegas, false);
    stats.AddWin(Vegas, false);
    stats.AddWinStreak(Vegas, false);
    stats.SetBestMove(Vegas, false, 95);
    stats.AddScore(Vegas, false, 52);
    stats.SetBestTime(Vegas, false, 210.5f);
    EXPECT_EQ(stats.ToJson()->ToString(),
              "{\"PlayCount\":[0,0,0,1,0,0],\"WinCount\":[0,0,0,1,0,0],\"WinStreak\":[0,0,0,1,0,0],"
              "\"BestMove\":[0,0,0,95,0,0],\"BestTime\":[0.0,0.0,0.0,210.5,0.0,0.0],\"BestScore\":[0,0,0,52,0,0],"
              "\"TodayBestScore\":[0,0,0,52,0,0],\"TotalScore\":[0,0,0,52,0,0]}");
    EXPECT_EQ(stats.GetWinStreak(Vegas, false), 1);
    EXPECT_EQ(stats.GetBestMove(Vegas, true), 0);
}

// Zero stands for "no record yet", so 120 replaces it although it is higher. Zero or negative
// input must be ignored: taken as a record, it would look like an empty slot or could never be
// beaten.
TEST(StatisticsTest, BestMovesAndTimesKeepTheLowestAboveZero) {
    GameStatistics stats;
    struct Step {
        int moves;
        float seconds;
        int bestMoves;
        float bestSeconds;
    };
    const Step steps[] = {
        {120, 300, 120, 300},  // the first win sets both
        {130, 320, 120, 300},  // worse keeps them
        {0, 0, 120, 300},      // nothing of a game without moves or time
        {-4, -1, 120, 300},
        {100, 250.5f, 100, 250.5f},
    };
    for (const Step& s : steps) {
        stats.SetBestMove(Standard, false, s.moves);
        stats.SetBestTime(Standard, false, s.seconds);
        EXPECT_EQ(stats.GetBestMove(Standard, false), s.bestMoves) << s.moves;
        EXPECT_FLOAT_EQ(stats.GetBestTime(Standard, false), s.bestSeconds) << s.seconds;
    }
    // Each ordered comparison with NaN is false, so a NaN needs to fail the test for a better time
    // rather than slip past a test for a bad one.
    stats.SetBestTime(Standard, false, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(stats.GetBestTime(Standard, false), 250.5f);
}

TEST(StatisticsTest, ScoresKeepTheBestAndAddUpTheTotal) {
    GameStatistics stats;
    stats.AddScore(Cumulative, true, 300);
    stats.AddScore(Cumulative, true, 120);
    EXPECT_EQ(stats.GetBestScore(Cumulative, true), 300);
    EXPECT_EQ(stats.GetTodayBestScore(Cumulative, true), 300);
    EXPECT_EQ(stats.GetTotalScore(Cumulative, true, false), 420);
    // A total at the top of the range stays there.
    stats.TotalScore[4] = INT_MAX - 10;
    // INT_MAX - 10 + 100 doesn't fit an int, and signed overflow is undefined, so the addition has
    // to stop at INT_MAX.
    stats.AddScore(Cumulative, true, 100);
    EXPECT_EQ(stats.GetTotalScore(Cumulative, true, false), INT_MAX);
    stats.TotalScore[0] = 5;
    // With the last argument true the getter sums over the slots and ignores the one named. Here 5
    // + INT_MAX has to stop at the limit as well.
    EXPECT_EQ(stats.GetTotalScore(Standard, true, true), INT_MAX);
}

// Surplus entries are dropped and missing ones stay 0. An entry that is no number becomes 0 in its
// own place without shifting those after it, and 2.9 is cut to 2. A member that is absent or no
// array leaves the slots at zero.
TEST(StatisticsTest, SavedArraysFillAtMostSixSlots) {
    struct Case {
        const char* saved;
        GameStatistics::Slots<int> plays;
    };
    const Case cases[] = {
        {"{\"PlayCount\":[1,2,3,4,5,6,7,8]}", {1, 2, 3, 4, 5, 6}},
        {"{\"PlayCount\":[4,5,6]}", {4, 5, 6, 0, 0, 0}},
        {"{\"PlayCount\":[1,\"x\",true,null,2.9,3]}", {1, 0, 0, 0, 2, 3}},
        {"{\"PlayCount\":7}", {}},
        {"{}", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FromText(c.saved)->PlayCount, c.plays) << c.saved;
}

// The fraction is lost on loading, not on saving: ToJson writes 210.5 as it is, while the
// constructor turns 93.7 into 93.
TEST(StatisticsTest, ABestTimeComesBackWholeAfterARestart) {
    GameStatistics stats;
    stats.SetBestTime(Standard, true, 93.7f);
    EXPECT_FLOAT_EQ(stats.GetBestTime(Standard, true), 93.7f);
    const auto again = std::make_unique<GameStatistics>(*stats.ToJson());
    EXPECT_FLOAT_EQ(again->GetBestTime(Standard, true), 93.0f);
}

// An empty slot must answer 0 instead of dividing by zero. Two wins in four plays of slot 1 give
// 0.5, both for that slot and over all slots, since the others are empty.
TEST(StatisticsTest, WinRateIsZeroWithoutPlays) {
    GameStatistics stats;
    EXPECT_FLOAT_EQ(stats.GetWinRate(Standard, true, true), 0);
    for (int i = 0; i < 4; ++i) stats.AddPlay(Standard, false);
    stats.AddWin(Standard, false);
    stats.AddWin(Standard, false);
    EXPECT_FLOAT_EQ(stats.GetWinRate(Standard, false, true), 0.5f);
    EXPECT_FLOAT_EQ(stats.GetWinRate(Vegas, true, true), 0.5f);  // all: whatever slot is named
    EXPECT_FLOAT_EQ(stats.GetWinRate(Standard, false, false), 0.5f);
    EXPECT_FLOAT_EQ(stats.GetWinRate(Standard, true, false), 0);
    EXPECT_EQ(stats.GetPlayCount(Standard, true, true), 4);
    EXPECT_EQ(stats.GetWinCount(Standard, true, false), 0);
}

// Every slot starts above zero in every array, so a slot or array that Reset passed over would
// show up either by itself or in the sums.
TEST(StatisticsTest, ResetAnswersZeroEverywhere) {
    auto stats = FromText(
        "{\"PlayCount\":[3,1,1,1,1,1],\"WinCount\":[2,1,1,1,1,1],\"WinStreak\":[2,1,1,1,1,1],"
        "\"BestMove\":[80,1,1,1,1,1],\"BestTime\":[90,1,1,1,1,1],\"BestScore\":[500,1,1,1,1,1],"
        "\"TodayBestScore\":[400,1,1,1,1,1],\"TotalScore\":[900,1,1,1,1,1]}");
    stats->Reset();
    for (ScoringMode mode : {Standard, Vegas, Cumulative}) {
        for (bool drawOne : {true, false}) {
            for (bool all : {true, false}) {
                EXPECT_EQ(stats->GetPlayCount(mode, drawOne, all), 0);
                EXPECT_EQ(stats->GetWinCount(mode, drawOne, all), 0);
                EXPECT_EQ(stats->GetTotalScore(mode, drawOne, all), 0);
                EXPECT_EQ(stats->GetWinRate(mode, drawOne, all), 0);
            }
            EXPECT_EQ(stats->GetWinStreak(mode, drawOne), 0);
            EXPECT_EQ(stats->GetBestMove(mode, drawOne), 0);
            EXPECT_EQ(stats->GetBestTime(mode, drawOne), 0);
            EXPECT_EQ(stats->GetBestScore(mode, drawOne), 0);
            EXPECT_EQ(stats->GetTodayBestScore(mode, drawOne), 0);
        }
    }
}

TEST(StatisticsTest, ALossEndsTheStreakOfItsSlotOnly) {
    GameStatistics stats;
    for (int i = 0; i < 3; ++i) {
        stats.AddWinStreak(Standard, true);
        stats.AddWinStreak(Standard, false);
    }
    stats.ResetWinStreak(Standard, false);
    EXPECT_EQ(stats.GetWinStreak(Standard, true), 3);
    EXPECT_EQ(stats.GetWinStreak(Standard, false), 0);
}

// The day change reaches the statistics through the event hub of the client.
class StatisticsDayTest : public testing::Test {
protected:
    void SetUp() override {
        client_ = world_.CreateNode("Client").Add<Client>();
        client_->Event = &events_;
    }

    // Declared ahead of the world, so it is destroyed after it and the client's pointer to the hub
    // stays valid while the world goes down.
    EventManager events_;
    Engine::World world_;
    Client* client_ = nullptr;
};

TEST_F(StatisticsDayTest, TheDayChangeClearsTodaysBestScoresAndKeepsTheBest) {
    auto stats = FromText("{\"BestScore\":[500,0,0,0,0,70],\"TodayBestScore\":[400,0,0,0,0,60]}");
    events_.Dispatch(ClientEvent::DailyRefresh);
    EXPECT_EQ(stats->TodayBestScore, (GameStatistics::Slots<int>{}));
    EXPECT_EQ(stats->BestScore, (GameStatistics::Slots<int>{500, 0, 0, 0, 0, 70}));
    // 120 is below the all-time best of 500 but still becomes today's best, because the day change
    // put that back to 0.
    stats->AddScore(Standard, true, 120);
    EXPECT_EQ(stats->GetTodayBestScore(Standard, true), 120);
    EXPECT_EQ(stats->GetBestScore(Standard, true), 500);

    // Statistics replaced at a reload stop listening: only the new ones hear the next day.
    stats = FromText("{\"TodayBestScore\":[9,0,0,0,0,0]}");
    // The new object is built before the assignment destroys the old one, so for a moment both
    // listen. A count of 1 shows that the destructor unsubscribed.
    EXPECT_EQ(events_.ListenerCount(ClientEvent::DailyRefresh), 1u);
    events_.Dispatch(ClientEvent::DailyRefresh);
    EXPECT_EQ(stats->GetTodayBestScore(Standard, true), 0);
    stats.reset();
    EXPECT_EQ(events_.ListenerCount(ClientEvent::DailyRefresh), 0u);
}

}  // namespace
