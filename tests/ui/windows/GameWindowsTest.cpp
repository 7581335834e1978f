/*
 * Holds the window table, the registry and the template files on disk against one another, then
 * runs the start-up loader over them. The table lists 16 windows, while the registry may hold
 * fewer, so the checks allow a row without a registration but no registration without a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "InterfaceFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/TemplateCheck.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/GameWindowLoader.h"
#include "ui/windows/WindowInfo.h"

using namespace Engine;

namespace {

// Puts each problem on a line of its own for the failure message; an empty list gives an empty
// string.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

struct GameWindowsTest : ::testing::Test, InterfaceFixture {};

}  // namespace

TEST_F(GameWindowsTest, EveryBuiltWindowAndComponentBindsEveryField) {
    WindowManager& wm = Start();
    const auto problems = TemplateCheck::CheckRegistry(wm);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(GameWindowsTest, EveryTemplateFileParsesAndBuildsWithTheGamesElements) {
    // The game's own element types must be known before the files are built, or templates that use
    // them could not be checked.
    EffectManager::RegisterElements();
    for (const char* folder : {"Windows", "Effect"}) {
        const auto problems = TemplateCheck::CheckFiles(*world, folder);
        EXPECT_TRUE(problems.empty()) << folder << ":\n" << Join(problems);
    }
}

// A window is registered once it is built; the ids of the others wait for their windows.
TEST_F(GameWindowsTest, RegisteredWindowsFollowTheWindowTable) {
    const std::filesystem::path assets = std::filesystem::path(KL_BINARY_DIR) / "assets";
    ASSERT_EQ(WindowInfo::All().size(), 16u);
    std::set<int> ids;
    for (const auto& info : WindowInfo::All()) {
        ids.insert(info.Id());
        // Null for a window that is not registered. Its template is then not required, but a
        // registered one must use the table's path and have its file.
        const auto* entry = registry.Find(info.Id());
        const bool hasTemplate = std::filesystem::exists(assets / (std::string(info.resourcePath) + ".json"));
        if (entry) {
            EXPECT_EQ(entry->path, info.resourcePath);
            EXPECT_TRUE(hasTemplate) << info.resourcePath;
        }
        // The two columns go together: a row has a backdrop alpha exactly when its tap setting is
        // not None.
        EXPECT_EQ(info.backdropAlpha.has_value(), info.tap != BackdropTap::None) << info.className;
    }
    // 16 rows giving 16 different ids means that no id is used twice.
    EXPECT_EQ(ids.size(), 16u);
    for (const auto& entry : registry.Entries()) EXPECT_NE(WindowInfo::Find(entry.id), nullptr) << entry.id;
}

TEST_F(GameWindowsTest, StartUpCountsEveryWindowIdAndLoadsTheBuiltOnes) {
    WindowManager& wm = Start();
    GameWindowLoader loader(wm);
    const auto ids = loader.WindowIds();
    ASSERT_EQ(ids.size(), 16u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    std::vector<int> loaded;
    bool all = false;
    LogCapture log;
    loader.LoadWindows(ids, [&](int id) { loaded.push_back(id); }, [&] { all = true; });
    // Loading is spread over frames; 40 is the limit, so a loader that never finishes fails
    // instead of hanging.
    for (int i = 0; i < 40 && !all; ++i) clock.Step();
    EXPECT_TRUE(all);
    // Ids may report in any order. Sorted, the list equals ids only if none is missing or doubled.
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, ids) << "each id reports once";
    EXPECT_TRUE(wm.IsLoaded(1000));
    EXPECT_FALSE(log.Contains("did not load")) << "windows not built yet are not tried";
}
