/*
 * Plays scripted runs of the game on a data folder and checks what the player's modules leave in
 * the saved document and in the recorded SDK calls. An E2eRun keeps its folder from one Run to the
 * next, so a second Run goes on with the save of the first. While a script plays, `observe` is
 * called with the line just done and copies live Client state into locals; most checks come after
 * Run has returned, on those locals, the save and the calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../progress/RecordingTips.h"
#include "E2eRun.h"
#include "Scripts.h"
#include "client/Client.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/BagManager.h"
#include "progress/PlayerManager.h"

namespace fs = std::filesystem;

namespace {

// -1 stands for no client, no bag or no such item, which keeps it apart from a real stack of 0.
int MagicInBag() {
    if (Client::Inst == nullptr || Client::Inst->Bag == nullptr) return -1;
    auto item = Client::Inst->Bag->GetItem(ItemId::Magic);
    return item ? item->Amount() : -1;
}

// The daily gifts the bag was given in the last run, by the analytics reports the SDK heard.
int DailyGifts(const E2eRun& run) {
    // Only additions with the reason "DailyReward" count; the bag reports its other gains under
    // the same event name. The argument count is tested before the arguments are read.
    int gifts = 0;
    for (const JObjectPtr& line : run.Calls("reportEvent")) {
        const JArrayPtr args = line->OptArray("args");
        if (args->Count() == 2 && args->At(0)->OptString() == "Tool_Add" &&
            args->At(1)->OptObject()->OptString("add_reason", "") == "DailyReward")
            ++gifts;
    }
    return gifts;
}

// The time is pasted into the JSON as it is, so it must hold nothing that needs escaping.
std::string SetClock(const std::string& when) { return R"({"action":"clock","set":")" + when + R"("})"; }

TEST(Player, TheModuleIsSavedOnTheFirstRunAndReadBackAfterARelaunch) {
    E2eRun run;
    ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"expect","window":1001,"open":true})", Scripts::Quit}), 0);
    const JObjectPtr first = run.Saved("ModPlayer");
    // The keys are compared as a list, so a member added, dropped or moved in the module's save
    // fails here.
    EXPECT_EQ(first->Keys(), (std::vector<std::string>{"IsNewPlayer", "HasShowTodayPraise", "LastShowPraiseLevel", "HasPraise",
                                              "FreePropGetCount", "HasGetDailyReward", "HasShowFirstInterAd",
                                              "OpenGameTime"}));
    EXPECT_TRUE(first->OptBool("HasShowFirstInterAd", false));
    EXPECT_TRUE(first->OptBool("HasGetDailyReward", false)) << "no gift on the first day";
    const int64_t opened = first->OptLong("OpenGameTime", 0);
    // Without this, an unset time of 0 would equal the initial 0 of `readBack` below and the
    // comparison would prove nothing.
    ASSERT_GT(opened, 0);

    int64_t readBack = 0;
    bool firstInterSeen = false;
    // Each call overwrites the two values, so what remains is the state after the last line at
    // which a player existed, past the relaunch.
    run.observe = [&](const ScriptRunner::Result&, GameManager*) {
        if (Client::Inst != nullptr && Client::Inst->Player != nullptr) {
            readBack = Client::Inst->Player->OpenGameTime();
            firstInterSeen = Client::Inst->Player->HasShowFirstInterAd();
        }
    };
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Relaunch, Scripts::Quit}), 0);
    EXPECT_EQ(readBack, opened);
    EXPECT_TRUE(firstInterSeen);
    EXPECT_EQ(run.Saved("ModPlayer")->OptLong("OpenGameTime", 0), opened);
    // A run without any interstitial passes too; what must not come again is the one placed as
    // "FirstInter".
    for (const JObjectPtr& line : run.Calls("showInterAds"))
        EXPECT_NE(line->OptArray("args")->At(0)->OptString(), "FirstInter");
}

// The platform and economy modules each keep their own member of the saved document, and a
// relaunch writes back what it read.
TEST(Player, EveryEconomyModuleIsSavedOnTheFirstRunAndReadBackAfterARelaunch) {
    E2eRun run;
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Quit}), 0);
    const std::vector<std::string> modules = {"ModIAP", "ModAd", "ModShop", "ModBank", "ModPlayer"};
    std::vector<std::string> first;
    for (const std::string& m : modules) {
        const JObjectPtr saved = run.Saved(m);
        ASSERT_NE(saved, nullptr) << m;
        EXPECT_GT(saved->Count(), 0) << m;
        // Kept as text, a snapshot that the second run's save is compared with.
        first.push_back(saved->ToString());
    }
    ASSERT_EQ(run.Run({Scripts::Settle, Scripts::Quit}), 0);
    for (size_t i = 0; i < modules.size(); ++i) {
        const JObjectPtr again = run.Saved(modules[i]);
        ASSERT_NE(again, nullptr) << modules[i];
        // Times and counters may move on; every member is still there.
        EXPECT_EQ(again->Keys(), JObject::OptParse(first[i])->Keys()) << modules[i];
    }
}

TEST(Player, TheDailyGiftIsPaidOnceThoughTheGameIsKilledRightAfterItAndAgainTheNextDay) {
    E2eRun run;
    run.PastTheGuide();
    const fs::path data = run.Folder() / "data";
    const fs::path atKill = run.Folder() / "data-at-kill";

    // A new day comes while the head-up display is up; the gift is claimed as the display's
    // opening claims it, and the game dies the moment the claim returns.
    int before = -1;
    bool killed = false;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        if (r.line != 3 || killed || Client::Inst == nullptr || Client::Inst->Player == nullptr) return;
        before = MagicInBag();
        Client::Inst->Player->ClaimDailyGift();
        // The copy taken here plays the part of the kill: it holds just what was written by the
        // time the claim returned. The run itself goes on to its quit, and whatever it saves later
        // does not reach the copy.
        fs::copy(data, atKill, fs::copy_options::recursive);
        killed = true;
    };
    ASSERT_EQ(run.Run({Scripts::Settle, SetClock("2099-01-01T10:00:00"), R"({"action":"wait","seconds":3})",
                       Scripts::Quit}),
              0);
    ASSERT_TRUE(killed);
    // Rules out the -1 of MagicInBag, on which the sums below would be meaningless.
    ASSERT_GE(before, 0);
    EXPECT_EQ(DailyGifts(run), 1);
    const JObjectPtr onDisk = E2eRun::Document(atKill);
    EXPECT_EQ(onDisk->OptObject("ModBag")->OptObject("3001")->OptInt("Amount", -1), before + 1)
        << "the gift is on the disk at the kill";
    EXPECT_TRUE(onDisk->OptObject("ModPlayer")->OptBool("HasGetDailyReward", false)) << "and so is its flag";

    // What the kill left is what the next start finds: the same day pays nothing, the next day pays again.
    fs::remove_all(data);
    // The old folder has to be gone first, since a directory cannot be renamed onto one that still
    // has files.
    fs::rename(atKill, data);
    std::vector<int> amounts;
    // One amount is added per observed line, so the index is the line's place in the script
    // counted from 0: 2 is the first Settle after the relaunch, 6 the Settle after the second one.
    // With 3 wands before the claim, they must read 4 and 5.
    run.observe = [&](const ScriptRunner::Result&, GameManager*) { amounts.push_back(MagicInBag()); };
    ASSERT_EQ(run.Run({SetClock("2099-01-01T11:00:00"), Scripts::Relaunch, Scripts::Settle,
                       SetClock("2099-01-02T10:00:00"), R"({"action":"wait","seconds":3})", Scripts::Relaunch,
                       Scripts::Settle, Scripts::Quit}),
              0);
    ASSERT_GE(amounts.size(), 7u);
    EXPECT_EQ(amounts[2], before + 1) << "the same day after the kill";
    EXPECT_EQ(amounts[6], before + 2) << "the next day";
    // The reports are those of this run alone, so the one gift is the second day's.
    EXPECT_EQ(DailyGifts(run), 1);
    EXPECT_TRUE(run.Saved("ModPlayer")->OptBool("HasGetDailyReward", false));
}

TEST(Player, ARestoreWithNothingToRestoreSaysSoOnlyWhenThePlayerAskedForIt) {
    E2eRun run;
    RecordingTips tips;
    bool asked = false;
    run.observe = [&](const ScriptRunner::Result& r, GameManager*) {
        // The start-up's silent restore is over by the second line; then the player asks.
        if (r.line != 2 || asked || Client::Inst == nullptr || Client::Inst->Player == nullptr) return;
        asked = true;
        // The recorder goes in only now, so that whatever the silent restore did at start-up is
        // not among the recorded tips.
        ITipView::Install(&tips);
        Client::Inst->Player->RestorePurchases(true);
    };
    ASSERT_EQ(run.Run({Scripts::Settle, R"({"action":"wait","seconds":3})", R"({"action":"wait","seconds":4})",
                       Scripts::Quit}),
              0);
    ITipView::Install(nullptr);
    ASSERT_TRUE(asked);
    // The whole sequence is compared: the loading tip is taken down before the answer is shown,
    // and nothing else appears.
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"wait:Loading...", "hide", "tip:Nothing to Restore"}));
    const std::vector<JObjectPtr> restores = run.Calls("queryPurchases");
    for (const JObjectPtr& line : restores) EXPECT_EQ(line->OptArray("args")->At(0)->ToString(), R"({"type":1})");
    EXPECT_EQ(restores.size(), 2u) << "the silent one at start-up and the one asked for";
}

}  // namespace
