/*
 * Runs the client with scripted actions and a scenario, then checks which ad SDK calls were
 * recorded and what the "ModAd" save holds. The scenario text sets ownership, network, config and
 * ad outcome; an observer looks in at chosen script lines to start a video or take a reading. The
 * tests cover banners and interstitials with and without a subscription, the end of a video and
 * its callback, the offline window, the sound during an ad and the banner's height. Script lines
 * count from 1 and observers test those numbers, so adding or moving an action means adjusting the
 * observers too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "client/Client.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/WindowManager.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"

namespace fs = std::filesystem;

namespace {

// Scenario in which the weekly no-ads subscription is already owned when the client starts.
constexpr const char* Subscriber = R"({"Owned": ["standin.noads.weekly"]})";

// The first argument (the placement) of each call of one SDK method in the last run.
std::vector<std::string> Placements(const E2eRun& run, const std::string& method) {
    std::vector<std::string> placements;
    // Reads the first argument without a check, so it suits only methods that are recorded with at
    // least one.
    for (const JObjectPtr& line : run.Calls(method)) placements.push_back(line->OptArray("args")->At(0)->AsString());
    return placements;
}

TEST(Ads, AFirstRunShowsTheMainBannerAndOneFirstInterstitialOnce) {
    E2eRun run;
    ASSERT_EQ(run.Run(Scripts::FirstMinutes), 0);
    EXPECT_EQ(Placements(run, "showBannerAds"), std::vector<std::string>{"Main"});
    EXPECT_EQ(Placements(run, "showInterAds"), std::vector<std::string>{"FirstInter"});
    const JObjectPtr ad = run.Saved("ModAd");
    ASSERT_TRUE(ad);
    // The fallback is the opposite of the expected value, here and in the other reads of the save,
    // so a missing key fails instead of passing by default.
    EXPECT_FALSE(ad->OptBool("IsRemoveAd", true));
    EXPECT_EQ(ad->OptInt("InterDailyFinishCount", 0), 1);
    // The ad's own trip to the background opened no second interstitial.
    ASSERT_EQ(run.Run(Scripts::FirstMinutes), 0);
    EXPECT_EQ(Placements(run, "showBannerAds"), std::vector<std::string>{"Main"});
    EXPECT_TRUE(Placements(run, "showInterAds").empty());
}

TEST(Ads, ASubscriberGetsNoBannerAndNoInterstitialAlsoWhenStartingOffline) {
    E2eRun run;
    run.scenario = Subscriber;
    ASSERT_EQ(run.Run(Scripts::FirstMinutes), 0);
    // After this first run only the interstitial and the saved flag are checked. The banner is
    // checked in the runs below, which start with the flag already in the save.
    EXPECT_TRUE(run.Saved("ModAd")->OptBool("IsRemoveAd", false));
    EXPECT_EQ(run.Calls("showInterAds").size(), 0u);

    // The same run object goes on, so both scenarios start from the earlier save; the second also
    // takes the network away, which leaves that save as the source of the ad-free state.
    for (const char* scenario : {Subscriber, R"({"Owned": ["standin.noads.weekly"], "Network": false})"}) {
        run.scenario = scenario;
        ASSERT_EQ(run.Run(Scripts::FirstMinutes), 0) << scenario;
        EXPECT_EQ(run.Calls("showBannerAds").size(), 0u) << scenario;
        EXPECT_EQ(run.Calls("showInterAds").size(), 0u) << scenario;
        EXPECT_TRUE(run.Saved("ModAd")->OptBool("IsRemoveAd", false)) << scenario;
    }
    // Offline the store never answered, and the SDK never heard that ads are back.
    for (const JObjectPtr& line : run.Calls("updateAdsConfig"))
        EXPECT_EQ(line->OptArray("args")->At(0)->ToString(), R"({"IsRemoveAds":true})");
}

// No window plays a video yet: the script's third action asks for one, as the refill window
// will.
struct VideoCase {
    const char* what;
    const char* scenario;
    // The exact sequence of results given to the finish callback: {false} means it was called once
    // with false, not that it was never called.
    std::vector<bool> finish;
    int count;
    // Showings that reached the SDK. It is 0 when no video was ready, although the callback still
    // reports false.
    size_t videoCalls;
    // Whether window 1005 must be open right after the request.
    bool box;
};

class AdsVideo : public ::testing::TestWithParam<VideoCase> {};

// Asks for one video in the middle of the script, checks the window in the next action, and
// compares callbacks, SDK calls and the saved count after the run. The later wait of four seconds
// gives the video time to end before the client quits.
TEST_P(AdsVideo, TheRewardFollowsTheEnd) {
    const VideoCase& c = GetParam();
    E2eRun run;
    run.scenario = c.scenario;
    std::vector<bool> finish;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        // The observer is called for other lines too; without this test each of them would ask for
        // another video. The null checks cover a client that is not up.
        if (r.line != 3 || Client::Inst == nullptr || Client::Inst->Ad == nullptr) return;
        Client::Inst->Ad->ShowVideo("RefillProp", nullptr, [&](bool ok) { finish.push_back(ok); }, nullptr);
    };
    // For box set to true this gives {"action":"expect","window":1005,"open":true}.
    const std::string box = std::string(R"({"action":"expect","window":1005,"open":)") + (c.box ? "true" : "false") + "}";
    ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"wait","seconds":4})", Scripts::Settle, box,
                       R"({"action":"wait","seconds":4})", Scripts::Quit}),
              0)
        << c.what;
    EXPECT_EQ(finish, c.finish) << c.what;
    EXPECT_EQ(run.Calls("showVideoAds").size(), c.videoCalls) << c.what;
    EXPECT_EQ(run.Saved("ModAd")->OptInt("VideoFinishCount", -1), c.count) << c.what;
}

// Only a watched video raises the count. An early close reaches the SDK but counts nothing; a
// video that is not ready never reaches it, and of those two cases only the offline one opens the
// window.
INSTANTIATE_TEST_SUITE_P(Ads, AdsVideo,
                         ::testing::Values(VideoCase{"watched", "", {true}, 1, 1, false},
                                           VideoCase{"closed early", R"({"Ads": {"Video": {"Outcome": "closed"}}})",
                                                     {false}, 0, 1, false},
                                           VideoCase{"not ready", R"({"Ads": {"Video": {"Ready": false}}})", {false},
                                                     0, 0, false},
                                           VideoCase{"not ready offline", R"({"Network": false})", {false}, 0, 0,
                                                     true}));

TEST(Ads, TheNoNetworkBoxsButtonOpensTheNetworkSettings) {
    E2eRun run;
    run.scenario = R"({"Network": false})";
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        if (r.line == 2 && Client::Inst != nullptr && Client::Inst->Ad != nullptr)
            Client::Inst->Ad->ShowVideo("RefillProp", nullptr, nullptr, nullptr);
    };
    // The box's slide-in blocks input for its length: the press waits it out.
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Settle, R"({"action":"expect","window":1005,"open":true})",
                       R"({"action":"wait","seconds":1})", R"({"action":"press","window":1005,"path":"Content/Bottom/BtnYes"})",
                       R"({"action":"expect","window":1005,"open":false})", R"({"action":"wait","seconds":1})",
                       Scripts::Quit}),
              0);
    EXPECT_EQ(run.Calls("openWifiSetting").size(), 1u);
}

TEST(Ads, TheSoundIsSilencedWhileAnAdPlays) {
    E2eRun run;
    // Turns the first interstitial off, so that the requested video is the ad that pauses the
    // sound.
    run.scenario = R"({"Config": {"FirstInterEnable": false}})";
    std::vector<bool> paused;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        if (r.line == 2 && Client::Inst != nullptr && Client::Inst->Ad != nullptr)
            Client::Inst->Ad->ShowVideo("RefillProp", nullptr, nullptr, nullptr);
        paused.push_back(Engine::AudioSource::ListenerPaused());
    };
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Settle, R"({"action":"wait","seconds":1})",
                       R"({"action":"wait","seconds":3})", Scripts::Quit}),
              0);
    // Guards begin() + 4 below, which would run past the end of a shorter list.
    ASSERT_GE(paused.size(), 4u);
    EXPECT_EQ(std::vector<bool>(paused.begin(), paused.begin() + 4), (std::vector<bool>{false, false, true, false}));
}

// KL_E2E_SHOTS, when set, sends the pictures to a folder of choice; otherwise they go to the run's
// own folder.
fs::path ShotFolder(const E2eRun& run) {
    const char* env = std::getenv("KL_E2E_SHOTS");
    return env ? fs::path(env) : run.Folder();
}

// The banner's band is drawn where the policy asks for it, so the pictures show its room.
TEST(Ads, TheDisplayLeavesTheBannerItsRoomAndNoneWhenAdFree) {
    struct Shot {
        const char* file;
        const char* scenario;
        bool banner;
    };
    const Shot shots[] = {
        {"hud-banner.png", R"({"Config": {"ADPolicyEnable": true}})", true},
        {"hud-adfree.png", R"({"Config": {"ADPolicyEnable": true}, "Owned": ["standin.noads.weekly"]})", false},
    };
    for (const Shot& shot : shots) {
        E2eRun run;
        run.scenario = shot.scenario;
        // Starts at -1, so a run in which window 1001 was not found at the screenshot fails even
        // the ad-free shot, which expects 0.
        float band = -1;
        run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
            Engine::WindowManager* windows = Engine::WindowManager::Current();
            Engine::Window* hud = windows ? windows->Get(1001) : nullptr;
            // Measures at the screenshot action itself, so the number and the picture describe the
            // same moment.
            if (r.kind == "screenshot" && hud) band = hud->Root().Find("AdBannerBG")->SizeDelta().y;
        };
        const fs::path file = ShotFolder(run) / shot.file;
        ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"wait","seconds":4})", Scripts::Settle,
                           R"({"action":"screenshot","file":")" + file.string() + "\"}",
                           Scripts::Quit},
                          std::nullopt, std::pair{1080, 1920}),
                  0)
            << shot.file;
        EXPECT_TRUE(fs::exists(file)) << shot.file;
        EXPECT_FLOAT_EQ(band, shot.banner ? AdManager::DefaultBannerHeight : 0) << shot.file;
    }
}

}  // namespace
