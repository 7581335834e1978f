/*
 * Runs the ad module inside a client started by PlatformHarness, whose simulated SDK behaves as a
 * JSON scenario tells it. The fixture installs recorders for the two interfaces the module calls
 * upwards, then a test starts the client, sets the wall clock or the host's answers, asks for an
 * ad and plays frames until the SDK has answered. Results are read from the callbacks, the
 * recorders, the SDK's call list and the saved module data. The wall clock decides pacing and is
 * set directly, while frames drive the SDK's answers. Parameterized suites hold the tables of
 * pacing, blocking, video failure and banner height.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "app/ClientModules.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/util/WallClock.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"
#include "platform/IAdHost.h"
#include "platform/ITipView.h"
#include "table/ScreenOrientationListener.h"

namespace {

struct Message {
    std::string info;
    std::string yes;
    // Kept so that a test can press the button itself, at the moment it chooses.
    std::function<void()> onYes;
};

// What the ad module asked of the layers above it.
class RecordingHost final : public IAdHost {
public:
    void Silence(bool silence) override { silences.push_back(silence); }
    void ShowMessage(const std::string& info, const std::string& yes, std::function<void()> onYes) override {
        messages.push_back({info, yes, std::move(onYes)});
    }
    bool IsNewPlayer() override { return newPlayer; }
    int GamesSinceLaunch() override { return games; }
    // Changes the same count that GamesSinceLaunch returns, so a reset by the module shows in
    // games and also affects its next pacing decision.
    void ResetGamesSinceLaunch() override { games = 0; }

    std::vector<bool> silences;
    std::vector<Message> messages;
    bool newPlayer = false;
    int games = 0;
};

class RecordingTips final : public ITipView {
public:
    void ShowWait(const std::string&, bool, bool) override {}
    void SetWaitInfo(const std::string&) override {}
    // Calls onDone at once, so whatever waits for the view to close goes on without extra frames.
    void HideWait(double, std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    void ShowTip(const std::string& info) override { tips.push_back(info); }

    std::vector<std::string> tips;
};

// Every callback's answers, in order.
struct Answers {
    std::vector<bool> start;
    std::vector<bool> finish;
    // The callbacks hold a pointer to this object, so it must live until the last frame in which
    // an ad may still answer. The tests therefore declare it before ShowInter or ShowVideo and
    // play the frames in the same scope.
    AdManager::AdCallback OnStart() {
        return [this](bool ok) { start.push_back(ok); };
    }
    AdManager::AdCallback OnFinish() {
        return [this](bool ok) { finish.push_back(ok); };
    }
};

struct Report {
    // The first two arguments of one reportEvent call: the event's name and its parameter object.
    std::string name;
    std::shared_ptr<JObject> parameters;
};

// The recorders are installed before a test starts its client and are members declared before the
// harness, so they are destroyed after it. Time in frames runs at sixty a second: Play(3) is 180
// steps and Play(0.1) is 6.
class AdTest : public ::testing::Test {
protected:
    void SetUp() override {
        IAdHost::Install(&host);
        ITipView::Install(&tips);
    }
    void TearDown() override {
        // The sink and the two installed pointers refer to this fixture, which is destroyed after
        // the test, so they are cleared here.
        Engine::Log::SetSink({});
        IAdHost::Install(nullptr);
        ITipView::Install(nullptr);
        // The timeout is static and would otherwise carry the five seconds of the video failure
        // suite into later tests.
        AdManager::SetVideoStartTimeout(0);
    }

    // The client started over the stand-in with this scenario.
    PlatformHarness& Start(const std::string& scenario = {}) {
        // The old client goes first. With the assignment alone the new harness would be built
        // while the previous one was still alive.
        harness.reset();
        harness = std::make_unique<PlatformHarness>(scenario);
        // The products and the texts come from the built tables.
        harness->UseShippedTables();
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(harness->StartUp());
        // The subscription round at the store's readiness sets the ad state; the tests begin
        // after it (offline it never completes).
        harness->StepUntil([this] { return harness->client().IAP->GetSubscriptionState() != SubscriptionState::Unknown; },
                           300);
        return *harness;
    }
    // Looked up at each call, because a new harness brings a new manager; a reference kept across
    // Start would dangle.
    AdManager& Ad() { return *harness->client().Ad; }
    size_t CallCount(std::string_view method) { return harness->Calls(method).size(); }
    // A few seconds of frames, for the stand-in to answer.
    void Play(double seconds) { harness->clock().Step(static_cast<int>(seconds * 60)); }
    std::vector<Report> Reports(std::string_view prefix) {
        std::vector<Report> reports;
        for (auto& call : harness->Calls("reportEvent")) {
            auto args = call->OptArray("args");
            const std::string name = args->At(0)->AsString();
            // Searching backwards from position 0 can match only at the beginning, so this is a
            // prefix test. Case counts: "Ad_" does not pick up "ad_reward_impression_5".
            if (name.rfind(prefix, 0) == 0) reports.push_back({name, args->At(1)->GetObject()});
        }
        return reports;
    }
    // Called after start-up, so the lines collected are those of the step under test. Each line is
    // copied because the view need not outlive the call.
    void CatchLog() {
        Engine::Log::SetSink([this](Engine::Log::Level, std::string_view l) { log.emplace_back(l); });
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    RecordingHost host;
    RecordingTips tips;
    std::unique_ptr<PlatformHarness> harness;
    std::vector<std::string> log;
};

// Times are seconds after the module loaded, which is when the last interstitial counts as
// having ended.
struct PacingCase {
    // Printed when the case fails. The pausedAt field is used only when resume is true.
    const char* what;
    bool resume;
    int64_t pausedAt;
    int64_t askedAt;
    int games;
    bool newPlayer;
    bool expected;
};

class PacingTest : public AdTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, TheRulesAnswer) {
    const PacingCase& c = GetParam();
    Start();
    const int64_t loaded = Ad().LastInterTime();
    ASSERT_EQ(loaded, PlatformHarness::StartUnix);
    // Set after the start and before the question, so the module has to ask the host at that
    // moment.
    host.games = c.games;
    host.newPlayer = c.newPlayer;
    if (c.resume) {
        // The clock must stand at the pause time before OnPause(true) and move on only afterwards;
        // the difference is the time spent in the background, such as 200 to 220 for twenty
        // seconds.
        WallClock::Set(loaded + c.pausedAt);
        Ad().OnPause(true);
    }
    WallClock::Set(loaded + c.askedAt);
    EXPECT_EQ(Ad().CanShowInter(c.resume ? "AppResume" : "NewGame", c.resume), c.expected) << c.what;
}

// Each limit is tried on both sides. A new game needs 120 s since the last ad or two finished
// games, one of them being enough. A resume needs 30 s in the background and a pause later than 3
// s after the last ad: paused at 4 and asked at 60 passes with 56 s away, although 60 s would be
// too soon for a new game. A new player is refused in both forms.
INSTANTIATE_TEST_SUITE_P(
    Ads, PacingTest,
    ::testing::Values(PacingCase{"119 s after the last ad, no game", false, 0, 119, 0, false, false},
                      PacingCase{"120 s after the last ad", false, 0, 120, 0, false, true},
                      PacingCase{"10 s after, one game", false, 0, 10, 1, false, false},
                      PacingCase{"10 s after, two games", false, 0, 10, 2, false, true},
                      PacingCase{"new player, time and games both met", false, 0, 500, 5, true, false},
                      PacingCase{"20 s in the background", true, 200, 220, 0, false, false},
                      PacingCase{"29 s in the background", true, 200, 229, 0, false, false},
                      PacingCase{"30 s in the background", true, 200, 230, 0, false, true},
                      PacingCase{"pause 2 s after the last ad", true, 2, 60, 0, false, false},
                      PacingCase{"pause 3 s after the last ad", true, 3, 60, 0, false, false},
                      PacingCase{"pause 4 s after the last ad", true, 4, 60, 0, false, true},
                      PacingCase{"new player back after a long sleep", true, 200, 900, 0, true, false}));

// Everything else met (long after the last ad, many games): each condition alone says no.
struct BlockCase {
    const char* what;
    std::string scenario;
    // Runs after the clock and the game count are set, and may be null when the scenario alone
    // makes the condition.
    std::function<void(PlatformHarness&, AdManager&)> setUp;
    bool expected;
};

class BlockTest : public AdTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, OneConditionRefuses) {
    const BlockCase& c = GetParam();
    PlatformHarness& h = Start(c.scenario);
    host.games = 5;
    // Ten minutes and five games satisfy both pacing rules, so a refusal must come from the case's
    // own condition. The first row has none and must be allowed, which proves the starting point.
    WallClock::Set(Ad().LastInterTime() + 600);
    if (c.setUp) c.setUp(h, Ad());
    EXPECT_EQ(Ad().CanShowInter("NewGame", false), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ads, BlockTest,
    ::testing::Values(
        BlockCase{"nothing in the way", {}, nullptr, true},
        BlockCase{"a purchase runs", R"({"Products": {"standin.magic.three": {"Outcome": "none"}}})",
                  [](PlatformHarness& h, AdManager&) {
                      // With the outcome "none" the store never answers, so the purchase is still
                      // running when the question is asked.
                      IAPManager& iap = *h.client().IAP;
                      iap.Purchase(*iap.FindByStoreId("standin.magic.three"), nullptr, nullptr);
                      // Inside the lambda a failed ASSERT leaves only the lambda; the test body
                      // goes on and records the failure.
                      ASSERT_TRUE(iap.IsPurchasing());
                  },
                  false},
        BlockCase{"ads removed", {}, [](PlatformHarness&, AdManager& ad) { ad.RemoveAds(); }, false},
        BlockCase{"no ad loaded for the placement", R"({"Ads": {"Inter": {"Placements": {"NewGame": false}}}})",
                  nullptr, false},
        BlockCase{"offline", {}, [](PlatformHarness& h, AdManager&) { h.sdk().SetNetwork(false); }, false},
        BlockCase{"an ad was just opened", {}, [](PlatformHarness&, AdManager& ad) { ad.skipNextResumeInter = true; },
                  false}));

TEST_F(AdTest, TheSkipFlagIsUsedUpByTheNextAsking) {
    Start();
    host.games = 5;
    Ad().skipNextResumeInter = true;
    // Asking has a side effect: it clears the flag. The same question two lines later therefore
    // gets the other answer, and code that asks only to look would use up the flag.
    EXPECT_FALSE(Ad().CanShowInter("NewGame", false));
    EXPECT_FALSE(Ad().skipNextResumeInter);
    EXPECT_TRUE(Ad().CanShowInter("NewGame", false));
}

TEST_F(AdTest, NoInterstitialAndNoBannerWhenAdFreeWhateverThePlacement) {
    Start();
    Ad().RemoveAds();
    for (const char* placement : {"FirstInter", "NewGame", "AppResume"}) {
        Answers a;
        Ad().ShowInter(placement, a.OnStart(), a.OnFinish(), nullptr, false, false);
        // The refusal arrives within ShowInter, before a frame runs, so the callbacks are done
        // with when this loop's object goes away.
        EXPECT_EQ(a.start, std::vector<bool>{false}) << placement;
    }
    bool called = false;
    Ad().ShowBanner("Main", [&](bool) { called = true; });
    Ad().ShowBanner("Orientation");
    // Gives a request that was wrongly queued time to reach the SDK before the calls are counted.
    Play(3);
    EXPECT_EQ(CallCount("showInterAds"), 0u);
    EXPECT_EQ(CallCount("showBannerAds"), 0u);
    // A refused banner leaves its callback uncalled, unlike the interstitial, whose start callback
    // hears false.
    EXPECT_FALSE(called);
    EXPECT_FALSE(Ad().IsBannerAllowed());
    // The SDK was told, and the choice is saved.
    auto config = harness->Calls("updateAdsConfig").back()->OptArray("args")->At(0)->ToString();
    EXPECT_EQ(config, R"({"IsRemoveAds":true})");
    EXPECT_TRUE(harness->client().AllModInfo()->OptObject("ModAd")->OptBool("IsRemoveAd", false));
}

TEST_F(AdTest, TheFirstInterstitialSkipsThePacingButPlaysWithAdsOn) {
    Start();
    // No time has passed since loading, no game was played and the player is new, so the pacing
    // rules would refuse any other placement here.
    host.newPlayer = true;
    Answers a;
    Ad().ShowInter("FirstInter", a.OnStart(), a.OnFinish(), nullptr, false, false);
    Play(3);
    EXPECT_EQ(a.start, std::vector<bool>{true});
    EXPECT_EQ(a.finish, std::vector<bool>{true});
    ASSERT_EQ(CallCount("showInterAds"), 1u);
    EXPECT_EQ(Ad().InterDailyFinishCount(), 1);
    // The sound went off for the ad and came back.
    EXPECT_EQ(host.silences, (std::vector<bool>{true, false}));
}

TEST_F(AdTest, AnInterstitialSendsViewShowAndFinishWithTheTwoKeys) {
    Start();
    host.games = 3;
    Ad().ShowInter("NewGame", nullptr, nullptr, nullptr, false, true);
    Play(3);
    const auto reports = Reports("Ad_");
    // An ASSERT, because the loop indexes an array of three names by the number of reports.
    ASSERT_EQ(reports.size(), 3u);
    const char* names[] = {"Ad_View", "Ad_Show", "Ad_Finish"};
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].name, names[i]);
        // Comparing the whole text fixes the order of the two keys and rules out a third.
        EXPECT_EQ(reports[i].parameters->ToString(), R"({"ad_adtype":"Inter","ad_reason":"NewGame"})");
    }
    // A finished interstitial starts the game count and the time spacing again.
    EXPECT_EQ(host.games, 0);
    EXPECT_FALSE(Ad().CanShowInter("NewGame", false));
}

TEST_F(AdTest, AnInterstitialThatDoesNotStartLeavesTheNextResumeAlone) {
    Start(R"({"Ads": {"Inter": {"Outcome": "nostart"}}})");
    Answers a;
    Ad().ShowInter("NewGame", a.OnStart(), a.OnFinish(), nullptr, false, false);
    // The flag goes up in ShowInter, before the SDK has answered, so that the ad's own trip to the
    // background is covered from the beginning. A failed start has to take it down again.
    EXPECT_TRUE(Ad().skipNextResumeInter);
    Play(1);
    EXPECT_EQ(a.start, std::vector<bool>{false});
    // A failed interstitial answers only the start callback. A video that fails also calls the
    // finish callback with false.
    EXPECT_TRUE(a.finish.empty());
    EXPECT_FALSE(Ad().skipNextResumeInter);
}

TEST_F(AdTest, AWatchedVideoCountsAndAClosedOneGivesTheTipAndNoReward) {
    Start(R"({"Ads": {"Video": {"Outcome": "closed"}}})");
    Answers closed;
    Ad().ShowVideo("RefillProp", closed.OnStart(), closed.OnFinish(), nullptr);
    Play(3);
    EXPECT_EQ(closed.start, std::vector<bool>{true});
    EXPECT_EQ(closed.finish, std::vector<bool>{false});
    EXPECT_EQ(Ad().VideoFinishCount(), 0);
    // The tip tells the player why there was no reward; the close counts neither as a finished
    // video nor as an Ad_Finish event.
    EXPECT_EQ(tips.tips, std::vector<std::string>{"Ad video not finished"});
    EXPECT_FALSE(Ad().IsVideoRunning());
    EXPECT_EQ(Reports("Ad_Finish").size(), 0u);
}

TEST_F(AdTest, TheFifthAndSixthWatchedVideosAreReported) {
    Start();
    // Seven rounds reach past both reported counts, so a report at the fourth or the seventh would
    // show up as an extra name.
    for (int i = 0; i < 7; ++i) {
        Answers a;
        Ad().ShowVideo("RefillProp", a.OnStart(), a.OnFinish(), nullptr);
        // Every video must end before the next is asked for, since a second one is refused while
        // the first runs.
        Play(3);
        ASSERT_EQ(a.finish, std::vector<bool>{true}) << "video " << i + 1;
    }
    EXPECT_EQ(Ad().VideoFinishCount(), 7);
    std::vector<std::string> names;
    for (const auto& r : Reports("ad_reward_impression_")) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_reward_impression_5", "ad_reward_impression_6"}));
    EXPECT_EQ(Reports("Ad_Finish").size(), 7u);
    // The count is written out here before it is read from the saved data.
    harness->client().SaveAllInfo();
    EXPECT_EQ(harness->client().AllModInfo()->OptObject("ModAd")->OptInt("VideoFinishCount", 0), 7);
}

// Each way a video gives no reward still ends in onFinish(false), once.
struct VideoFailCase {
    const char* what;
    std::string scenario;
    // The expected answers of the start callback, then the tips shown and the number of message
    // boxes.
    std::vector<bool> start;
    std::vector<std::string> tips;
    size_t messages;
};

class VideoFailTest : public AdTest, public ::testing::WithParamInterface<VideoFailCase> {};

TEST_P(VideoFailTest, TheCompletionHearsFalse) {
    const VideoFailCase& c = GetParam();
    // Shorter than the eight seconds played below, so the video that never answers is given up
    // within the test.
    AdManager::SetVideoStartTimeout(5);
    Start(c.scenario);
    Answers a;
    Ad().ShowVideo("RefillProp", a.OnStart(), a.OnFinish(), nullptr);
    Play(8);
    EXPECT_EQ(a.start, c.start) << c.what;
    EXPECT_EQ(a.finish, std::vector<bool>{false}) << c.what;
    EXPECT_EQ(tips.tips, c.tips) << c.what;
    EXPECT_EQ(host.messages.size(), c.messages) << c.what;
    EXPECT_EQ(Ad().VideoFinishCount(), 0);
    EXPECT_FALSE(Ad().IsVideoRunning());
    // A video that never played leaves no flag to swallow the next interstitial.
    EXPECT_FALSE(Ad().skipNextResumeInter) << c.what;
}

// Being offline is the one case that opens a message box in place of a tip. Only the video closed
// early has really started, so it alone answers true first and gets the other tip.
INSTANTIATE_TEST_SUITE_P(
    Ads, VideoFailTest,
    ::testing::Values(
        VideoFailCase{"not ready", R"({"Ads": {"Video": {"Ready": false}}})", {false}, {"Ad is not Ready"}, 0},
        VideoFailCase{"not ready at the placement", R"({"Ads": {"Video": {"Placements": {"RefillProp": false}}}})",
                      {false}, {"Ad is not Ready"}, 0},
        VideoFailCase{"offline", R"({"Network": false})", {false}, {}, 1},
        VideoFailCase{"does not start", R"({"Ads": {"Video": {"Outcome": "nostart"}}})", {false}, {"Ad is not Ready"}, 0},
        VideoFailCase{"never answers", R"({"Ads": {"Video": {"Outcome": "none"}}})", {false}, {"Ad is not Ready"}, 0},
        VideoFailCase{"closed early", R"({"Ads": {"Video": {"Outcome": "closed"}}})", {true},
                      {"Ad video not finished"}, 0}));

TEST_F(AdTest, WithoutNetworkTheBoxOffersTheNetworkSettings) {
    Start(R"({"Network": false})");
    Ad().ShowVideo("RefillProp", nullptr, nullptr, nullptr);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].info, "NO WIFI!\nPlease check your internet connection.");
    EXPECT_EQ(host.messages[0].yes, "CHECK");
    // Showing the box must not open the settings by itself; only the button's callback does that.
    EXPECT_EQ(CallCount("openWifiSetting"), 0u);
    host.messages[0].onYes();
    EXPECT_EQ(CallCount("openWifiSetting"), 1u);
}

TEST_F(AdTest, ASecondVideoWhileOneRunsIsRefused) {
    Start();
    Answers first;
    Answers second;
    Ad().ShowVideo("RefillProp", first.OnStart(), first.OnFinish(), nullptr);
    Ad().ShowVideo("RefillProp", second.OnStart(), second.OnFinish(), nullptr);
    // Both answers come at once, before any frame, and must not disturb the running video: the
    // first still finishes with true and is counted once.
    EXPECT_EQ(second.start, std::vector<bool>{false});
    EXPECT_EQ(second.finish, std::vector<bool>{false});
    Play(3);
    EXPECT_EQ(first.finish, std::vector<bool>{true});
    EXPECT_EQ(CallCount("showVideoAds"), 1u);
    EXPECT_EQ(Ad().VideoFinishCount(), 1);
}

TEST_F(AdTest, AVideoThatDidNotStartDoesNotSwallowTheNextResumeInterstitial) {
    Start(R"({"Ads": {"Video": {"Outcome": "nostart"}}})");
    Ad().ShowVideo("RefillProp", nullptr, nullptr, nullptr);
    Play(1);
    // Everything a resume needs is met: the pause comes 100 s after the last ad and lasts another
    // 100 s. Only a flag left over from the failed video could stop the interstitial.
    WallClock::Set(Ad().LastInterTime() + 100);
    Ad().OnPause(true);
    WallClock::Set(Ad().LastInterTime() + 200);
    Ad().OnPause(false);
    Play(3);
    EXPECT_EQ(CallCount("showInterAds"), 1u);
    EXPECT_EQ(harness->Calls("showInterAds")[0]->OptArray("args")->At(0)->AsString(), "AppResume");
}

TEST_F(AdTest, TheAdsOwnTripToTheBackgroundOpensNoInterstitial) {
    // The stand-in sends the game to the background while the video plays.
    Start();
    // Puts the video's pause far from the last interstitial, so closeness to an ad cannot be what
    // refuses.
    WallClock::Set(Ad().LastInterTime() + 600);
    Ad().ShowVideo("RefillProp", nullptr, nullptr, nullptr);
    Play(3);
    EXPECT_EQ(CallCount("showInterAds"), 0u);
    EXPECT_FALSE(Ad().skipNextResumeInter);
}

TEST_F(AdTest, AResumeWithoutARecordedPauseIsLoggedAndOpensNothing) {
    Start();
    CatchLog();
    WallClock::Set(Ad().LastInterTime() + 600);
    // A resume with no OnPause(true) before it has no time to measure from, so it is logged and
    // treated as no reason for an ad.
    Ad().OnPause(false);
    Play(1);
    EXPECT_EQ(CallCount("showInterAds"), 0u);
    EXPECT_TRUE(Logged("[ModAd] Resumed without a recorded pause"));
}

struct HeightCase {
    const char* text;
    // The height to use, and whether rejecting the configured text writes a log line.
    float expected;
    bool logged;
};

class BannerHeightTest : public AdTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(BannerHeightTest, TheHeightIsAQuarterOfTheScreenAtMost) {
    const HeightCase& c = GetParam();
    // The text is placed inside a JSON string, so values such as nan or 12px still leave the
    // scenario valid and reach the module unchanged.
    harness = std::make_unique<PlatformHarness>(std::string(R"({"GetConfig": {"IsShowBannerAd": "1", "BannerAdHeight": ")") +
                                                c.text + "\"}}");
    harness->client().PreLoad();
    CatchLog();
    EXPECT_FLOAT_EQ(Ad().GetBannerHeight(), c.expected) << c.text;
    // Asked a second time on purpose: the answer must stay the same, and the count below shows
    // that a bad value is logged once and not at each call.
    EXPECT_FLOAT_EQ(Ad().GetBannerHeight(), c.expected) << c.text;
    int lines = 0;
    for (const auto& l : log) lines += l.find("BannerAdHeight") != std::string::npos;
    EXPECT_EQ(lines, c.logged ? 1 : 0) << c.text;
}

// An empty text means the default of 165 and is not an error. 0 and 480 are the ends of the
// accepted range, and 480 is a quarter of 1920; 481 and -5 fall back with a log line. 1e40 is too
// large for a float, and 12px fails because the whole text has to be a number.
INSTANTIATE_TEST_SUITE_P(Ads, BannerHeightTest,
                         ::testing::Values(HeightCase{"", 165, false}, HeightCase{"165", 165, false},
                                           HeightCase{"200.5", 200.5f, false}, HeightCase{"0", 0, false},
                                           HeightCase{"480", 480, false}, HeightCase{"481", 165, true},
                                           HeightCase{"-5", 165, true}, HeightCase{"nan", 165, true},
                                           HeightCase{"inf", 165, true}, HeightCase{"1e40", 165, true},
                                           HeightCase{"12px", 165, true}, HeightCase{"tall", 165, true}));

TEST_F(AdTest, TheBannerNeedsTheSdksSwitchAndAnUprightOrSquareScreen) {
    struct Case {
        const char* what;
        const char* scenario;
        int width;
        int height;
        Engine::ScreenOrientation orientation;
        // What IsBannerAllowed must answer, with the screen and the SDK's switch both counted.
        bool allowed;
        // ShowBanner asks only about the screen; the SDK's switch is its own to apply.
        bool requested;
    };
    using O = Engine::ScreenOrientation;
    // The orientation alone does not decide. Landscape at 1300 by 1000 has a ratio of 1.3 and
    // passes as nearly square, while 1920 by 1080 is about 1.78 and does not. The last row
    // separates the two answers: with the switch off the banner is not allowed, yet ShowBanner
    // still passes the request on.
    const Case cases[] = {
        {"upright", "", 1080, 1920, O::Portrait, true, true},
        {"upside down", "", 1080, 1920, O::PortraitUpsideDown, true, true},
        {"wide landscape", "", 1920, 1080, O::LandscapeLeft, false, false},
        {"near-square landscape", "", 1300, 1000, O::LandscapeRight, true, true},
        {"switch off", R"({"GetConfig": {"IsShowBannerAd": "0"}})", 1080, 1920, O::Portrait, false, true},
    };
    for (const Case& c : cases) {
        harness.reset();
        harness = std::make_unique<PlatformHarness>(c.scenario);
        harness->client().PreLoad();
        Engine::ScreenInfo& screen = harness->world().Screen();
        screen.SetSize(c.width, c.height);
        screen.SetOrientation(c.orientation);
        EXPECT_EQ(Ad().IsBannerAllowed(), c.allowed) << c.what;
        Ad().ShowBanner("Orientation");
        EXPECT_EQ(CallCount("showBannerAds"), c.requested ? 1u : 0u) << c.what;
    }
}

TEST_F(AdTest, TheSdksEventsReachTheSoundTheBannerAndTheStartWindow) {
    Start(R"({"Ads": {"Splash": 4}})");
    // Stores copies of the arguments, because the handlers receive them by reference.
    std::vector<std::pair<ClientEvent, EventArgs>> events;
    EventManager& hub = *harness->client().Event;
    auto banner = hub.Subscribe(ClientEvent::BannerAdRefresh, [&](ClientEvent id, const EventArgs& a) { events.emplace_back(id, a); });
    auto splash = hub.Subscribe(ClientEvent::SplashAdRefresh, [&](ClientEvent id, const EventArgs& a) { events.emplace_back(id, a); });
    EXPECT_FALSE(Ad().IsSplashEnded());
    Ad().ShowBanner("Main");
    // Passes the four seconds of the splash. The banner answers earlier, which gives the order of
    // events checked below.
    Play(5);
    EXPECT_TRUE(Ad().IsSplashEnded());
    EXPECT_TRUE(Ad().IsBannerShowing());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, ClientEvent::BannerAdRefresh);
    EXPECT_EQ(events[0].second, EventArgs{true});
    EXPECT_EQ(events[1].first, ClientEvent::SplashAdRefresh);
    EXPECT_EQ(events[1].second, EventArgs{true});
    Ad().HideBanner();
    EXPECT_FALSE(Ad().IsBannerShowing());
    // Hiding announces itself within the call, without a frame.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(CallCount("hideBannerAds"), 1u);
}

TEST_F(AdTest, TurningTheScreenHidesTheBannerAndTurningBackAsksForItAgain) {
    harness = std::make_unique<PlatformHarness>();
    // Done before StartUp, and in place of Start, because this test needs the link between the
    // screen listener and the banner.
    ClientModules::Install(harness->client());
    ASSERT_TRUE(harness->StartUp());
    Engine::ScreenInfo& screen = harness->world().Screen();
    harness->world().CreateNode("Orientation").Add<ScreenOrientationListener>();
    // Lets the listener see the upright screen first, so that what follows is a change.
    Play(0.1);
    screen.SetSize(1920, 1080);
    screen.SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Play(0.1);
    EXPECT_EQ(CallCount("hideBannerAds"), 1u);
    EXPECT_EQ(CallCount("showBannerAds"), 0u);
    screen.SetSize(1080, 1920);
    screen.SetOrientation(Engine::ScreenOrientation::Portrait);
    Play(0.1);
    ASSERT_EQ(CallCount("showBannerAds"), 1u);
    EXPECT_EQ(harness->Calls("showBannerAds")[0]->OptArray("args")->At(0)->AsString(), "Orientation");
    // The hook is static and would outlive this client, so it is emptied for the tests that
    // follow.
    ScreenOrientationListener::SetBannerHook({});
}

TEST_F(AdTest, RestoreAdsBringsTheBannerBackOnlyWhenOneWasShowing) {
    Start();
    Ad().RemoveAds();
    Ad().RestoreAds();
    // No banner had been requested before the ads were removed, so there is nothing to bring back.
    EXPECT_EQ(CallCount("showBannerAds"), 0u);
    Ad().ShowBanner("Main");
    // Follows the request with no frame between them, and still asks again, now with the placement
    // "Recover".
    Ad().RestoreAds();
    ASSERT_EQ(CallCount("showBannerAds"), 2u);
    EXPECT_EQ(harness->Calls("showBannerAds")[1]->OptArray("args")->At(0)->AsString(), "Recover");
}

TEST_F(AdTest, TheAdStateFollowsOnlySubscriptionRoundsThatAllAnswered) {
    PlatformHarness& h = Start(R"({"Owned": ["standin.noads.weekly"]})");
    // The owned subscription is found by a round of checks, and that alone turns the ads off; the
    // test never calls RemoveAds.
    ASSERT_TRUE(h.StepUntil([&] { return Ad().IsAdFree(); }));
    h.client().SaveAllInfo();
    EXPECT_TRUE(h.client().AllModInfo()->OptObject("ModAd")->OptBool("IsRemoveAd", false));
    EXPECT_EQ(h.Calls("updateAdsConfig").back()->OptArray("args")->At(0)->ToString(), R"({"IsRemoveAds":true})");
    // Offline every check fails: the state stands.
    h.sdk().SetNetwork(false);
    h.client().IAP->CheckAllSubscriptions(nullptr);
    // Time for the failing checks to come back. Taking a failed check for "no subscription" would
    // return ads to a paying player.
    Play(5);
    EXPECT_TRUE(Ad().IsAdFree());
}

TEST_F(AdTest, ARoundThatFindsNoSubscriptionBringsTheAdsBack) {
    PlatformHarness& h = Start();
    Play(3);
    // Ads are off here without any subscription, so a completed round that finds none has
    // something to undo. Compare the offline round above, which changes nothing.
    Ad().RemoveAds();
    h.client().IAP->CheckAllSubscriptions(nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return !Ad().IsAdFree(); }));
    EXPECT_EQ(h.client().IAP->GetSubscriptionState(), SubscriptionState::Inactive);
}

TEST_F(AdTest, TheDailyRefreshClearsTheInterstitialCountAndSavesIt) {
    Start();
    Ad().ShowInter("NewGame", nullptr, nullptr, nullptr, false, false);
    Play(3);
    ASSERT_EQ(Ad().InterDailyFinishCount(), 1);
    // The handler works within the dispatch, so no frames are played, and it saves by itself
    // without SaveAllInfo.
    harness->client().Event->Dispatch(ClientEvent::DailyRefresh);
    EXPECT_EQ(Ad().InterDailyFinishCount(), 0);
    // The default of -1 keeps an absent key from passing as a saved zero.
    EXPECT_EQ(harness->client().AllModInfo()->OptObject("ModAd")->OptInt("InterDailyFinishCount", -1), 0);
}

TEST_F(AdTest, TheSavedObjectHasItsFourKeysAndEverySaveSendsTheProperty) {
    Start();
    Ad().RemoveAds();
    auto noAdsSent = [&] {
        int sent = 0;
        // Contains answers true or false, which adds one or nothing, so other user properties are
        // not counted.
        for (const auto& r : Reports("UserProperty")) sent += r.parameters->Contains("if_no_ads");
        return sent;
    };
    const int before = noAdsSent();
    // ToJson does more than build the object: it also sends the property, so each extra call to it
    // adds a report.
    auto saved = Ad().ToJson();
    EXPECT_EQ(saved->ToString(),
              R"({"IsRemoveAd":true,"VideoFinishCount":0,"NativeFinishCount":0,"InterDailyFinishCount":0})");
    const auto properties = Reports("UserProperty");
    const int noAds = noAdsSent();
    // The load, the save of RemoveAds and this one.
    EXPECT_GE(noAds, 3);
    EXPECT_EQ(noAds, before + 1);
    EXPECT_EQ(properties.back().parameters->ToString(), R"({"if_no_ads":true})");
}

TEST_F(AdTest, ASavedObjectIsReadWithItsDefaultsAndNoCountBelowZero) {
    Start();
    auto doc = JObject::New();
    // NativeFinishCount is left out to show its default of 0, the -4 must be raised to 0, and the
    // 3 must come through unchanged.
    doc->Set("ModAd", JObject::Parse(R"({"IsRemoveAd":true,"VideoFinishCount":-4,"InterDailyFinishCount":3})"));
    // Loads over a client that has already started, so the saved values have to replace the
    // current ones.
    Ad().InitInfo(doc, [] {});
    EXPECT_TRUE(Ad().IsAdFree());
    EXPECT_EQ(Ad().VideoFinishCount(), 0);
    EXPECT_EQ(Ad().NativeFinishCount(), 0);
    EXPECT_EQ(Ad().InterDailyFinishCount(), 3);
}

}  // namespace
