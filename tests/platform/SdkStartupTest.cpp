/*
 * Runs start-up against an init answer that is prompt, late, malformed or absent. The ZUV step
 * holds back the modules after it until the answer or the time-out comes, and the answer's Config
 * values join the runtime configuration even when they arrive later. Times are unscaled seconds
 * since the harness was made, so they include the half second that BeginStartUp steps before
 * InitStart.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlatformHarness.h"
#include "client/ConfigManager.h"
#include "engine/core/Log.h"
#include "platform/ZUVManager.h"

namespace {

// Steps until `seconds` of unscaled time have passed since the harness began.
void RunUntil(PlatformHarness& h, double seconds) {
    while (h.world().Clock().UnscaledTime() < seconds) h.clock().Step();
}

TEST(SdkStartupTest, ADelayedInitAnswerHoldsStartUpAtTheZuvStep) {
    Engine::LogCapture log;
    PlatformHarness h(R"({"Faults": {"init": {"Kind": "late", "Delay": 3}}})");
    h.BeginStartUp();
    // Just short of the 3 second delay, so the answer cannot have come yet.
    RunUntil(h, 2.9);
    // Localization, Config and ZUV have had their InitData; the fourth module has not.
    EXPECT_EQ(h.client().InitProgress(), 3);
    EXPECT_FALSE(log.Contains("[LoginManager] InitData"));
    EXPECT_EQ(h.doneCalls, 0);

    ASSERT_TRUE(h.StepUntil([&] { return h.doneCalls > 0; }));
    EXPECT_GE(h.world().Clock().UnscaledTime(), 3.0);
    EXPECT_TRUE(log.Contains("[LoginManager] InitData"));
    // A late answer within the time-out is not reported as a lost one.
    EXPECT_FALSE(log.Contains("No answer to init"));
}

TEST(SdkStartupTest, TheInitAnswersConfigJoinsTheRuntimeLayer) {
    {
        // The run without a scenario gives the value to compare with: 120 by default, so the 60
        // below can only come from the answer.
        PlatformHarness plain;
        ASSERT_TRUE(plain.StartUp());
        EXPECT_EQ(plain.client().Config->IsTime(), 120);
    }

    // The value arrives as text and is read as the number 60.
    PlatformHarness h(R"({"Config": {"is_time": "60"}})");
    ASSERT_TRUE(h.StartUp());
    EXPECT_EQ(h.client().Config->IsTime(), 60);
    // Only that key.
    EXPECT_EQ(h.client().Config->IsLevel(), 2);
    EXPECT_EQ(h.client().Config->IsSleepTime(), 30);
}

TEST(SdkStartupTest, AnInitAnswerThatIsNoObjectFallsBackToTheDefaults) {
    // The scenario still asks for is_time 60 in both forms, so reading 120 shows that nothing of
    // the broken answer was used.
    for (const char* form : {"cut", "nobar"}) {
        Engine::LogCapture log;
        PlatformHarness h(std::string(R"({"Config": {"is_time": "60"}, "Faults": {"init": {"Kind": "malformed", "Form": ")") +
                          form + R"("}}})");
        ASSERT_TRUE(h.StartUp()) << form;
        // Well before the time-out: the answer came, it just held nothing.
        EXPECT_LT(h.world().Clock().UnscaledTime(), 2.0) << form;
        EXPECT_EQ(h.client().Config->IsTime(), 120) << form;
        EXPECT_TRUE(log.Contains("The answer to init holds no object")) << form;
    }
}

TEST(SdkStartupTest, WithoutAnyAnswerStartUpGoesOnAfterTheTimeOut) {
    Engine::LogCapture log;
    PlatformHarness h(R"({"Faults": {"init": {"Kind": "none"}}})");
    h.BeginStartUp();
    // The wait begins after the first half second, so a time-out of 10 seconds ends near 10.5: not
    // yet at 9.9, but before the 11 checked below.
    RunUntil(h, 9.9);
    EXPECT_EQ(h.doneCalls, 0);
    // ZUV, the third module, has had its InitData and is still waiting.
    EXPECT_EQ(h.client().InitProgress(), 3);
    ASSERT_TRUE(h.StepUntil([&] { return h.doneCalls > 0; }, 120));
    EXPECT_LT(h.world().Clock().UnscaledTime(), 11.0);
    EXPECT_TRUE(log.Contains("[ZUVManager] No answer to init after 10 s"));
    // The time-out only ends the wait; the client still counts as initialised.
    EXPECT_TRUE(Client::IsInited());
}

TEST(SdkStartupTest, AnAnswerAfterTheTimeOutIsStillMerged) {
    Engine::LogCapture log;
    PlatformHarness h(R"({"Config": {"is_time": "60"}, "Faults": {"init": {"Kind": "late", "Delay": 15}}})");
    // Must be set before StartUp, where the wait begins. Start-up then ends near 5.5 seconds, long
    // before the answer; the harness restores the default.
    ZUVManager::SetInitTimeout(5);
    ASSERT_TRUE(h.StartUp());
    EXPECT_LT(h.world().Clock().UnscaledTime(), 6.5);
    EXPECT_EQ(h.client().Config->IsTime(), 120);
    // Asked after about half a second and delayed by 15, the answer comes near 15.5.
    RunUntil(h, 15.7);
    EXPECT_EQ(h.client().Config->IsTime(), 60);
    EXPECT_TRUE(log.Contains("[ZUVManager] Late answer to init merged"));
    // Merging the late answer must not complete start-up a second time.
    EXPECT_EQ(h.doneCalls, 1);
}

TEST(SdkStartupTest, TheClientReachesTheSdkThroughTheBridge) {
    PlatformHarness h(R"({"GetConfig": {"is_level": "9"}, "ConfigUpdate": {"is_sleep_time": "45"},
                          "ConfigUpdateDelay": 1})");
    ASSERT_TRUE(h.StartUp());
    EXPECT_EQ(h.client().SdkBridge(), h.client().ZUV);
    // The per-key lookup at once, the remote update when it comes.
    EXPECT_EQ(h.client().Config->IsLevel(), 9);
    // Leaves the update, sent with a delay of 1 second, time to arrive after start-up.
    RunUntil(h, 2.5);
    EXPECT_EQ(h.client().Config->IsSleepTime(), 45);
    // Lookups, updates and init share one bridge, so the callback is set and init is called once
    // in the whole run.
    EXPECT_EQ(h.Calls("setCallback").size(), 1u);
    EXPECT_EQ(h.Calls("init").size(), 1u);
}

}  // namespace
