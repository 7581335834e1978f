/*
 * Follows the client from PreLoad through InitStart to the end of start-up, and through a reload,
 * mainly by comparing captured log lines with a list built from the module names. The modules run
 * one phase after another in creation order, whether they answer at once or a frame late. Other
 * tests cover the archive's fallback copy, the single write at the end and a module that throws.
 * Each test builds its own harness, so journal entries don't carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientHarness.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace {

// The creation order, which is also the order of every phase and of the frame updates. A module
// added, removed or moved in the client must be changed here too, and in the field list and
// progress total further down.
const std::vector<std::string> ModuleNames = {
    "LocalizationManager", "ModConfig",   "ZUVManager",   "LoginManager", "ArchiveManager",
    "NotificationManager", "ModIAP",      "ModAd",        "EventManager", "ModSystem",
    "ModAnalytics",        "IconManager", "ItemManager",  "ModPlayer",    "ModBag",
    "ModTheme",            "ModLevel",    "ModGame",      "ModDailyChallenge", "ModTask",
    "ModBank",             "ModShop",
};

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap around for a line shorter than
    // the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The start-up lines: the client's own and each module's phase steps.
std::vector<std::string> StartupLines(const Engine::LogCapture& log) {
    // Lines keep their logged order, which is what the tests compare. Every "[Client]" line is
    // kept, but a module's line only when it ends with the bare step name, so "[ModBag] InitData"
    // stays and a line with text after the step is dropped.
    std::vector<std::string> lines;
    for (const auto& l : log.Lines()) {
        if (l.rfind("[Client]", 0) == 0 || EndsWith(l, "] PreLoad") || EndsWith(l, "] InitData") ||
            EndsWith(l, "] InitInfo") || EndsWith(l, "] InitEnd") || EndsWith(l, "] ResetInfo"))
            lines.push_back(l);
    }
    return lines;
}

std::vector<std::string> PhaseLines(const std::string& step) {
    std::vector<std::string> lines;
    for (const auto& n : ModuleNames) lines.push_back("[" + n + "] " + step);
    return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

TEST(ClientStartupTest, EveryModuleRunsEveryPhaseInCreationOrder) {
    Engine::LogCapture log;
    ClientHarness h;
    // Modules that answer a frame later, mixed with ones that answer at once; the first and the
    // last among them.
    Journal().late = {"LocalizationManager", "ModConfig", "ZUVManager", "EventManager", "ModBag", "ModShop"};
    ASSERT_TRUE(h.StartUp());
    // Runs on past the end, so that a phase, a completion or a progress report coming a second
    // time would show in the checks below.
    h.clock().Step(120);

    std::vector<std::string> names;
    for (const auto& m : h.client().Modules()) names.push_back(m->Name());
    EXPECT_EQ(names, ModuleNames);

    std::vector<std::string> expected = PhaseLines("PreLoad");
    expected.push_back("[Client] Init Start");
    Append(expected, PhaseLines("InitData"));
    Append(expected, PhaseLines("InitInfo"));
    Append(expected, {"[Client] Init Resource", "[Client] Load Resource Start", "[Client] Load Resource End"});
    Append(expected, PhaseLines("InitEnd"));
    expected.push_back("[Client] Init End");
    EXPECT_EQ(StartupLines(log), expected);

    EXPECT_EQ(h.doneCalls, 1);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(h.windows().loadCalls, 1);
    // The total agrees with 22 modules times the three phases InitData, InitInfo and InitEnd,
    // which is 66, plus 16 windows. A new module or phase changes it.
    EXPECT_EQ(h.client().TotalProgress(), 82.0f);
    ASSERT_EQ(h.progress.size(), 82u);
    for (size_t i = 1; i < h.progress.size(); ++i) EXPECT_GE(h.progress[i], h.progress[i - 1]) << i;
    EXPECT_EQ(h.progress.back(), 1.0f);
    for (const auto& m : h.client().Modules()) EXPECT_TRUE(m->InitEnded()) << m->Name();
}

TEST(ClientStartupTest, EachModuleIsInItsOwnField) {
    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    const Client& c = h.client();
    // Listed in creation order, so that each field can be compared by position with the module
    // list. Two fields filled the wrong way round would fail at both of their indexes.
    const std::vector<const ClientModule*> fields = {
        c.Localization, c.Config, c.ZUV,    c.Login,  c.Archive, c.Notification, c.IAP,
        c.Ad,           c.Event,  c.System, c.Analytics, c.Icon, c.Item,         c.Player,
        c.Bag,          c.Theme,  c.Level,  c.Game,   c.DailyChallenge, c.Task,   c.Bank,
        c.Shop,
    };
    ASSERT_EQ(fields.size(), c.Modules().size());
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i], c.Modules()[i].get()) << i;
}

TEST(ClientStartupTest, TheClientAsksForItsFramePacingAndOutlivesSceneLoads) {
    ClientHarness h;
    auto& app = h.world().App();
    EXPECT_EQ(app.VSyncCount(), 0);
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_TRUE(app.NeverSleep());
    EXPECT_EQ(Client::Inst, &h.client());

    // A second client object does not take the first one's place.
    auto* second = h.world().CreateNode("Client2").Add<Client>();
    EXPECT_EQ(Client::Inst, &h.client());
    second->GetNode().Destroy();
    EXPECT_EQ(Client::Inst, &h.client());

    h.world().UnloadScene();
    h.clock().Step();
    EXPECT_EQ(Client::Inst, &h.client());
    EXPECT_FALSE(h.client().GetNode().IsDestroyed());
}

TEST(ClientStartupTest, WithoutStartUpNoFrameReachesTheModules) {
    ClientHarness h;
    h.client().PreLoad();
    h.clock().Step(10);
    EXPECT_TRUE(Journal().updates.empty());
    EXPECT_FALSE(Client::IsInited());

    // Both callbacks may be null; the end is then seen through IsInited.
    h.client().InitStart(nullptr, nullptr);
    ASSERT_TRUE(h.StepUntil([] { return Client::IsInited(); }));
    // The frame that ended start-up may already have noted updates, so the count starts afresh for
    // exactly two frames.
    Journal().updates.clear();
    h.clock().Step(2);
    // Every module is updated once in a frame before the next frame begins, which gives the whole
    // list twice over and not each name doubled.
    std::vector<std::string> twice = ModuleNames;
    twice.insert(twice.end(), ModuleNames.begin(), ModuleNames.end());
    EXPECT_EQ(Journal().updates, twice);
}

TEST(ClientStartupTest, TheWholeDocumentIsWrittenOnceWhenStartUpEnds) {
    ClientHarness h;
    // ModOld belongs to no module and must still come through into the written document. The
    // vibration value differs from its default of true, so finding false shows that it was read.
    Journal().mainCopy = R"({"ModOld":{"Kept":1},"ModConfig":{"IsVibrationOn":false}})";
    h.client().PreLoad();
    h.clock().Step(30);
    h.client().InitStart([] {}, nullptr);
    // The configuration asks to save during InitInfo; nothing reaches the archive before the end.
    while (!Client::IsInited()) {
        ASSERT_TRUE(Journal().writes.empty());
        ASSERT_LT(h.world().Clock().FrameCount(), 600u);
        h.clock().Step();
    }
    ASSERT_EQ(Journal().writes.size(), 1u);
    auto doc = JObject::Parse(Journal().writes[0].text);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Get("ModOld.Kept")->OptInt(0), 1);
    EXPECT_FALSE(doc->Get("ModConfig.IsVibrationOn")->OptBool(true));
    // At 60 frames a second this is over three seconds, longer than the 1.5 s a deferred write
    // waits, so a save left pending from start-up would have shown up.
    h.clock().Step(200);
    EXPECT_EQ(Journal().writes.size(), 1u);
}

TEST(ClientStartupTest, AnUnreadableMainCopyFallsBackToTheBackup) {
    struct Case {
        const char* name;
        const char* main;
        const char* backup;
        bool vibration;
    };
    // Vibration is on by default, so false can only come from a saved copy. An empty main copy is
    // read as "{}", which parses, so the backup's false is not used and the result stays true.
    // Only a main copy that is not a JSON object leads to the backup.
    const std::vector<Case> cases = {
        {"main is not JSON", "q2VjcmV0", R"({"ModConfig":{"IsVibrationOn":false}})", false},
        {"main is a JSON array", "[1,2]", R"({"ModConfig":{"IsVibrationOn":false}})", false},
        {"an empty main is an empty document", "", R"({"ModConfig":{"IsVibrationOn":false}})", true},
        {"both unreadable", "garbage", "more garbage", true},
        {"a good main wins", R"({"ModConfig":{"IsVibrationOn":false}})", R"({"ModConfig":{"IsVibrationOn":true}})",
         false},
    };
    for (const auto& c : cases) {
        ClientHarness h;
        Journal().mainCopy = c.main;
        Journal().backupCopy = c.backup;
        ASSERT_TRUE(h.StartUp()) << c.name;
        EXPECT_EQ(h.client().Config->IsVibrationOn(), c.vibration) << c.name;
    }
}

TEST(ClientStartupTest, AReloadReadsTheArchiveAgainWithoutTheWindows) {
    Engine::LogCapture log;
    ClientHarness h;
    ASSERT_TRUE(h.StartUp());
    // Drops the first start-up's lines, so the comparison below sees the reload alone.
    log.Clear();
    Journal().mainCopy = R"({"ModConfig":{"IsVibrationOn":false}})";
    int reloaded = 0;
    h.client().ReloadInfo([&] { ++reloaded; });
    EXPECT_FALSE(Client::IsInited());
    ASSERT_TRUE(h.StepUntil([&] { return reloaded > 0; }));
    h.clock().Step(10);

    // A reload goes through ResetInfo, InitInfo and InitEnd only. PreLoad, InitData and the
    // resource lines are absent, and the window loader's count stays at 1.
    std::vector<std::string> expected = PhaseLines("ResetInfo");
    Append(expected, PhaseLines("InitInfo"));
    Append(expected, PhaseLines("InitEnd"));
    expected.push_back("[Client] Init End");
    EXPECT_EQ(StartupLines(log), expected);
    EXPECT_EQ(reloaded, 1);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(h.windows().loadCalls, 1);
    EXPECT_FALSE(h.client().Config->IsVibrationOn());
}

// A module whose step throws is logged; the others still start.
struct ThrowingModule : ClientModule {
    ThrowingModule() : ClientModule("ModThrows") {}
    // Throws without calling the Done it was given, so start-up can end only if the client itself
    // goes on to the next module.
    void InitData(Done) override { throw std::runtime_error("no data"); }
};

TEST(ClientStartupTest, AModuleStepThatThrowsDoesNotStopStartUp) {
    Engine::LogCapture log;
    ClientHarness h;
    ClientModule* thrower = nullptr;
    h.addModules = [&](Client& c) { c.AddModule(thrower, std::make_unique<ThrowingModule>()); };
    ASSERT_TRUE(h.StartUp());
    EXPECT_TRUE(log.Contains("[Client] ModThrows InitData failed: no data"));
    EXPECT_EQ(log.Count("[Client] Init End"), 1u);
    // The failed step still counts as progress; otherwise the bar would stop short of 1.
    EXPECT_EQ(h.progress.back(), 1.0f);
}

}  // namespace
