#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowManager.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/BagItem.h"
#include "table/GameManager.h"
#include "table/TableBackdrop.h"
#include "ui/windows/Component_ThemeItem.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_Statistics.h"
#include "ui/windows/Window_Theme.h"

namespace fs = std::filesystem;
using Scripts::ScriptLines;
using Scripts::LineOf;
using Scripts::ShotFolder;

namespace {

std::vector<int> Slots(const JObjectPtr& stats, const char* key) {
    std::vector<int> values;
    for (const JTokenPtr& v : *stats->OptArray(key)) values.push_back(v->OptInt(-1));
    return values;
}

// The figures the open statistics window shows, by "Block/Row".
std::map<std::string, std::string> Figures() {
    std::map<std::string, std::string> shown;
    Engine::WindowManager* windows = Engine::WindowManager::Current();
    auto* w = windows ? windows->Get<Window_Statistics>(WindowId(WindowEnum::Statistics)) : nullptr;
    if (!w || !w->IsOpen()) return shown;
    for (const char* block : {"All", "Draw1", "Draw3"})
        for (const char* row : {"PlayCount", "WinCount", "WinStreak", "WinRate", "BestMove", "BestTime", "BestScore",
                                "TotalScore"})
            if (Engine::Node* n = w->Root().Find(std::string("Content/Statistics/Viewport/Content/") + block + "/" + row + "/Text"))
                shown[std::string(block) + "/" + row] = n->Get<Engine::Text>()->GetText();
    return shown;
}

const std::vector<int> Zeros(6, 0);

// A player past the first-play guide and today's gift, with these members of the game module.
void PastTheGuideWith(E2eRun& run, const std::string& game) {
    run.PastTheGuide();
    const JObjectPtr doc = E2eRun::Document(run.Folder() / "data");
    ASSERT_NE(doc, nullptr);
    const JObjectPtr members = JObject::OptParse(game);
    for (const auto& key : members->Keys()) doc->OptObject("ModGame")->Set(key, members->At(key));
    run.WriteSave(doc->ToString());
}

}  // namespace

