/*
 * Checks when the client writes the saved document and what each write holds. A probe module
 * placed behind the game's own modules changes its state and asks for saves; the journal records
 * each text that reaches the archive. The wall clock and the frame clocks are moved separately,
 * because the gap between saves is measured on the first and the deferred write waits on the
 * second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClientHarness.h"
#include "ProbeModule.h"
#include "client/ConfigManager.h"
#include "engine/core/Log.h"
#include "foundation/util/WallClock.h"

namespace {

const int64_t Start = ClientHarness::StartUnix;

// A started client with a probe module in it. The client owns the probe; the pointer here is only
// for access and is good as long as the harness lives. The addModules callback captures this
// object's address, so it must not be copied or moved before start-up has run.
struct Started {
    ClientHarness h;
    ProbeModule* probe = nullptr;

    explicit Started(const char* mainCopy = "") {
        h.addModules = [this](Client& c) { c.AddModule(probe, std::make_unique<ProbeModule>()); };
        // Set after the harness is built, whose constructor clears the journal, and before StartUp
        // reads the archive.
        Journal().mainCopy = mainCopy;
        EXPECT_TRUE(h.StartUp());
    }
    // Start-up itself ends with one write, which is not counted. Called before that write, the
    // subtraction would wrap around.
    size_t WritesSinceStart() const { return Journal().writes.size() - 1; }
    std::shared_ptr<JObject> LastWrite() const { return JObject::OptParse(Journal().writes.back().text); }
    std::string LastProbeValue() const { return LastWrite()->Get("ModProbe.v")->OptString(); }
};

TEST(ClientSaveTest, TheWriteThrottle) {
    struct Step {
        int64_t wall;         // set the wall clock to this many seconds after start-up
        double worldSeconds;  // then run this much of the frame clocks
        std::string action;   // "save:x", "quiet:x" (no flush), "config" (another module flushes), "stop time"
        size_t writes;        // writes since start-up once the step is done
        std::string last;     // the probe's value in the last write
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first case the save at 10 s writes "a" at once. "b" and "c" follow with a gap of 0 s
    // and are deferred together; 1.0 s of frames is too short, 0.6 s more makes 1.6 s and passes
    // the 1.5 s delay, and the single write carries "c". Five more seconds add nothing.
    const std::vector<Case> cases = {
        {"a burst writes once at once and once 1.5 s later with every change",
         {{10, 0, "save:a", 1, "a"},
          {10, 0, "save:b", 1, "a"},
          {10, 0, "save:c", 1, "a"},
          {10, 1.0, "", 1, "a"},
          {11, 0.6, "", 2, "c"},
          {16, 5, "", 2, "c"}}},
        {"a gap of exactly one second is deferred",
         {{10, 0, "save:a", 1, "a"}, {11, 0, "save:b", 1, "a"}, {12, 1.6, "", 2, "b"}}},
        {"a gap of more than one second writes at once",
         {{10, 0, "save:a", 1, "a"}, {12, 0, "save:b", 2, "b"}, {14, 2, "", 2, "b"}}},
        {"the deferred write runs while the game clock stands",
         {{10, 0, "stop time", 0, ""}, {10, 0, "save:a", 1, "a"}, {10, 0, "save:b", 1, "a"}, {11, 1.6, "", 2, "b"}}},
        {"a save without flush waits for the next write",
         {{10, 0, "quiet:a", 0, ""}, {10, 0, "config", 1, "a"}}},
        {"a deferred write counts as the last write",
         {{10, 0, "save:a", 1, "a"},
          {10, 0, "save:b", 1, "a"},
          {11, 1.6, "", 2, "b"},
          {12, 0, "save:c", 2, "b"},
          {13, 1.6, "", 3, "c"}}},
    };
    for (const auto& c : cases) {
        Started s;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // The wall clock moves first, then the frames run, then the action is taken, so a
            // deferred write falling due in this step is noted at the step's own wall time.
            WallClock::Set(Start + step.wall);
            if (step.worldSeconds > 0) s.h.clock().Advance(step.worldSeconds);
            // Without a colon, find gives npos and adding 1 wraps to 0, so the value is the whole
            // action; "config", "stop time" and the empty action don't use it.
            const std::string value = step.action.substr(step.action.find(':') + 1);
            if (step.action.rfind("save:", 0) == 0) s.probe->Put(value);
            if (step.action.rfind("quiet:", 0) == 0) s.probe->Put(value, false);
            if (step.action == "config") s.h.client().Config->SetVibrationOn(false);
            if (step.action == "stop time") s.h.world().Clock().SetTimeScale(0);
            // Stops the test at the first wrong count, because the later steps build on it.
            ASSERT_EQ(s.WritesSinceStart(), step.writes) << c.name << ", step " << i;
            if (!step.last.empty()) {
                EXPECT_EQ(s.LastProbeValue(), step.last) << c.name << ", step " << i;
            }
        }
    }
}

// Pauses at three points: before PreLoad, between PreLoad and InitStart, and in the middle of
// start-up.
TEST(ClientSaveTest, PausingOrQuittingBeforeStartUpHasEndedDoesNothing) {
    ClientHarness h;
    h.world().ApplicationPause(true);
    h.client().PreLoad();
    h.clock().Step(30);
    h.world().ApplicationPause(true);
    h.client().InitStart(nullptr, nullptr);
    // Three frames cannot finish start-up, as the fake loader needs one for each of its 16
    // windows.
    h.clock().Step(3);
    ASSERT_FALSE(Client::IsInited());
    h.world().ApplicationPause(true);
    h.world().ApplicationPause(false);
    h.world().ApplicationQuit();
    EXPECT_TRUE(Journal().pauses.empty());
    EXPECT_TRUE(Journal().writes.empty());
}

TEST(ClientSaveTest, PausingTellsEveryModuleInOrderThenWritesAndResumingOnlyTells) {
    Started s;
    const size_t before = Journal().writes.size();
    std::vector<std::string> expected;
    // The probe is added without the journaling wrapper, so its pause leaves no entry to expect.
    for (const auto& m : s.h.client().Modules())
        if (m.get() != s.probe) expected.push_back(m->Name() + ":pause");
    s.h.world().ApplicationPause(true);
    EXPECT_EQ(Journal().pauses, expected);
    EXPECT_EQ(Journal().writes.size(), before + 1);

    Journal().pauses.clear();
    // Swaps the last five characters, so "ModAd:pause" becomes "ModAd:resume".
    for (auto& e : expected) e.replace(e.size() - 5, 5, "resume");
    s.h.world().ApplicationPause(false);
    EXPECT_EQ(Journal().pauses, expected);
    EXPECT_EQ(Journal().writes.size(), before + 1);

    // No frame runs between the pause and the quit, yet each adds its write at once: the save
    // throttle holds back neither.
    s.h.world().ApplicationQuit();
    EXPECT_EQ(Journal().writes.size(), before + 2);
}

TEST(ClientSaveTest, AnEmptyModuleObjectIsNeverWritten) {
    Engine::LogCapture log;
    Started s;
    // Ten seconds on, the throttle would let a write through at once, so it cannot be what keeps
    // the probe out.
    WallClock::Set(Start + 10);
    s.probe->SaveInfo(true);
    s.probe->SaveInfo(false);
    s.h.client().SaveAllInfo();
    EXPECT_FALSE(s.h.client().AllModInfo()->Contains("ModProbe"));
    EXPECT_FALSE(s.LastWrite()->Contains("ModProbe"));
    EXPECT_FALSE(log.Contains("[ModProbe] SaveInfo"));
}

TEST(ClientSaveTest, ASaveDuringStartUpChangesNothingButStillAsksTheModule) {
    ClientHarness h;
    ProbeModule* probe = nullptr;
    h.addModules = [&](Client& c) {
        c.AddModule(probe, std::make_unique<ProbeModule>());
        probe->saveDuringInit = true;
        probe->state->Set("v", "early");
    };
    h.client().PreLoad();
    h.clock().Step(30);
    h.client().InitStart(nullptr, nullptr);
    int callsBeforeEnd = 0;
    while (!Client::IsInited()) {
        ASSERT_FALSE(h.client().AllModInfo()->Contains("ModProbe"));
        ASSERT_TRUE(Journal().writes.empty());
        ASSERT_LT(h.world().Clock().FrameCount(), 600u);
        // Taken before the step, so the count leaves out calls made in the frame that ends
        // start-up, when the document is written.
        callsBeforeEnd = probe->toJsonCalls;
        h.clock().Step();
    }
    EXPECT_GE(callsBeforeEnd, 1);
    // The write at the end of start-up carries it.
    ASSERT_EQ(Journal().writes.size(), 1u);
    EXPECT_EQ(JObject::Parse(Journal().writes[0].text)->Get("ModProbe.v")->OptString(), "early");
}

TEST(ClientSaveTest, ASecondSaveReplacesTheModulesEntryAndOtherKeysStay) {
    Engine::LogCapture log;
    Started s(R"({"ModOld":{"Kept":true}})");
    WallClock::Set(Start + 10);
    // Present in the first save and removed before the second. If entries were merged instead of
    // replaced, it would still be in the last write.
    s.probe->state->Set("gone", 1);
    s.probe->Put("a");
    EXPECT_TRUE(log.Contains(R"([ModProbe] SaveInfo: {"gone":1,"v":"a"})"));
    s.probe->state->Remove("gone");
    WallClock::Set(Start + 20);
    s.probe->Put("b");
    auto doc = s.LastWrite();
    EXPECT_EQ(doc->Get("ModProbe")->ToString(), R"({"v":"b"})");
    // No module is named ModOld, so this shows that entries without an owner are carried along
    // through both saves.
    EXPECT_TRUE(doc->Get("ModOld.Kept")->OptBool(false));
}

}  // namespace
