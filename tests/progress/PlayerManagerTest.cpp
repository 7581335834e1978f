/*
 * Runs PlayerManager inside a whole client and checks its rating prompt, free props, daily gift,
 * ads, new-player protection, mail and restore. A test starts the client from a saved document,
 * sets the remote config, plays games or dispatches a new day, then calls the manager. Results
 * come from the live getters, the recorded tips and awards, the counted platform calls or the
 * saved document. That document lags behind the live state by the save throttle, so Settle goes
 * before a read of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemTestClient.h"
#include "RecordingTips.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/ui/AddressOpener.h"
#include "foundation/util/WallClock.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "progress/BagManager.h"
#include "progress/GameDataManager.h"
#include "progress/IAwardView.h"
#include "progress/PlayerManager.h"
#include "progress/ShopManager.h"

namespace {

class PlayerManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ITipView::Install(&tips);
        IAwardView::Install(&view);
    }
    void TearDown() override {
        // The client goes first, while the views it may still call are installed; then they and
        // the address opener are cleared, so nothing carries over into the next test.
        game_.reset();
        ITipView::Install(nullptr);
        IAwardView::Install(nullptr);
        Engine::AddressOpener::SetOpener({});
    }

    // A failed ASSERT here leaves this helper and not the calling test, so the test body would run
    // on with a client that did not start.
    void StartWith(const std::string& saved) {
        game_ = std::make_unique<ItemTestClient>(saved);
        ASSERT_TRUE(game_->StartUp());
    }
    // A first run over, the saved document read again by a fresh start.
    void Restart() {
        // The pending save has to be written before the text is copied, and the copy made before
        // the client is destroyed, or the last changes would go with it.
        Settle();
        const std::string saved = game_->Saved();
        game_.reset();
        StartWith(saved);
    }
    Client& C() { return game_->client(); }
    PlayerManager& Player() { return *C().Player; }
    void Configure(const std::string& json) { C().Config->OnRemoteConfig(JObject::OptParse(json)); }
    void Play(int games) {
        GameDataManager& game = *C().Game;
        for (int i = 0; i < games; ++i) game.Stats->AddPlay(game.Mode, game.IsOneCardSet);
    }
    void NewDay() { C().Event->Dispatch(ClientEvent::DailyRefresh); }
    int AmountOf(ItemId id) { return C().Bag->GetItem(id)->Amount(); }
    // Past the save throttle, so that whatever was asked for is written.
    void Settle() { game_->clock().Advance(2); }
    JObjectPtr SavedPlayer() { return game_->SavedModule("ModPlayer"); }

    RecordingTips tips;
    // The awards as titled and listed, each seen at once.
    class TitledAwards final : public IAwardView {
    public:
        explicit TitledAwards(std::vector<std::string>& out) : out_(out) {}
        // Builds one line for an award, such as "DAILY GIFT: 3001x3 3002x3" for three each of
        // items 3001 and 3002. onDone runs before Show returns, so a test has no award to close.
        void Show(const RewardItems& items, const std::string& title, std::function<void()> onDone) override {
            std::string text = title + ":";
            for (const auto& item : items)
                text += " " + std::to_string(static_cast<int>(item->GetId())) + "x" + std::to_string(item->Amount());
            out_.push_back(text);
            if (onDone) onDone();
        }

    private:
        std::vector<std::string>& out_;
    };
    std::vector<std::string> awards;
    TitledAwards view{awards};
    std::unique_ptr<ItemTestClient> game_;
};

TEST_F(PlayerManagerTest, AFirstRunSavesTheEightKeysInOrderWithTheirDefaults) {
    StartWith("");
    Settle();
    // The whole text is compared, so a renamed key, another order or a changed default fails here.
    // NowSeconds is read after Settle, so the match also needs it to stand still while the game
    // clock moves.
    EXPECT_EQ(SavedPlayer()->ToString(),
              "{\"IsNewPlayer\":true,\"HasShowTodayPraise\":false,\"LastShowPraiseLevel\":0,\"HasPraise\":false,"
              "\"FreePropGetCount\":0,\"HasGetDailyReward\":true,\"HasShowFirstInterAd\":false,\"OpenGameTime\":" +
                  std::to_string(GameUtil::NowSeconds()) + "}");
}

TEST_F(PlayerManagerTest, SavedValuesAreReadBackAndTheFirstStartTimeKept) {
    StartWith("");
    Settle();
    // Saved on this very day, so no day change resets the daily fields at the next start.
    const JObjectPtr document = JObject::OptParse(game_->Saved());
    // Each of the eight values differs from its first-run default, so a key that start-up failed
    // to read would show.
    document->Set("ModPlayer", JObject::OptParse(R"({"IsNewPlayer":false,"HasShowTodayPraise":true,
        "LastShowPraiseLevel":15,"HasPraise":true,"FreePropGetCount":2,"HasGetDailyReward":false,
        "HasShowFirstInterAd":true,"OpenGameTime":12345})"));
    game_.reset();
    StartWith(document->ToString());
    EXPECT_FALSE(Player().IsNewPlayer());
    EXPECT_TRUE(Player().HasShowTodayPraise());
    EXPECT_EQ(Player().LastShowPraiseLevel(), 15);
    EXPECT_TRUE(Player().HasPraise());
    EXPECT_EQ(Player().FreePropGetCount(), 2);
    EXPECT_FALSE(Player().HasGetDailyReward());
    EXPECT_TRUE(Player().HasShowFirstInterAd());
    EXPECT_EQ(Player().OpenGameTime(), 12345);
    Restart();
    EXPECT_EQ(Player().OpenGameTime(), 12345);
    EXPECT_EQ(Player().LastShowPraiseLevel(), 15);
    EXPECT_EQ(Player().FreePropGetCount(), 2);
}

TEST_F(PlayerManagerTest, ThePraisePromptComesAtFiveGamesThenEveryTenOnceADayAndNeverAfterARating) {
    StartWith("");
    Configure(R"({"rate_open":5,"rate_open_frequency":10,"ReviewEnable":true})");
    Play(4);
    int done = 0;
    EXPECT_FALSE(Player().TryShowPraise([&] { ++done; }));
    EXPECT_EQ(done, 1);
    Play(1);
    Engine::LogCapture log;
    EXPECT_TRUE(Player().TryShowPraise([&] { ++done; }));
    EXPECT_EQ(done, 1) << "a shown prompt leaves onDone to the window";
    EXPECT_EQ(Player().LastShowPraiseLevel(), 5);
    // No rating window is registered in this client, so the log line is the sign that the prompt
    // was asked to open.
    EXPECT_TRUE(log.Contains("Praise (1006) is not registered"));
    Play(20);
    EXPECT_FALSE(Player().TryShowPraise(nullptr)) << "once a day";
    Settle();
    EXPECT_EQ(SavedPlayer()->OptInt("LastShowPraiseLevel", 0), 5);
    EXPECT_TRUE(SavedPlayer()->OptBool("HasShowTodayPraise", false));

    NewDay();
    EXPECT_TRUE(Player().TryShowPraise(nullptr)) << "25 games is past 5 + 10";
    // The record takes the current count, 25, and not the threshold of 15 that was passed; the
    // next prompt is due at 25 + 10 = 35.
    EXPECT_EQ(Player().LastShowPraiseLevel(), 25);
    NewDay();
    Play(9);
    EXPECT_FALSE(Player().TryShowPraise(nullptr));
    Play(1);
    // This 35th game makes the prompt due, so HasPraise is what holds it back.
    Player().SetHasPraise(true);
    EXPECT_FALSE(Player().TryShowPraise(nullptr));
    NewDay();
    Play(50);
    EXPECT_FALSE(Player().TryShowPraise(nullptr));
    Settle();
    EXPECT_TRUE(SavedPlayer()->OptBool("HasPraise", false));
}

TEST_F(PlayerManagerTest, WithReviewsOffThePromptNeverShowsAndOnDoneRunsAtOnce) {
    StartWith("");
    Configure(R"({"ReviewEnable":false})");
    Play(100);
    int done = 0;
    EXPECT_FALSE(Player().TryShowPraise([&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Player().HasShowTodayPraise());
}

struct FreePropCase {
    const char* config;
    int taken;
    bool unlimited;
    bool canGet;
    int remaining;
};

class PlayerFreeProps : public PlayerManagerTest, public testing::WithParamInterface<FreePropCase> {};

TEST_P(PlayerFreeProps, FreePropsFollowTheConfiguredCountAndNeverGoBelowZero) {
    const FreePropCase& c = GetParam();
    StartWith("");
    Configure(c.config);
    Player().SetFreePropGetCount(c.taken);
    EXPECT_EQ(Player().IsFreePropUnlimited(), c.unlimited);
    EXPECT_EQ(Player().CanGetFreeProp(), c.canGet);
    if (!c.unlimited) {
        // With 3 configured and 5 taken the difference is -2, yet 0 is reported.
        EXPECT_EQ(Player().GetRemainingFreeProps(), c.remaining);
    }
    Settle();
    EXPECT_EQ(SavedPlayer()->OptInt("FreePropGetCount", -1), c.taken);
}

// The first two rows reach unlimited in different ways: a count of -1 with purchases on, and
// purchases off with a count of 3. Their 7 taken must not matter. The other three rows stop below,
// at and past the limit of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFreeProps,
    testing::Values(FreePropCase{R"({"free_prop_count":-1,"IAPEnable":true})", 7, true, true, 0},
                    FreePropCase{R"({"free_prop_count":3,"IAPEnable":false})", 7, true, true, 0},
                    FreePropCase{R"({"free_prop_count":3,"IAPEnable":true})", 2, false, true, 1},
                    FreePropCase{R"({"free_prop_count":3,"IAPEnable":true})", 3, false, false, 0},
                    FreePropCase{R"({"free_prop_count":3,"IAPEnable":true})", 5, false, false, 0}));

TEST_F(PlayerManagerTest, ADailyRefreshGivesTheFreePropsBack) {
    StartWith("");
    Configure(R"({"free_prop_count":3,"IAPEnable":true})");
    Player().SetFreePropGetCount(3);
    ASSERT_FALSE(Player().CanGetFreeProp());
    NewDay();
    EXPECT_TRUE(Player().CanGetFreeProp());
    EXPECT_EQ(Player().GetRemainingFreeProps(), 3);
}

TEST_F(PlayerManagerTest, NoGiftBeforeTheGuideAndOneWandAfterItOnceADay) {
    StartWith("");
    const int magic = AmountOf(ItemId::Magic);
    Player().ClaimDailyGift();
    // A first run starts with HasGetDailyReward true, so the claim above would give nothing even
    // without the guide. The claim after this refresh tests the guide's part.
    NewDay();
    Player().ClaimDailyGift();
    EXPECT_EQ(AmountOf(ItemId::Magic), magic) << "the guide has not been shown";
    EXPECT_TRUE(awards.empty());

    C().Game->IsNeeShowGuide = false;
    NewDay();
    Player().ClaimDailyGift();
    Player().ClaimDailyGift();
    EXPECT_EQ(AmountOf(ItemId::Magic), magic + 1);
    EXPECT_EQ(awards, std::vector<std::string>{"DAILY GIFT: 3001x1"});
}

TEST_F(PlayerManagerTest, AnAdFreePlayerGetsTheConfiguredWandsAndShuffles) {
    StartWith("");
    Configure(R"({"daily_gift_count":3})");
    ASSERT_EQ(C().Config->DailyGiftCount(), 3);
    C().Ad->RemoveAds();
    C().Game->IsNeeShowGuide = false;
    const int magic = AmountOf(ItemId::Magic);
    const int shuffle = AmountOf(ItemId::Shuffle);
    NewDay();
    Player().ClaimDailyGift();
    EXPECT_EQ(AmountOf(ItemId::Magic), magic + 3);
    // The fixture table caps shuffles at 5.
    EXPECT_EQ(AmountOf(ItemId::Shuffle), std::min(shuffle + 3, 5));
    EXPECT_EQ(awards, std::vector<std::string>{"DAILY GIFT: 3001x3 3002x3"});
}

TEST_F(PlayerManagerTest, TheGiftIsRecordedAsGivenBeforeItReachesTheBag) {
    StartWith("");
    C().Game->IsNeeShowGuide = false;
    NewDay();
    Settle();
    ASSERT_FALSE(SavedPlayer()->OptBool("HasGetDailyReward", true));
    const int magic = AmountOf(ItemId::Magic);
    Player().ClaimDailyGift();
    // The document the bag's own save writes already holds the flag.
    EXPECT_TRUE(C().AllModInfo()->OptObject("ModPlayer")->OptBool("HasGetDailyReward", false));
    // If the flag were stored after the goods, a stop between the two would leave a saved wand
    // with the gift still open, and it could be claimed twice.
    Restart();
    EXPECT_EQ(AmountOf(ItemId::Magic), magic + 1);
    EXPECT_TRUE(Player().HasGetDailyReward());
    Player().ClaimDailyGift();
    EXPECT_EQ(AmountOf(ItemId::Magic), magic + 1);
}

TEST_F(PlayerManagerTest, TheFirstInterstitialShowsOnceAcrossLaunches) {
    StartWith("");
    Configure(R"({"FirstInterEnable":true})");
    Player().GoMain(true);
    Player().GoMain(true);
    EXPECT_EQ(game_->Calls("showInterAds"), 1u);
    EXPECT_EQ(game_->Calls("showBannerAds"), 2u);
    EXPECT_TRUE(Player().HasShowFirstInterAd());
    Restart();
    Player().GoMain(true);
    // The new client counts its calls from zero: one banner, not three, and no interstitial, since
    // the flag came back with the save.
    EXPECT_EQ(game_->Calls("showInterAds"), 0u);
    EXPECT_EQ(game_->Calls("showBannerAds"), 1u);
}

TEST_F(PlayerManagerTest, AFirstInterstitialSeenByAnEarlierBuildIsNotShownAgain) {
    game_ = std::make_unique<ItemTestClient>("");
    // The flag sits in the stored settings here, not in the saved document. It has to be set
    // before StartUp picks it up, and StartWith leaves no gap between making the client and
    // starting it.
    Engine::StoredSettings::Shared().SetBool("HasShowFirstInterAd", true);
    ASSERT_TRUE(game_->StartUp());
    EXPECT_TRUE(Player().HasShowFirstInterAd());
    Player().GoMain(true);
    EXPECT_EQ(game_->Calls("showInterAds"), 0u);
}

TEST_F(PlayerManagerTest, TheNewPlayerProtectionEndsAtTheSafeLevelOrTimeAndStaysEnded) {
    StartWith("");
    Configure(R"({"is_safe_level":2,"is_safe_time":120})");
    ASSERT_EQ(C().Config->IsSafeLevel(), 2);
    EXPECT_TRUE(Player().IsNewPlayer());
    Player().gamesSinceLaunch = 1;
    WallClock::Advance(119);
    EXPECT_TRUE(Player().IsNewPlayer());
    // The second game ends the protection while the time is still at 119 of 120 seconds, so
    // reaching one limit is enough.
    Player().gamesSinceLaunch = 2;
    EXPECT_FALSE(Player().IsNewPlayer());
    // Back below the game limit the answer stays false: once ended, the state is kept and not
    // worked out again.
    Player().gamesSinceLaunch = 0;
    EXPECT_FALSE(Player().IsNewPlayer());
    Player().SaveInfo(true);
    Settle();
    EXPECT_FALSE(SavedPlayer()->OptBool("IsNewPlayer", true));
}

TEST_F(PlayerManagerTest, TheNewPlayerProtectionEndsWithTheSafeTimeSinceTheFirstStart) {
    StartWith("");
    Restart();
    EXPECT_TRUE(Player().IsNewPlayer());
    // The time counts from the OpenGameTime of the first start, which the restart kept. No limit
    // is configured, so this also needs a default safe time of 120 seconds or less.
    WallClock::Advance(120);
    EXPECT_FALSE(Player().IsNewPlayer());
}

TEST_F(PlayerManagerTest, TheFeedbackMailIsEncodedAndSkipsTheNextResumeInterstitial) {
    StartWith("");
    std::vector<std::string> opened;
    Engine::AddressOpener::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    Player().OpenFeedbackMail();
    ASSERT_EQ(opened.size(), 1u);
    // The space, brackets and comma of the subject have to arrive percent-encoded, as %20, %28,
    // %29 and %2C.
    EXPECT_EQ(opened[0], "mailto:" + C().Config->EmailUrl() + "?subject=Klondike%20Solitaire%28" +
                             std::to_string(C().Config->VersionCode()) + "%2Cstandin%29");
    EXPECT_TRUE(C().Ad->skipNextResumeInter);
}

TEST_F(PlayerManagerTest, ARestoreWithNothingToRestoreSaysSoOnlyWithTheWaitTip) {
    StartWith("");
    Player().RestorePurchases(false);
    for (int i = 0; i < 240; ++i) game_->clock().Step();
    EXPECT_TRUE(tips.shown.empty());
    EXPECT_EQ(game_->Calls("queryPurchases"), 1u);

    Player().RestorePurchases(true);
    EXPECT_EQ(tips.shown, std::vector<std::string>{"wait:Loading..."});
    game_->clock().Advance(1.5);
    EXPECT_EQ(game_->Calls("queryPurchases"), 1u) << "the restore waits two seconds";
    for (int i = 0; i < 240; ++i) game_->clock().Step();
    EXPECT_EQ(game_->Calls("queryPurchases"), 2u);
    // The wait tip must be gone before the result is told. RecordingTips runs the callback of
    // HideWait at once, so a tip sent from there lands right after "hide".
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"wait:Loading...", "hide", "tip:Nothing to Restore"}));
}

TEST_F(PlayerManagerTest, RemovingAdsIsSaidOnlyToAnAdFreePlayer) {
    StartWith("");
    int done = 0;
    Player().BuyRemoveAds([&] { ++done; }, 1001, "remove_ad");
    EXPECT_TRUE(tips.shown.empty()) << "no removal offered is no removal done";
    EXPECT_FALSE(C().Ad->IsAdFree());
    C().Ad->RemoveAds();
    Player().BuyRemoveAds([&] { ++done; }, 1001, "remove_ad");
    EXPECT_EQ(tips.shown, std::vector<std::string>{"tip:Ad has been removed"});
    EXPECT_EQ(done, 0);
}

TEST_F(PlayerManagerTest, VibrationNeedsBothSwitches) {
    StartWith("");
    struct Case {
        bool enable;
        bool on;
        size_t calls;
    };
    // Calls is a running total that start-up may have added to, so a case is measured against the
    // total before it.
    size_t before = game_->Calls("vibrator");
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        Configure(std::string(R"({"VibrationEnable":)") + (c.enable ? "true" : "false") + "}");
        C().Config->SetVibrationOn(c.on);
        Player().Vibrate(15, -1);
        EXPECT_EQ(game_->Calls("vibrator") - before, c.calls) << c.enable << c.on;
        before = game_->Calls("vibrator");
    }
}

}  // namespace

// The shipped tables hold the three remove-ads subscriptions the shop sells.
class PlayerShopTest : public PlayerManagerTest {
protected:
    // StartWith takes the default tables of ItemTestClient, where no removal can be bought, so the
    // shop tests need a start of their own.
    void StartShipped() {
        game_ = std::make_unique<ItemTestClient>("", ItemTestClient::Tables::Shipped);
        ASSERT_TRUE(game_->StartUp());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game_->clock().Step();
    }
};

TEST_F(PlayerShopTest, BuyingTheRemovalThroughTheShopSwitchesAdsOffAndCallsBack) {
    StartShipped();
    Frames(120);
    ASSERT_TRUE(C().Shop->CanBuyRemoveAds());
    int done = 0;
    Player().BuyRemoveAds([&] { ++done; }, 1001, "remove_ad");
    Frames(240);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(C().Ad->IsAdFree());
    // The tip is for a player who is ad-free already; a purchase that has just gone through must
    // not bring it.
    EXPECT_EQ(std::count(tips.shown.begin(), tips.shown.end(), "tip:Ad has been removed"), 0);
    Player().BuyRemoveAds([&] { ++done; }, 1001, "remove_ad");
    EXPECT_EQ(tips.shown.back(), "tip:Ad has been removed");
    EXPECT_EQ(done, 1);
}

TEST_F(PlayerShopTest, TheRemovalOfferOpensOnceADayAfterEnoughInterstitials) {
    StartShipped();
    Frames(120);
    Configure(R"({"is_show_remove":1})");
    Engine::LogCapture log;
    Player().OfferRemoveAds();
    EXPECT_FALSE(log.Contains("RemoveAd (1008)")) << "no interstitial finished today";
    // With 0 no finished interstitial is needed. The first call tries to open the offer and sets
    // hasRemoveAdDailyShow, which turns the second call away, so the log holds one line.
    Configure(R"({"is_show_remove":0})");
    Player().OfferRemoveAds();
    Player().OfferRemoveAds();
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("RemoveAd (1008) is not registered") != std::string::npos; }),
              1);
    EXPECT_TRUE(C().Shop->hasRemoveAdDailyShow);
}
