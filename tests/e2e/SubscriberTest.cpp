#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "client/Client.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"

namespace {

int LogCount(const E2eRun& run, const std::string& part) {
    int n = 0;
    for (const std::string& line : run.Log()) n += line.find(part) != std::string::npos;
    return n;
}

TEST(Subscriber, AYearlySubscriberOverThreeLaunchesGetsTheEntryOnceAndNoAds) {
    E2eRun run;
    // The store reports the yearly subscription as running at every check and every restore.
    run.scenario = R"({"Owned": ["standin.noads.yearly"]})";
    int delivered = 0;
    size_t checks = 0;
    for (int launch = 0; launch < 3; ++launch) {
        // Each launch restores its purchases once the game is up, as a player asking for it would.
        bool restored = false;
        run.observe = [&](const ScriptRunner::Result&, GameManager*) {
            if (restored || Client::Inst == nullptr || Client::Inst->IAP == nullptr) return;
            restored = true;
            Client::Inst->IAP->Restore(IAPProductType::Subscription, nullptr);
        };
        ASSERT_EQ(run.Run(Scripts::FirstMinutes), 0) << "launch " << launch;
        EXPECT_TRUE(restored);
        delivered += LogCount(run, "[ModShop] Delivered 1003");
        checks += run.Calls("checkSubscription").size();
        EXPECT_EQ(run.Calls("showBannerAds").size(), 0u) << "launch " << launch;
        EXPECT_EQ(run.Calls("showInterAds").size(), 0u) << "launch " << launch;
        EXPECT_TRUE(run.Saved("ModAd")->OptBool("IsRemoveAd", false)) << "launch " << launch;
    }
    EXPECT_EQ(delivered, 1);
    // Every launch checked the three subscriptions once each.
    EXPECT_EQ(checks, 9u);
    const JObjectPtr shop = run.Saved("ModShop");
    EXPECT_EQ(shop->OptObject("1003")->OptInt("GetCount", -1), 1);
    ASSERT_EQ(shop->OptArray("DeliveredStoreIds")->Count(), 1);
    EXPECT_EQ(shop->OptArray("DeliveredStoreIds")->At(0)->OptString(), "standin.noads.yearly");
    EXPECT_EQ(run.Saved("ModBag")->OptObject("5001")->OptInt("Amount", -1), 1);
}

}  // namespace
