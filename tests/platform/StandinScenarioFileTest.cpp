#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "platform/standin/StandinScenario.h"

namespace {

// A scenario file is written by hand: one that cannot be read says where it went wrong, in one
// line, and the game plays the default scenario.
TEST(StandinScenarioFile, AFileThatCannotBeReadSaysWhereAndTheDefaultIsPlayed) {
    struct Case {
        const char* name;
        const char* text;  // null for no file
        std::string logged;
    };
    const std::vector<Case> cases{
        {"a missing colon", "{\n  \"Delay\": 0.5,\n  \"Channel\" \"x\"\n}", "at line 3, column 13"},
        {"a torn file", "{\n  \"Delay\": 0.5,", "at line 2"},
        {"an array", "[1, 2]", "it is no JSON object"},
        {"no file", nullptr, "is missing; the default scenario is used"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        const std::string path = (data.Path() / "scenario.json").string();
        if (c.text) {
            ASSERT_TRUE(Engine::AtomicFile::WriteAllText(path, c.text));
        }
        Engine::LogCapture log;
        const StandinScenario s = StandinScenario::Load(path);
        EXPECT_EQ(log.Count("[Standin] Scenario"), 1u) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << (log.Lines().empty() ? "" : log.Lines().front());
        EXPECT_EQ(s.channel, StandinScenario::Default().channel) << c.name;
        EXPECT_EQ(s.delay, StandinScenario::Default().delay) << c.name;
    }
}

}  // namespace
