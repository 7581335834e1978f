/*
 * Drives the platform manager against a scripted harness: a test can hand PlatformHarness a JSON
 * setup, starts the client, calls the manager and reads back the answers or the calls the harness
 * recorded. Where an answer needs the harness clock, the callbacks are registered first, the clock
 * is stepped, and only then are results compared. Answers stores tagged replies in arrival order,
 * so one vector comparison checks content, order and count together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "engine/core/Node.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/ZUVBackClick.h"
#include "platform/ZUVManager.h"

namespace {

struct Answers {
    std::vector<std::string> seen;
    // The returned callback holds a pointer to this object, so an Answers must stay in place and
    // outlive every call made through it. A null answer is recorded as tag:null.
    ZUVManager::Callback Record(const std::string& tag) {
        return [this, tag](const std::shared_ptr<JObject>& a) { seen.push_back(tag + ":" + (a ? a->ToString() : "null")); };
    }
};

TEST(ZUVManagerTest, ARewardedVideoPlaysThroughTheBridge) {
    struct Row {
        const char* outcome;
        const char* finish;
    };
    // Both outcomes share one script and differ only in the finish answer; the duplicate fault is
    // what makes each ad event arrive twice.
    for (const Row row : {Row{"watched", R"(finish:{"Status":true})"}, Row{"closed", R"(finish:{"Status":false})"}}) {
        PlatformHarness h(std::string(R"({"Ads": {"Video": {"Outcome": ")") + row.outcome +
                          R"("}, "Duration": 3}, "Faults": {"showVideoAds": {"Kind": "duplicate"}}})");
        ASSERT_TRUE(h.StartUp());
        Answers answers;
        ZUVManager& zuv = *h.client().ZUV;
        zuv.AddEventListener("Ad.Start", answers.Record("Ad.Start"));
        zuv.AddEventListener("Ad.End", answers.Record("Ad.End"));
        ASSERT_TRUE(zuv.IsVideoAdsReady("RefillProp"));
        zuv.ShowVideoAds("RefillProp", answers.Record("start"), answers.Record("finish"), nullptr);

        // Three callbacks in argument order; the missing one is -1 for the SDK.
        auto call = h.Calls("showVideoAds").at(0);
        auto args = call->OptArray("args");
        // Callback numbers are not fixed, so the first is read from the call and the second is
        // expected to be one higher.
        const int32_t start = args->At(1)->AsInt();
        EXPECT_EQ(args->At(0)->AsString(), "RefillProp");
        EXPECT_EQ(args->At(2)->AsInt(), start + 1);
        EXPECT_EQ(args->At(3)->AsInt(), -1);

        // Six answers are due: two Ad.Start, two Ad.End, one start and one finish. The ten steps
        // after that give a surplus answer time to arrive and spoil the comparison.
        ASSERT_TRUE(h.StepUntil([&] { return answers.seen.size() >= 6; }, 600)) << row.outcome;
        h.clock().Step(10);
        // Each event came twice, each callback is answered once.
        EXPECT_EQ(answers.seen, (std::vector<std::string>{"Ad.Start:{}", "Ad.Start:{}", "start:{}", "Ad.End:{}",
                                                          "Ad.End:{}", row.finish}))
            << row.outcome;

        // The game went to the background for the ad and came back: notifications withdrawn.
        std::vector<std::string> sequence;
        for (auto& line : h.Trace()) {
            const std::string note = line->OptString("note", "");
            if (note == "pause" || note == "resume") sequence.push_back(note);
            if (line->OptString("call", "") == "cleanNotification") sequence.push_back("clean");
        }
        EXPECT_EQ(sequence, (std::vector<std::string>{"clean", "pause", "resume", "clean"})) << row.outcome;
    }
}

TEST(ZUVManagerTest, TextHoldingABarTravelsWhole) {
    PlatformHarness h(R"({"Products": {"standin.magic.three": {"Price": "1|99 kr"}}})");
    ASSERT_TRUE(h.StartUp());
    // The purchase module's own price request of the start-up has had its answer.
    h.clock().Advance(1);
    ZUVManager& zuv = *h.client().ZUV;
    Answers answers;
    zuv.AddEventListener("IAP.Update", answers.Record("prices"));
    // The second product has no price in the setup, and the expected answer leaves it out instead
    // of giving it an empty price.
    zuv.UpdatePrice(JObject::Parse(R"({"standin.magic.three":0,"standin.nothing":0})"));
    // The bar stands in the price and in the product name, so cutting a text at the bar would show
    // in either answer.
    zuv.Purchase(JObject::Parse(R"({"id":101,"name":"Wand | x3","storeID":"standin.magic.three","type":0})"),
                 answers.Record("paid"));
    ASSERT_TRUE(h.StepUntil([&] { return answers.seen.size() == 2; }, 120));
    EXPECT_EQ(answers.seen[0], R"(prices:{"standin.magic.three":"1|99 kr"})");
    EXPECT_EQ(answers.seen[1], R"(paid:{"storeID":"standin.magic.three","name":"Wand | x3","orderId":"standin-1"})");
}

TEST(ZUVManagerTest, AnswersWithoutTheSdkAndPlainValues) {
    PlatformHarness h(R"({"Channel": "desk", "Ads": {"Inter": {"Ready": false}}})");
    ASSERT_TRUE(h.StartUp());
    ZUVManager& zuv = *h.client().ZUV;
    Answers answers;
    zuv.ReplyStatusTrue(answers.Record("reply"));
    zuv.ReplyStatusTrue(nullptr);
    EXPECT_EQ(answers.seen, std::vector<std::string>{R"(reply:{"Status":true})"});
    EXPECT_EQ(zuv.GetChannelName(), "desk");
    EXPECT_FALSE(zuv.IsInterAdsReady("NewGame"));
    EXPECT_TRUE(zuv.IsVideoAdsReady("RefillProp"));
    EXPECT_EQ(zuv.GetConfig("IsShowBannerAd"), "1");
    EXPECT_EQ(zuv.GetConfig("NoSuchKey"), "");
    // The time is far above 2147483647, so narrowing it to 32 bits on the way would change the
    // recorded argument. The last argument must also stay a JSON boolean.
    zuv.LocalNotification("Come back", "Your table waits", 1718003600000LL, true);
    auto call = h.Calls("localNotification").at(0);
    EXPECT_EQ(call->OptArray("args")->ToString(), R"(["Come back","Your table waits",1718003600000,true])");
}

TEST(ZUVManagerTest, TheBackKeyExitsOnAndroidOnly) {
    for (bool android : {true, false}) {
        PlatformHarness h;
        ASSERT_TRUE(h.StartUp());
        // The platform is a constructor argument, so both behaviours can be tested on one machine.
        // Two releases must give two exits on Android and none elsewhere.
        auto* back = h.world().CreateNode("Back").Add<ZUVBackClick>(android);
        h.clock().Step();
        back->BackKeyReleased();
        h.clock().Step(3);
        back->BackKeyReleased();
        h.clock().Step();
        EXPECT_EQ(h.Calls("exit").size(), android ? 2u : 0u) << android;
    }
}

}  // namespace
