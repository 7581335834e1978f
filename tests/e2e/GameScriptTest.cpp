/*
 * Tests the script actions themselves: presses, expectations, clock, network, pause and resume.
 * Some tests load a script file and others list their lines in place; in both, the numbers in the
 * log count the lines from 1. Results are read from the run's log and save, or sampled by an
 * observer after each action where a value changes during the run. The last test calls the time
 * parser directly, without a run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "foundation/util/WallClock.h"
#include "platform/NetworkReachability.h"

namespace fs = std::filesystem;

using Scripts::ScriptLines;
using Scripts::ShotFolder;

TEST(GameScript, TheDisplaysButtonsAndTheGameMenuArePressedThroughTheWindows) {
    E2eRun run;
    run.PastTheGuide();
    const fs::path shots = ShotFolder(run);
    const std::vector<std::string> lines = ScriptLines("hud-and-menu.jsonl", shots);
    // Guards the line numbers checked below, which make sense only with the whole script loaded.
    ASSERT_GT(lines.size(), 10u);
    ASSERT_EQ(run.Run(lines, std::nullopt, std::pair{1080, 1920}), 0);
    // The tap moved two cards (the second ace followed), the undo took one back, the hint
    // was counted.
    const JObjectPtr game = run.Saved("ModGame");
    EXPECT_EQ(game->OptInt("UseHintTimes", 0), 1);
    // Two cards moved and one undo make 3: an undo adds to the count. If it took a move back, the
    // count would be 1.
    EXPECT_EQ(game->OptInt("Move", 0), 3);
    EXPECT_TRUE(run.Logged("[Script] line 16 press: ok"));
    EXPECT_TRUE(run.Logged("[Script] line 17 expect: ok (window 2001 closed)"));
    EXPECT_TRUE(fs::exists(shots / "script-menu.png"));
}

// The award window as a player meets it: the game opened on a new day gives the daily gift, and
// a tap on the panel closes it.
TEST(GameScript, TheDailyGiftOfANewDayShowsInTheAwardWindowUntilItsPanelIsTapped) {
    E2eRun run;
    run.PastTheGuide();
    const fs::path shots = ShotFolder(run);
    const std::vector<std::string> lines = ScriptLines("daily-gift.jsonl", shots);
    ASSERT_GT(lines.size(), 8u);
    const int before = run.Saved("ModBag")->OptObject("3001")->OptInt("Amount", -1);
    // Rules out the -1 of a missing entry, so the later comparison is between two real amounts.
    ASSERT_GE(before, 0);
    ASSERT_EQ(run.Run(lines, std::nullopt, std::pair{1080, 1920}), 0);
    EXPECT_TRUE(run.Logged("[Script] line 10 expect: ok (window 1010 closed)"));
    // Exactly one more: the gift is given once, and closing the window does not give it again.
    EXPECT_EQ(run.Saved("ModBag")->OptObject("3001")->OptInt("Amount", -1), before + 1);
    EXPECT_TRUE(run.Saved("ModPlayer")->OptBool("HasGetDailyReward", false));
    EXPECT_TRUE(fs::exists(shots / "award-daily-gift.png"));
}

TEST(GameScript, PressesAndExpectationsThatCannotHoldFailWithALineThatSaysWhy) {
    E2eRun run;
    run.PastTheGuide();
    const std::vector<std::string> lines = {
        Scripts::Settle,
        R"({"action":"press","window":2001,"path":"Content/BtnNewGame"})",
        R"({"action":"press","window":1001,"path":"Content/NoSuchButton"})",
        R"({"action":"expect","window":2001,"open":true,"within":0.5})",
        R"({"action":"press","window":1001,"path":"Content/Bottom/Table/Play/Button"})",
        // The menu's backdrop now lies over the display's buttons.
        R"({"action":"press","window":1001,"path":"Content/Bottom/Table/Hint/Button","within":0.5})",
        Scripts::Tap(29),
        R"({"action":"expect","log":"no such line","within":0.2})",
        R"({"action":"expect","log":"[Script]","count":0})",
        R"({"action":"teleport"})",
    };
    EXPECT_EQ(run.Run(lines), 1);
    EXPECT_TRUE(run.Logged("line 2 press: failed (window 2001 is not open)"));
    EXPECT_TRUE(run.Logged("line 3 press: failed (window 1001 has no element Content/NoSuchButton)"));
    EXPECT_TRUE(run.Logged("line 4 expect: failed (window 2001 closed)"));
    EXPECT_TRUE(run.Logged("line 5 press: ok"));
    // The closing bracket is left out on purpose: the logged reason goes on after these words.
    EXPECT_TRUE(run.Logged("line 6 press: failed (Content/Bottom/Table/Hint/Button of window 1001 cannot be pressed"));
    EXPECT_TRUE(run.Logged("line 7 tap: failed (window 2001 Window_GameStart covers the table)"));
    EXPECT_TRUE(run.Logged("line 8 expect: failed (nothing logged with \"no such line\")"));
    // The runner's own lines are not the game's.
    EXPECT_TRUE(run.Logged("line 9 expect: ok"));
    // An unknown action has its own wording, because there is no kind to report as failed.
    EXPECT_TRUE(run.Logged("[Script] line 10 is no action"));
}

TEST(GameScript, TheWallClockMovesWithWaitsAndIsSetAndAdvancedByTheScript) {
    E2eRun run;
    int64_t afterSet = 0, afterWait = 0, afterAdvance = 0;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        // Each value is taken right after its own line, so the differences below measure one
        // action each.
        if (r.line == 2) afterSet = WallClock::UnixSeconds();
        if (r.line == 3) afterWait = WallClock::UnixSeconds();
        if (r.line == 4) afterAdvance = WallClock::UnixSeconds();
    };
    ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"clock","set":"2027-03-01T10:00:00"})",
                       R"({"action":"wait","seconds":3})", R"({"action":"clock","advance":86400})", Scripts::Quit}),
              0);
    // The script's time is read by this same parser, so the machine's time zone drops out of the
    // comparison.
    const int64_t set = *ScriptRunner::ParseLocalTime("2027-03-01T10:00:00");
    // The clock may run on between being set and being read, hence up to one second here. The wait
    // and the advance are checked exactly.
    EXPECT_LE(afterSet - set, 1);
    EXPECT_EQ(afterWait - afterSet, 3);
    EXPECT_EQ(afterAdvance - afterWait, 86400);
    EXPECT_FALSE(WallClock::IsSet()) << "the run hands the calendar back";
}

TEST(GameScript, EachNewDayIsRefreshedOnceWhateverTheClockDoes) {
    E2eRun run;
    // The script needs a folder for pictures, but none are checked and the run has no display, so
    // the run's own folder will do.
    const std::vector<std::string> lines = ScriptLines("day-rollover.jsonl", run.Folder());
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(run.Run(lines), 0);
    size_t refreshes = 0;
    // The text has to start the line. A runner's line that quotes it, as an expect on this log
    // text may do, has it further in and is not counted.
    for (const std::string& l : run.Log()) refreshes += l.find("[ModSystem] Daily refresh for a new day") == 0 ? 1 : 0;
    // The first day of a new player, then 1, 2 and 3 January 2099, each once.
    EXPECT_EQ(refreshes, 4u);
}

TEST(GameScript, TheNetworkSwitchReachesTheStandInAndTheReachabilityTheGameReads) {
    E2eRun run;
    std::vector<bool> reachable;
    run.observe = [&](const ScriptRunner::Result&, GameManager*) { reachable.push_back(NetworkReachability::IsReachable()); };
    ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"network","on":false})",
                       R"({"action":"expect","log":"[Standin] Network off"})", R"({"action":"network","on":true})",
                       Scripts::Quit}),
              0);
    // One entry for each of the five lines: true after the settle, false after switching off and
    // during the expect, true after switching on and after the quit.
    EXPECT_EQ(reachable, (std::vector<bool>{true, false, false, true, true}));
}

TEST(GameScript, PauseAndResumeReachTheGameAsAPhonesHomeButtonWould) {
    E2eRun run;
    run.PastTheGuide();
    // The tap on card 14 comes first, so the pause meets a game in which a move has been asked
    // for. The settle after the resume must still come to an end for the run to return 0.
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Tap(14), R"({"action":"pause"})", R"({"action":"resume"})",
                       Scripts::Settle, Scripts::Quit}),
              0);
    EXPECT_TRUE(run.Logged("[Script] line 3 pause: ok"));
    EXPECT_TRUE(run.Logged("[Script] line 4 resume: ok"));
}

TEST(GameScript, LocalTimesAreReadStrictly) {
    EXPECT_TRUE(ScriptRunner::ParseLocalTime("2027-01-01T00:00:05"));
    // Each entry breaks one part of the form or the calendar. mktime would quietly turn 31
    // February into 3 March and 24:00 into the next day, so such values have to be refused, not
    // adjusted.
    for (const char* bad : {"2027-02-31T00:00:00", "2027-1-1", "2027-01-01 00:00:05", "2027-01-01T24:00:00",
                            "2027-01-01T00:00:05Z", "tomorrow", ""})
        EXPECT_FALSE(ScriptRunner::ParseLocalTime(bad)) << bad;
    // From one midnight to the next, with no clock change between them, is 24 * 3600 = 86400
    // seconds.
    EXPECT_EQ(*ScriptRunner::ParseLocalTime("2027-01-02T00:00:00") - *ScriptRunner::ParseLocalTime("2027-01-01T00:00:00"),
              86400);
}
