/*
 * Plays scripted runs of the game from a prepared save and checks the daily tasks by what the runs
 * leave behind: the saved modules, the log and the screenshots. OneWinShort writes the save before
 * the first run, so that one win finishes the three tasks together. RedPoints hooks into the run
 * and records the task button's mark per script line, which the test reads after the run has
 * ended. Later runs in the same test go on from the save that the earlier one wrote, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "engine/core/Node.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "json/JObject.h"
#include "progress/GameDataManager.h"

namespace fs = std::filesystem;
using namespace Scripts;

namespace {

// The fallback of -1 sets an item without a stored amount apart from one whose amount is 0.
int Amount(const E2eRun& run, const char* item) { return run.Saved("ModBag")->OptObject(item)->OptInt("Amount", -1); }

JObjectPtr SavedTask(const E2eRun& run, const char* id) {
    return run.Saved("ModTask")->OptObject("Tasks")->OptObject(id);
}

// A player past the first-play guide with tasks open, whose three tasks each lack one win:
// two games (1 won), two without hints (1 won), five games (4 won). Moves are made by hand. The
// first stage's task and its progress can be another.
void OneWinShort(E2eRun& run, const char* firstTask = "101", int firstProgress = 1) {
    // The save is edited and written back whole, so this must come first: the members not set
    // below stay as PastTheGuide left them.
    run.PastTheGuide();
    const JObjectPtr doc = E2eRun::Document(run.Folder() / "data");
    // A fatal assertion returns from this helper alone; the calling test still goes on to its next
    // line.
    ASSERT_NE(doc, nullptr);
    doc->OptObject("ModGame")->Set("IsAutoMoveSet", JToken::Create(false));
    doc->OptObject("ModGame")->Set("WinCount", JToken::Create(1));
    // With the defaults the text begins
    // {"Rewarded":false,"Tasks":{"101":{"Progress":1,"Rewarded":false}, and the fixed entries 202
    // and 301 follow. A first task with either of those ids would repeat a key.
    doc->Set("ModTask", JObject::OptParse(std::string(R"({"Rewarded":false,"Tasks":{")") + firstTask + R"(":{"Progress":)" +
                                          std::to_string(firstProgress) + R"(,"Rewarded":false},)"
                                          R"("202":{"Progress":1,"Rewarded":false},"301":{"Progress":4,"Rewarded":false}}})"));
    run.WriteSave(doc->ToString());
}

// Whether the display's task button shows its red point, after each action (by script line).
struct RedPoints {
    // Keyed by script line; a line that reports more than once keeps its last state.
    std::map<int, bool> shown;
    // The observer holds a pointer to this object, so the object must outlive the runs it watches.
    // Setting it replaces any observer the run had.
    void Watch(E2eRun& run) {
        shown.clear();
        run.observe = [this](const ScriptRunner::Result& r, GameManager*) {
            Engine::WindowManager* windows = Engine::WindowManager::Current();
            Engine::Window* hud = windows != nullptr ? windows->Get(1001) : nullptr;
            const Engine::Node* dot = hud != nullptr ? hud->Root().Find("Content/Bottom/Mods/Left/BtnTask/RedPoint") : nullptr;
            // A missing window or button is stored as false too, so an entry proves that the line
            // ran, not that the button was there.
            shown[r.line] = dot != nullptr && dot->ActiveInHierarchy();
        };
    }
};

// The first list is taken by value, so the caller's own list keeps its length, which the test
// below uses as the offset of the second script.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Task, AWinFinishesTheTasksWhoseCollectsPayTheChestOnceAndANewDayBringsNewOnes) {
    E2eRun run;
    OneWinShort(run);
    const fs::path shots = ShotFolder(run);
    // Amounts from before the first run are the baseline for both launches: a chest paid twice
    // would show as magic + 2.
    const int magic = Amount(run, "3001");
    const int shuffle = Amount(run, "3002");
    ASSERT_GE(magic, 0);

    const std::vector<std::string> win = ScriptLines("task-first-deal-win.jsonl", shots);
    ASSERT_GT(win.size(), 100u);
    RedPoints dots;
    dots.Watch(run);
    ASSERT_EQ(run.Run(Joined(win, ScriptLines("task-collect.jsonl", shots)), std::string(GameDataManager::FirstDeal),
                      std::pair{1080, 1920}),
              0);
    EXPECT_FALSE(run.Logged(": failed"));
    // Lines of the collect script, after the win's.
    const int at = static_cast<int>(win.size());
    // Presence is asserted first because operator[] adds a false entry for an absent line, which
    // would let the EXPECT_FALSE checks pass without any observation.
    for (int line : {3, at + 7, at + 14, at + 17}) ASSERT_TRUE(dots.shown.count(line)) << line;
    EXPECT_FALSE(dots.shown[3]) << "before the win";
    EXPECT_TRUE(dots.shown[at + 7]) << "once the win counted";
    EXPECT_TRUE(dots.shown[at + 14]) << "a task is still to collect";
    EXPECT_FALSE(dots.shown[at + 17]) << "all collected";
    for (const char* id : {"101", "202", "301"}) {
        SCOPED_TRACE(id);
        // The std::string makes this a comparison of text rather than of pointers. One win takes
        // 301 from 4 to 5 and the other two from 1 to 2.
        EXPECT_EQ(SavedTask(run, id)->OptInt("Progress", -1), id == std::string("301") ? 5 : 2);
        EXPECT_TRUE(SavedTask(run, id)->OptBool("Rewarded", false));
    }
    EXPECT_TRUE(run.Saved("ModTask")->OptBool("Rewarded", false));
    EXPECT_EQ(Amount(run, "3001"), magic + 1);
    EXPECT_EQ(Amount(run, "3002"), shuffle + 1);
    for (const char* file : {"task-window-collect.png", "task-chest-award.png", "task-window-done.png"})
        EXPECT_TRUE(fs::exists(shots / file)) << file;

    // The next launch: nothing paid again; then midnight.
    ASSERT_EQ(run.Run(ScriptLines("task-next-day.jsonl", shots), std::nullopt, std::pair{1080, 1920}), 0);
    EXPECT_FALSE(run.Logged("[ModTask] Chest paid"));
    EXPECT_EQ(Amount(run, "3001"), magic + 1);
    EXPECT_EQ(Amount(run, "3002"), shuffle + 1);
    const JObjectPtr tasks = run.Saved("ModTask");
    // The fallback is the opposite of the expected value, here and in the loop, so a missing
    // member fails the check instead of passing it.
    EXPECT_FALSE(tasks->OptBool("Rewarded", true));
    ASSERT_EQ(tasks->OptObject("Tasks")->Count(), 3);
    // The ids are left open: the new day must bring three tasks without progress or reward,
    // whichever they are.
    for (auto it = tasks->OptObject("Tasks")->begin(); it != tasks->OptObject("Tasks")->end(); ++it) {
        SCOPED_TRACE(it.Key());
        EXPECT_EQ((*it)->OptObject(JObjectPtr())->OptInt("Progress", -1), 0);
        EXPECT_FALSE((*it)->OptObject(JObjectPtr())->OptBool("Rewarded", true));
    }
    EXPECT_TRUE(fs::exists(shots / "task-window-new-day.png"));
}

TEST(Task, TheWindowHeldSideways) {
    E2eRun run;
    OneWinShort(run);
    const fs::path shots = ShotFolder(run);
    ASSERT_EQ(run.Run(ScriptLines("task-landscape.jsonl", shots), std::nullopt, std::pair{1920, 1080}), 0);
    EXPECT_TRUE(fs::exists(shots / "task-window-landscape.png"));
}

TEST(Task, TheGoToOfADailyChallengeTaskOpensTheCalendar) {
    E2eRun run;
    // Task 102 takes the place of 101 in the save, at progress 0, so it is still unfinished when
    // the script runs.
    OneWinShort(run, "102", 0);
    ASSERT_EQ(run.Run(ScriptLines("task-go-to-calendar.jsonl", ShotFolder(run))), 0);
    EXPECT_FALSE(run.Logged("is not registered"));
}

}  // namespace
