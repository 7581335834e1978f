/*
 * Checks two pooled effects while they are in the air, each in portrait and landscape. The award
 * test runs a script and samples the star pool from the observer, because the stars are gone from
 * view by the time the run returns. The win test runs no script: it builds a won table on a
 * headless display, lets the host run it and then counts the burst's nodes. Both also check that
 * the picture file was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "engine/core/Node.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/WindowManager.h"
#include "foundation/scene/Pool.h"
#include "progress/ItemId.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/Window_AwardShow.h"
#include "ui/windows/Window_GameWin.h"
#include "ui/windows/e2e/TableShot.h"
#include "ui/windows/e2e/WonGameOverTable.h"

namespace fs = std::filesystem;
using namespace Engine;
using namespace Scripts;

// The daily gift's wand leaves the closing award window as stars for its button on the
// display, in both orientations.
TEST(Effects, TheAwardedWandFliesIntoItsButton) {
    for (const auto& [script, shot, size] :
         {std::tuple{"effects-award.jsonl", "award-collect.png", std::pair{1080, 1920}},
          std::tuple{"effects-award-landscape.jsonl", "award-collect-landscape.png", std::pair{1920, 1080}}}) {
        SCOPED_TRACE(script);
        E2eRun run;
        run.PastTheGuide();
        const fs::path shots = ShotFolder(run);
        const std::vector<std::string> lines = ScriptLines(script, shots);
        // Stops early if the script came back empty or short, which would otherwise show up as
        // less clear failures further down.
        ASSERT_GT(lines.size(), 10u);
        // A missing amount reads as -1 both before and after, and then fails against before + 1,
        // which is 0.
        const int before = run.Saved("ModBag")->OptObject("3001")->OptInt("Amount", -1);
        // Stars out of the pool at the tap, and the button they fly to.
        size_t starsAtTap = 0;
        std::string target;
        run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
            EffectManager* effects = EffectManager::Inst();
            // The observer is called after every action, but the counts matter right after a
            // press. With several presses the last one's values stay.
            if (!effects || r.kind != "press") return;
            starsAtTap = effects->pool->SpawnedCount(effects->LoadTemplate(EffectManager::StarEffect));
            if (WindowManager* windows = WindowManager::Current())
                if (const Node* t = Window_AwardShow::DisplayTarget(*windows, ItemId::Magic)) target = t->Name();
        };
        ASSERT_EQ(run.Run(lines, std::nullopt, size), 0);
        EXPECT_TRUE(run.Logged("[Script] line 8 press: ok"));
        // One wand was given, so the flight uses the smallest number of stars.
        EXPECT_EQ(starsAtTap, static_cast<size_t>(Window_AwardShow::MinFlyers));
        EXPECT_EQ(target, "BtnMagic");
        EXPECT_EQ(run.Saved("ModBag")->OptObject("3001")->OptInt("Amount", -1), before + 1);
        EXPECT_TRUE(fs::exists(shots / shot));
    }
}

// The win window's burst drawn headless while it flies, upright and across; kept as
// build/docs/win-effect*.png. The burst is the pooled Eff_GameWin effect under the window.
TEST(Effects, TheWinWindowPlaysItsEffect) {
    struct Shot {
        const char* file;
        int width, height;
    };
    for (const Shot& shot : {Shot{"win-effect.png", 1080, 1920}, Shot{"win-effect-landscape.png", 1920, 1080}}) {
        SCOPED_TRACE(shot.file);
        // Declared outside the inner block because the table is built on this host and has to be
        // destroyed before it.
        SdlHost host;
        const SdlHost::Options options = TableShotOptions(shot.file, shot.width, shot.height, 48);
        const fs::path file = *options.screenshot;
        ASSERT_TRUE(host.Start(options));
        size_t stars = 0;
        {
            WonGameOverTable won(host);
            Window_GameWin* win = won.Win();
            ASSERT_NE(win, nullptr);
            host.Run(won.world);
            // Counted after Run has returned and before the block destroys the table. If the
            // effect is not there, stars stays 0 and the check below fails.
            if (const Node* burst = win->Root().Find("Eff_GameWin")) stars = burst->ChildCount();
            ASSERT_NE(EffectManager::Inst(), nullptr);
            // One spawned instance means the window played its effect once and has not yet given
            // it back to the pool.
            EXPECT_EQ(EffectManager::Inst()->pool->SpawnedCount(EffectManager::Inst()->LoadTemplate(EffectManager::GameWinEffect)), 1u);
        }
        EXPECT_EQ(stars, 10u) << "the burst is still out when the picture is taken";
        EXPECT_TRUE(fs::exists(file));
        // Existence alone would accept an empty or cut-off picture.
        EXPECT_GT(fs::file_size(file), 1000u);
    }
}