// A won first deal counts in the statistics the menu opens; the reset, answered no and then
// yes, keeps only the game on the table and reaches the disk at once.
TEST(StatisticsTheme, TheStatisticsShowAWonGameAndAResetThatIsSavedAtOnce) {
    E2eRun run;
    // Every foundation move of the line is made by hand, so nothing may go up on its own.
    PastTheGuideWith(run, R"({"IsAutoMoveSet":false})");
    const fs::path shots = ShotFolder(run);

    const std::vector<std::string> win = ScriptLines("statistics-win.jsonl", shots);
    ASSERT_GT(win.size(), 120u);
    const int shot = LineOf(win, "statistics-window.png");
    std::map<std::string, std::string> afterWin;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        if (r.line == shot) afterWin = Figures();
    };
    ASSERT_EQ(run.Run(win, std::nullopt, std::pair{1080, 1920}), 0);
    // The won deal and the new game dealt after it, both draw one.
    EXPECT_EQ(afterWin["All/PlayCount"], "2");
    EXPECT_EQ(afterWin["All/WinCount"], "1");
    EXPECT_EQ(afterWin["All/WinRate"], "50.00%");
    EXPECT_EQ(afterWin["Draw1/PlayCount"], "2");
    EXPECT_EQ(afterWin["Draw1/WinCount"], "1");
    EXPECT_EQ(afterWin["Draw1/WinStreak"], "1");
    EXPECT_EQ(afterWin["Draw1/WinRate"], "50.00%");
    EXPECT_NE(afterWin["Draw1/BestMove"], "0");
    EXPECT_NE(afterWin["Draw1/BestTime"], "00:00");
    EXPECT_NE(afterWin["Draw1/BestScore"], "0");
    EXPECT_EQ(afterWin["Draw1/TotalScore"], afterWin["All/TotalScore"]);
    EXPECT_EQ(afterWin["Draw3/PlayCount"], "0");
    EXPECT_EQ(afterWin["Draw3/BestTime"], "00:00");
    const JObjectPtr before = run.Saved("ModGame")->OptObject("Stats");
    EXPECT_EQ(Slots(before, "PlayCount"), (std::vector<int>{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slots(before, "WinCount"), (std::vector<int>{1, 0, 0, 0, 0, 0}));

    const std::vector<std::string> reset = ScriptLines("statistics-reset.jsonl", shots);
    const int no = LineOf(reset, "BtnNo");
    const int yes = LineOf(reset, "BtnYes");
    const int landscapeShot = LineOf(reset, "statistics-window-landscape.png");
    const int afterReset = yes + 2;
    std::map<std::string, std::string> landscape, answeredNo, answeredYes;
    JObjectPtr onDisk;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        if (r.line == landscapeShot) landscape = Figures();
        if (r.line == no + 1) answeredNo = Figures();
        if (r.line == afterReset) {
            answeredYes = Figures();
            onDisk = run.Saved("ModGame");
        }
    };
    ASSERT_EQ(run.Run(reset, std::nullopt, std::pair{1920, 1080}), 0);
    EXPECT_EQ(landscape, afterWin);
    EXPECT_EQ(answeredNo, afterWin);
    // The game on the table stays counted as played; everything else is 0.
    EXPECT_EQ(answeredYes["All/PlayCount"], "1");
    EXPECT_EQ(answeredYes["Draw1/PlayCount"], "1");
    EXPECT_EQ(answeredYes["All/WinCount"], "0");
    EXPECT_EQ(answeredYes["Draw1/WinStreak"], "0");
    EXPECT_EQ(answeredYes["Draw1/WinRate"], "0.00%");
    EXPECT_EQ(answeredYes["Draw1/BestMove"], "0");
    EXPECT_EQ(answeredYes["Draw1/BestTime"], "00:00");
    EXPECT_EQ(answeredYes["All/TotalScore"], "0");
    // Saved before the run went on, not only by its quit.
    ASSERT_TRUE(onDisk);
    const JObjectPtr stats = onDisk->OptObject("Stats");
    EXPECT_EQ(Slots(stats, "PlayCount"), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    for (const char* key : {"WinCount", "WinStreak", "BestMove", "BestScore", "TodayBestScore", "TotalScore"})
        EXPECT_EQ(Slots(stats, key), Zeros) << key;
    // The game module's own win count is the player's, not the statistics'.
    EXPECT_EQ(onDisk->OptInt("WinCount", 0), 1);
    for (const char* file : {"statistics-window.png", "statistics-window-landscape.png", "statistics-reset.png"})
        EXPECT_TRUE(fs::exists(shots / file)) << file;
}

// Themes picked in the window reached from the head-up display stay picked after a relaunch;
// the tap on a theme the player has not unlocked changes nothing.
TEST(StatisticsTheme, ThemesPickedInTheWindowAreKeptAfterARelaunch) {
    E2eRun run;
    // Twenty games played: the blue table, the second back and the second front are open.
    PastTheGuideWith(run, R"({"Stats":{"PlayCount":[20,0,0,0,0,0]}})");
    const fs::path shots = ShotFolder(run);
    const std::vector<std::string> lines = ScriptLines("theme.jsonl", shots);
    const int lockedTap = LineOf(lines, "Content/6003");
    const int reopened = LineOf(lines, "\"wait\"", LineOf(lines, R"("relaunch")"));
    std::map<ItemType, std::vector<int>> marked;
    bool lockedKept = false;
    bool backdropAuto = false, cardBackAuto = true;
    const int onTable = LineOf(lines, "theme-table.png");
    const int relaunched = LineOf(lines, "theme-relaunch.png");
    std::map<int, std::string> tableBackdrop;
    run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
        if ((r.line == onTable || r.line == relaunched) && table)
            if (Engine::Node* node = table->GetNode().Find("Backdrop"))
                if (auto* backdrop = node->Get<TableBackdrop>()) tableBackdrop[r.line] = backdrop->Shown();
        Engine::WindowManager* windows = Engine::WindowManager::Current();
        auto* w = windows ? windows->Get<Window_Theme>(WindowId(WindowEnum::Theme)) : nullptr;
        if (!w) return;
        auto marks = [](Component_ThemeScrollView* list) {
            std::vector<int> ids;
            for (Component_ThemeItem* cell : list->Cells())
                if (cell->GetNode().Find("Selected")->ActiveSelf()) ids.push_back(static_cast<int>(cell->itemInfo->GetId()));
            return ids;
        };
        if (r.line == lockedTap) lockedKept = marks(w->svBackdrops.Get()) == std::vector<int>{6001};
        if (r.line == reopened) {
            marked[ItemType::ThemeBackDrop] = marks(w->svBackdrops.Get());
            marked[ItemType::ThemeCardBack] = marks(w->svCardBack.Get());
            marked[ItemType::ThemeCardFront] = marks(w->svCardFront.Get());
            backdropAuto = w->props.togBackdropAuto->isOn;
            cardBackAuto = w->props.togCardBackAuto->isOn;
        }
    };
    ASSERT_EQ(run.Run(lines, std::nullopt, std::pair{1080, 1920}), 0);
    EXPECT_TRUE(lockedKept);
    // The table behind the windows takes the chosen backdrop at once and again after the relaunch.
    EXPECT_EQ(tableBackdrop[onTable], "Image/Backdrop/backdrop_blue");
    EXPECT_EQ(tableBackdrop[relaunched], "Image/Backdrop/backdrop_blue");
    EXPECT_EQ(marked[ItemType::ThemeBackDrop], std::vector<int>{6002});
    EXPECT_EQ(marked[ItemType::ThemeCardBack], std::vector<int>{8002});
    EXPECT_EQ(marked[ItemType::ThemeCardFront], std::vector<int>{7002});
    const JObjectPtr bag = run.Saved("ModBag");
    for (int id : {6001, 6003, 7001, 8001}) EXPECT_FALSE(bag->OptObject(std::to_string(id))->OptBool("Selected", true)) << id;
    for (int id : {6002, 7002, 8002}) EXPECT_TRUE(bag->OptObject(std::to_string(id))->OptBool("Selected", false)) << id;
    // Both switches were turned on before the relaunch; only the backdrop's is saved.
    EXPECT_TRUE(backdropAuto);
    EXPECT_FALSE(cardBackAuto);
    EXPECT_TRUE(run.Saved("ModTheme")->OptBool("IsAutoBackdropSet", false));
    EXPECT_TRUE(fs::exists(shots / "theme-window.png"));
    EXPECT_TRUE(fs::exists(shots / "theme-table.png"));

    ASSERT_EQ(run.Run(ScriptLines("theme-landscape.jsonl", shots), std::nullopt, std::pair{1920, 1080}), 0);
    EXPECT_TRUE(fs::exists(shots / "theme-window-landscape.png"));
}
