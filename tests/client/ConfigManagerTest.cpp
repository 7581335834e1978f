/*
 * Checks which source a configuration value comes from and which values reach the saved document.
 * From the bottom up the layers are the packaged resource, the saved base, runtime values, remote
 * values and the SDK's answer. Saved text and SDK answers are put in place before start-up, which
 * reads them; runtime and remote values are sent to the running client. Restarts are played by
 * handing the last written text to a second harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientHarness.h"
#include "client/ConfigManager.h"
#include "engine/core/Log.h"
#include "foundation/util/WallClock.h"

namespace {

const std::string Fixture = KL_SOURCE_DIR "/tests/client/fixtures/config";

// Needs at least one write in the journal, which a finished start-up provides; back() on an empty
// list is undefined.
std::shared_ptr<JObject> LastSavedConfig() {
    return JObject::OptParse(Journal().writes.back().text)->OptObject("ModConfig");
}

TEST(ConfigManagerTest, TheHighestLayerThatHasAKeyWins) {
    // "is_time" is 90 in the resource; each case adds the next layer up.
    struct Case {
        const char* name;
        bool saved, runtime, remote, sdk;
        int expected;
    };
    // Each layer has its own number, so the result names its source. With saved, runtime and
    // remote all set, the candidates are 90, 91, 92 and 93, and the answer is 93.
    const std::vector<Case> cases = {
        {"resource", false, false, false, false, 90},
        {"saved base over resource", true, false, false, false, 91},
        {"runtime over base", true, true, false, false, 92},
        {"remote over runtime", true, true, true, false, 93},
        {"remote over runtime without a saved base", false, true, true, false, 93},
        {"the SDK's answer over everything", true, true, true, true, 94},
    };
    for (const auto& c : cases) {
        ClientHarness h(Fixture);
        if (c.saved) Journal().mainCopy = R"({"ModConfig":{"is_time":91}})";
        if (c.sdk) h.sdk().answers["is_time"] = "94";
        ASSERT_TRUE(h.StartUp()) << c.name;
        ConfigManager& config = *h.client().Config;
        if (c.runtime) config.MergeRuntimeConfig(JObject::Parse(R"({"is_time":92})"));
        if (c.remote) h.sdk().SendEvent("Config.Update", R"({"is_time":93})");
        EXPECT_EQ(config.IsTime(), c.expected) << c.name;
        // The typed getter and the lookup by key must agree, so a merge has to refresh the field
        // as well as the layer.
        EXPECT_EQ(config.GetValue("is_time")->OptInt(0), c.expected) << c.name;
    }
}

TEST(ConfigManagerTest, AKeyOnlyThePackagedResourceHasReachesItsField) {
    ClientHarness h(Fixture);
    ASSERT_TRUE(h.StartUp());
    const ConfigManager& config = *h.client().Config;
    EXPECT_EQ(config.IsLevel(), 7);
    EXPECT_EQ(config.RateOpen(), 11);
    EXPECT_EQ(config.EmailUrl(), "help@fixture.example.com");
    EXPECT_TRUE(config.FloatAdEnable());
    EXPECT_FALSE(config.IAPEnable());
    // The build's own values come straight from the resource.
    EXPECT_EQ(config.Version(), "2.3.4");
    EXPECT_EQ(config.VersionCode(), 2030400);
    EXPECT_EQ(config.FixedLanguage(), 41);
    // No layer has these: the field keeps its default.
    EXPECT_EQ(config.IsSleepTime(), 30);
    EXPECT_EQ(config.FreePropCount(), -1);
    EXPECT_TRUE(config.ReviewEnable());
}

TEST(ConfigManagerTest, ARemoteUpdateInTextAppliesAtOnceAndIsSaved) {
    std::string saved;
    {
        ClientHarness h(Fixture);
        ASSERT_TRUE(h.StartUp());
        ConfigManager& config = *h.client().Config;
        int changed = 0;
        int remote = 0;
        auto t1 = config.ConfigChanged().Connect([&] { ++changed; });
        auto t2 = config.RemoteConfigUpdated().Connect([&] { ++remote; });
        // Ten seconds after start-up's write, the throttle lets the next save through at once, so
        // the write can be checked right after the event.
        WallClock::Set(ClientHarness::StartUnix + 10);
        const size_t writes = Journal().writes.size();

        // The values arrive as text: "60" is read as the number 60 and "false" as a boolean, while
        // the saved document keeps the text as it came.
        h.sdk().SendEvent("Config.Update", R"({"is_time":"60","ReviewEnable":"false"})");
        EXPECT_EQ(config.IsTime(), 60);
        EXPECT_FALSE(config.ReviewEnable());
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(remote, 1);
        ASSERT_EQ(Journal().writes.size(), writes + 1);
        EXPECT_EQ(LastSavedConfig()->OptString("is_time"), "60");
        // Copied out, because building the next harness clears the journal.
        saved = Journal().writes.back().text;
    }
    // The next run reads the saved remote values before the SDK says anything, and keeps them
    // when another key changes.
    ClientHarness next(Fixture);
    Journal().mainCopy = saved;
    ASSERT_TRUE(next.StartUp());
    EXPECT_EQ(next.client().Config->IsTime(), 60);
    // The update names only unlock_task. It is merged into the remote values, so is_time keeps the
    // 60 from the earlier run; replacing the layer would lose it.
    next.sdk().SendEvent("Config.Update", R"({"unlock_task":2})");
    EXPECT_EQ(next.client().Config->IsTime(), 60);
    EXPECT_EQ(next.client().Config->UnlockTask(), 2);
}

TEST(ConfigManagerTest, TheSdksAnswerStaysInTheRemoteLayerAndIsSaved) {
    ClientHarness h(Fixture);
    h.sdk().answers["is_show_remove"] = "5";
    ASSERT_TRUE(h.StartUp());
    EXPECT_EQ(h.client().Config->IsShowRemove(), 5);
    // With the answers gone, a fresh question to the SDK would give an empty string, so the 5
    // below must come from the stored remote value.
    h.sdk().answers.clear();
    EXPECT_EQ(h.client().Config->GetValue("is_show_remove")->OptInt(0), 5);
    EXPECT_EQ(LastSavedConfig()->OptString("is_show_remove"), "5");
}

TEST(ConfigManagerTest, TheSavedObjectHoldsTheSixFieldsAndTheRemoteValues) {
    ClientHarness h(Fixture);
    ASSERT_TRUE(h.StartUp());
    WallClock::Set(ClientHarness::StartUnix + 10);
    h.sdk().SendEvent("Config.Update", R"({"unlock_task":3})");
    // The six fields come first in a fixed order, then the remote values. The comparison is on the
    // exact text, so a change in order fails too. The fixture's is_time is absent: values known
    // only from the resource are not copied into the save.
    EXPECT_EQ(LastSavedConfig()->ToString(),
              R"({"LogEnable":true,"ShowFPS":false,"IsVibrationOn":true,"FixedLanguage":41,)"
              R"("IAPEnable":false,"IAAEnable":true,"unlock_task":3})");
}

TEST(ConfigManagerTest, VibrationIsThePlayersOwnAndSurvivesARestart) {
    std::string saved;
    {
        ClientHarness h(Fixture);
        h.sdk().answers["IsVibrationOn"] = "true";
        ASSERT_TRUE(h.StartUp());
        WallClock::Set(ClientHarness::StartUnix + 10);
        // The reverse of the usual order: the SDK says true, but the player's choice wins, both
        // now and after the restart, where a runtime value of true does not change it either.
        h.client().Config->SetVibrationOn(false);
        EXPECT_FALSE(h.client().Config->IsVibrationOn());
        saved = Journal().writes.back().text;
    }
    ClientHarness next(Fixture);
    next.sdk().answers["IsVibrationOn"] = "true";
    Journal().mainCopy = saved;
    ASSERT_TRUE(next.StartUp());
    next.client().Config->MergeRuntimeConfig(JObject::Parse(R"({"IsVibrationOn":true})"));
    EXPECT_FALSE(next.client().Config->IsVibrationOn());
}

TEST(ConfigManagerTest, AnUnreadableResourceGivesAnEmptyBase) {
    struct Case {
        const char* name;
        std::string root;
    };
    // A broken resource and a missing one must end the same way: start-up completes and every
    // value checked below is the field's default, for example language 43 where the readable
    // fixture gives 41.
    const std::vector<Case> cases = {
        {"does not parse", KL_SOURCE_DIR "/tests/client/fixtures/config-broken"},
        {"is missing", KL_SOURCE_DIR "/tests/client/fixtures/no-such-folder"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        ClientHarness h(c.root);
        ASSERT_TRUE(h.StartUp()) << c.name;
        const ConfigManager& config = *h.client().Config;
        EXPECT_EQ(config.Version(), "") << c.name;
        EXPECT_EQ(config.VersionCode(), 0) << c.name;
        EXPECT_FALSE(config.LogEnable()) << c.name;
        EXPECT_EQ(config.FixedLanguage(), 43) << c.name;
        EXPECT_TRUE(config.IAPEnable()) << c.name;
        EXPECT_EQ(config.IsTime(), 120) << c.name;
    }
}

TEST(ConfigManagerTest, ThePackagedResourceHoldsEveryKeyWithItsDefault) {
    // Built without a folder, so it reads the packaged assets and not the test fixture.
    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    const ConfigManager& config = *h.client().Config;
    EXPECT_EQ(config.Version(), "1.0.0");
    EXPECT_EQ(config.VersionCode(), 1000000);
    EXPECT_EQ(config.IsTime(), 120);
    EXPECT_EQ(config.FailMoveCount(), 50);
    auto resource = JObject::OptParse(*h.world().Assets().LoadText("Client/Config"));
    // Adding or removing a key in the packaged resource changes this count and has to be matched
    // here.
    EXPECT_EQ(resource->Count(), 35);
}

}  // namespace
