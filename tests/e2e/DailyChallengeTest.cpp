/*
 * Plays the daily challenge through whole scripted game runs, with the wall clock set to 20
 * December 2026 so that month keys and today's date are known. Prepare writes a save in which 12
 * December is a known deal, and the script then plays that deal's stored solution. After each
 * action an observer stores a Seen under the script line's number. The checks find their lines by
 * text and compare what was seen there, then read the saved module for what outlasted the run.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "client/Client.h"
#include "engine/core/Node.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "foundation/util/WallClock.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/DailyChallengeManager.h"

namespace fs = std::filesystem;
using namespace Scripts;

namespace {

// The draw-one table's deal 0 and its winning line, as the solution table holds it.
constexpr int DealIndex = 0;

std::string SolutionLine() { return SolutionCell("OneCard.solutions.tsv", std::to_string(DealIndex), 8); }

// The Unix time of a local date-time, as the script's clock action reads one.
int64_t LocalUnix(int year, int month, int day, int hour) {
    // tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11. The
    // -1 lets mktime work out whether daylight saving holds on that date.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// What the daily challenge and the display's red point were after one action.
struct Seen {
    bool redPoint = false;
    std::string current;
    std::string previous;
    std::string selected;
    bool playing = false;
};

Seen Look() {
    // Each step is guarded because the first actions may come before the window, the node or the
    // client exists. Whatever is missing leaves its default: no red point, an empty key, not
    // playing.
    Seen seen;
    if (Engine::WindowManager* windows = Engine::WindowManager::Current())
        if (Engine::Window* hud = windows->Get(1001))
            if (Engine::Node* point = hud->Root().Find("Content/Bottom/Table/Play/RedPoint"))
                seen.redPoint = point->ActiveSelf();
    if (const DailyChallengeManager* daily = Client::Inst ? Client::Inst->DailyChallenge : nullptr) {
        if (daily->currentMonth) seen.current = daily->currentMonth->Key();
        if (daily->previousMonth) seen.previous = daily->previousMonth->Key();
        if (daily->selectedLevel) seen.selected = daily->selectedLevel->Key();
        seen.playing = daily->isPlaying;
    }
    return seen;
}

// A player past the guide on 20 December 2026, with moves made by hand only, whose 12
// December will deal the draw-one table's deal 0.
void Prepare(E2eRun& run) {
    // The order matters: this first run makes the game write its own save, which is then read,
    // changed in two places and written back.
    run.PastTheGuide();
    const JObjectPtr document = E2eRun::Document(run.Folder() / "data");
    ASSERT_NE(document, nullptr);
    document->OptObject("ModGame")->Set("IsAutoMoveSet", JToken::Create(false));
    // The last element of the day's array is false here and true after the win, as the portrait
    // test checks at its end. IsTodayShow false stands for a calendar not yet opened today.
    document->Set("ModDailyChallenge", JObject::Parse(R"({"2026-12":{"12":[true,0,false]},"IsTodayShow":false})"));
    run.WriteSave(document->ToString());
}

class DailyChallengeRun : public ::testing::Test {
protected:
    // gtest calls TearDown even when an ASSERT ends the test early, so the set clock does not
    // reach the tests that follow.
    void SetUp() override { WallClock::Set(LocalUnix(2026, 12, 20, 10)); }
    void TearDown() override { WallClock::UseSystemClock(); }
};

TEST_F(DailyChallengeRun, ADayPlayedFromTheCalendarWinsItsMedalAcrossTheTurnOfTheYear) {
    const std::string solution = SolutionLine();
    ASSERT_FALSE(solution.empty());
    E2eRun run;
    Prepare(run);
    const fs::path shots = ShotFolder(run);
    std::vector<std::string> lines = ScriptLines("daily-challenge.jsonl", shots);
    const int movesAt = LineOf(lines, "# the day's moves");
    ASSERT_GT(movesAt, 0);
    const std::vector<std::string> moves = MovesOf(solution);
    lines.erase(lines.begin() + movesAt - 1);
    lines.insert(lines.begin() + movesAt - 1, moves.begin(), moves.end());

    std::map<int, Seen> seen;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        EXPECT_TRUE(r.ok) << "line " << r.line << " " << r.kind << ": " << r.note;
        seen[r.line] = Look();
    };
    ASSERT_EQ(run.Run(lines, std::nullopt, std::pair{1080, 1920}), 0);

    // Lines are looked up after the moves went in, because the insertion shifts every later line
    // and the observer's numbers are those of the final list.
    const int hudOpen = LineOf(lines, R"("window":1001,"open":true)");
    EXPECT_TRUE(seen[hudOpen].redPoint) << "the calendar was not opened today";
    EXPECT_EQ(seen[hudOpen].current, "2026-12");
    EXPECT_EQ(seen[hudOpen].previous, "2026-11");
    const int play = LineOf(lines, "Content/Bottom/BtnPlay");
    // The three script lines just before the Play press are calendar taps: a future day, the 5th,
    // then the 12th. The offsets need them to stay next to each other.
    EXPECT_EQ(seen[play - 1].selected, "2026-12-12");
    const int shot = LineOf(lines, "daily-calendar-portrait.png");
    EXPECT_EQ(seen[shot].selected, "2026-12-20") << "today is offered first";
    EXPECT_EQ(seen[play - 3].selected, "2026-12-20") << "a future day takes no tap";
    EXPECT_EQ(seen[play - 2].selected, "2026-12-5");
    const int backAtTable = LineOf(lines, R"({"action":"settle"})", play);
    EXPECT_TRUE(seen[backAtTable].playing);
    EXPECT_FALSE(seen[backAtTable].redPoint) << "the calendar was opened today";
    const int browsed = LineOf(lines, "Content/Title/BtnClose", backAtTable);
    // Picking another day while the 12th is in play moves the selection alone; the 3rd gets no
    // entry in the save, as checked below.
    EXPECT_EQ(seen[browsed - 1].selected, "2026-12-3");
    const int midnight = LineOf(lines, "Daily refresh for a new day", browsed);
    // Month keys carry no leading zero. Midnight moves both months on by one, yet the day being
    // played goes on.
    EXPECT_EQ(seen[midnight].current, "2027-1");
    EXPECT_EQ(seen[midnight].previous, "2026-12");
    EXPECT_TRUE(seen[midnight].playing);
    EXPECT_TRUE(seen[midnight].redPoint) << "a new day: the calendar waits to be opened again";
    const int calendarAgain = LineOf(lines, R"("window":1004,"open":true)", midnight);
    EXPECT_FALSE(seen[calendarAgain].playing);
    EXPECT_FALSE(seen[calendarAgain].redPoint);

    const JObjectPtr daily = run.Saved("ModDailyChallenge");
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->Keys().front(), "2027-1");
    const JObjectPtr december = daily->OptObject("2026-12");
    ASSERT_TRUE(december);
    // The win came after midnight on 1 January, but the medal belongs to the day played, so it is
    // stored under December.
    EXPECT_EQ(december->OptArray("12")->ToString(), "[true,0,true]");
    EXPECT_FALSE(december->Contains("5"));
    EXPECT_FALSE(december->Contains("3"));
    EXPECT_FALSE(daily->Contains("2026-11"));
    EXPECT_EQ(daily->OptInt("TotalWinCount", 0), 1);
    // The fallback is true, so a missing member fails the check just as a wrong one does.
    EXPECT_FALSE(daily->OptBool("IsIng", true));
    EXPECT_FALSE(daily->Contains("SelectedLevel"));
    EXPECT_TRUE(fs::exists(shots / "daily-calendar-portrait.png"));
    EXPECT_TRUE(fs::exists(shots / "daily-calendar-won.png"));
}

TEST_F(DailyChallengeRun, TheCalendarOpensOnALandscapeScreen) {
    E2eRun run;
    Prepare(run);
    const fs::path shots = ShotFolder(run);
    // The size is needed even though no position is checked: Run gives the script a way to take
    // screenshots when it has a display.
    ASSERT_EQ(run.Run(ScriptLines("daily-challenge-landscape.jsonl", shots), std::nullopt, std::pair{1920, 1080}), 0);
    EXPECT_TRUE(fs::exists(shots / "daily-calendar-landscape.png"));
    const JObjectPtr daily = run.Saved("ModDailyChallenge");
    ASSERT_TRUE(daily);
    EXPECT_TRUE(daily->OptBool("IsTodayShow", false));
}

}  // namespace
