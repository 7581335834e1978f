/*
 * Keeps the player's flags and counters and uses them to gate prompts, gifts, ads and purchases.
 * InitInfo loads them from the saved document and subscribes to the daily refresh, which renews
 * the daily ones; the actions test them, change them and save, and ToJson writes them out. The
 * other modules are looked up through Client::Inst at the time of use, and the callers decide what
 * a missing one means. Answers that arrive later, from the restore timer or the shop, check a weak
 * reference to alive_ before they act.
 */
#include "progress/PlayerManager.h"

#include <algorithm>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/ui/AddressOpener.h"
#include "engine/ui/WindowManager.h"
#include "json/JObject.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"
#include "platform/ITipView.h"
#include "platform/NetworkReachability.h"
#include "platform/ZUVManager.h"
#include "progress/BagManager.h"
#include "progress/GameDataManager.h"
#include "progress/ItemId.h"
#include "progress/IAwardView.h"
#include "progress/ModuleWindow.h"
#include "progress/ShopItem.h"
#include "progress/ShopManager.h"

namespace {

constexpr int MainWindowId = 1001;
// Read in InitInfo as the fallback for the saved flag; with another spelling the earlier value
// would not be found.
constexpr std::string_view LegacyFirstInterKey = "HasShowFirstInterAd";

// These lookups return null without a client, and the module pointer itself may be null too, so
// test the result before using it.
const ConfigManager* Config() { return Client::Inst != nullptr ? Client::Inst->Config : nullptr; }
AdManager* Ad() { return Client::Inst != nullptr ? Client::Inst->Ad : nullptr; }
GameDataManager* Game() { return Client::Inst != nullptr ? Client::Inst->Game : nullptr; }
ShopManager* Shop() { return Client::Inst != nullptr ? Client::Inst->Shop : nullptr; }

bool IsAdFree() {
    const AdManager* ad = Ad();
    return ad != nullptr && ad->IsAdFree();
}

void ShowWindow(int id, const std::string& name) { ModuleWindow::Show("[ModPlayer]", id, name); }

// Everything but the unreserved characters, so a mail header survives any product name,
// version or channel.
std::string PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, because a plain char may be negative for bytes above 127 and the shift below
        // would then give an index outside Hex.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += c;
            continue;
        }
        // One byte becomes three characters: '(' is 0x28 and gives %28. A multi-byte character is
        // written byte by byte.
        out += '%';
        out += Hex[u >> 4];
        out += Hex[u & 0xF];
    }
    return out;
}

}  // namespace

PlayerManager::PlayerManager() : ClientModule("ModPlayer") {}

PlayerManager::~PlayerManager() {
    *alive_ = false;
    // A restore still waiting for its delay must not start once the manager is gone.
    restoreTimer_.Cancel();
}

void PlayerManager::Vibrate(int milliseconds, int amplitude) {
    const ConfigManager* config = Config();
    if (config == nullptr || !config->VibrationEnable() || !config->IsVibrationOn()) return;
    // Client::Inst needs no test here, since the config was reached through it.
    if (ZUVManager* zuv = Client::Inst->ZUV) zuv->Vibrate(milliseconds, amplitude);
}

bool PlayerManager::CanShowPraise() const {
    if (hasPraise_ || hasShowTodayPraise_) return false;
    const ConfigManager* config = Config();
    if (config == nullptr || !config->ReviewEnable()) return false;
    // The first prompt waits for RateOpen games, later ones for RateOpenFrequency more than at the
    // last prompt. With 5 and 20, a prompt shown at game 5 is followed by one at game 25 at the
    // earliest, and on another day.
    const int step = lastShowPraiseLevel_ == 0 ? config->RateOpen() : config->RateOpenFrequency();
    const GameDataManager* game = Game();
    return game != nullptr && game->GetTotalPlayCount() >= lastShowPraiseLevel_ + step;
}

bool PlayerManager::TryShowPraise(const std::function<void()>& onDone) {
    if (!CanShowPraise()) {
        if (onDone) onDone();
        return false;
    }
    hasShowTodayPraise_ = true;
    // CanShowPraise has just returned true, which it does only with a game module, so Game() is
    // not null here. The total stored becomes the base for the next prompt.
    lastShowPraiseLevel_ = Game()->GetTotalPlayCount();
    ShowWindow(PraiseWindowId, "Praise");
    SaveInfo(true);
    return true;
}

void PlayerManager::SetHasPraise(bool praised) {
    // While this is true CanShowPraise refuses on every day, since the daily refresh leaves it
    // alone.
    hasPraise_ = praised;
    SaveInfo(true);
}

void PlayerManager::GoMain(bool showFirstInter) {
    if (Engine::WindowManager* windows = Engine::WindowManager::Current())
        windows->Show(MainWindowId, nullptr, Engine::WindowLayer::Bottom);
    AdManager* ad = Ad();
    if (ad == nullptr) return;
    ad->ShowBanner("Main");
    const ConfigManager* config = Config();
    // The window and the banner come before this test, so they do not depend on the config or on
    // the first interstitial being due.
    if (!showFirstInter || config == nullptr || !config->FirstInterEnable() || hasShowFirstInterAd_) return;
    ad->ShowInter("FirstInter", nullptr, nullptr, nullptr, false, false);
    // Set as soon as the ad is requested, without waiting for it to finish, and saved so that
    // later starts do not request it again.
    hasShowFirstInterAd_ = true;
    SaveInfo(true);
}

void PlayerManager::RestorePurchases(bool showWait) {
    if (showWait) ITipView::Current().ShowWait(GameUtil::Localize("Loading") + "...");
    if (Client::Inst == nullptr) return;
    // alive_ is destroyed with the manager, which makes this weak copy expire; the callback tests
    // it instead of touching the manager.
    std::weak_ptr<bool> alive = alive_;
    // A second call within the delay replaces the first, so just one restore is started.
    restoreTimer_.Cancel();
    restoreTimer_ = Client::Inst->GetWorld().Timers().After(
        RestoreDelay,
        [alive, showWait] {
            if (alive.expired()) return;
            // Looked up again, because the client may have changed or gone during the delay.
            IAPManager* iap = Client::Inst != nullptr ? Client::Inst->IAP : nullptr;
            if (iap == nullptr) {
                if (showWait) ITipView::Current().HideWait(0, nullptr);
                return;
            }
            // Captures the flag alone and nothing of the manager, so it can still take down the
            // wait if the manager ends before the store answers.
            iap->Restore(IAPProductType::NonConsumable, [showWait](bool restored) {
                if (!showWait) return;
                ITipView::Current().HideWait(0, nullptr);
                if (!restored) ITipView::Current().ShowTip(GameUtil::Localize("Nothing to Restore"));
            });
        },
        Engine::ClockKind::Unscaled);
}

std::string PlayerManager::FeedbackAddress() const {
    const ConfigManager* config = Config();
    const std::string mail = config != nullptr ? config->EmailUrl() : std::string();
    const std::string version = config != nullptr ? std::to_string(config->VersionCode()) : std::string();
    ZUVManager* zuv = Client::Inst != nullptr ? Client::Inst->ZUV : nullptr;
    const std::string channel = zuv != nullptr ? zuv->GetChannelName() : std::string();
    // Without a config or ZUV module the matching part stays empty and the address is still built.
    // Version 12 and channel x end the encoded subject with %2812%2Cx%29.
    const std::string subject = TextFormat::Format("{0}({1},{2})", {ProductName, version, channel});
    return "mailto:" + mail + "?subject=" + PercentEncode(subject);
}

void PlayerManager::OpenFeedbackMail() {
    // Raised before the address opens, so it is already in place when the player returns from the
    // mail application.
    if (AdManager* ad = Ad()) ad->skipNextResumeInter = true;
    const std::string address = FeedbackAddress();
    if (!Engine::AddressOpener::Open(address)) LogStep("The feedback mail did not open");
}

bool PlayerManager::IsNewPlayer() {
    // Once false, the answer is final. The game count can start again from 0, so without this
    // latch a player who had played enough could count as new again while the time limit still
    // runs.
    if (!isNewPlayer_) return false;
    const ConfigManager* config = Config();
    const int safeLevel = config != nullptr ? config->IsSafeLevel() : 2;
    const int safeTime = config != nullptr ? config->IsSafeTime() : 120;
    // Both limits must hold. With the fallbacks 2 and 120, one game after 90 seconds is still new;
    // a second game or the 120th second ends it.
    isNewPlayer_ = gamesSinceLaunch < safeLevel && GameUtil::NowSeconds() - openGameTime_ < safeTime;
    return isNewPlayer_;
}

bool PlayerManager::IsFreePropUnlimited() const {
    const ConfigManager* config = Config();
    // A missing config, an allowance of -1 or disabled purchases each lift the limit.
    return config == nullptr || config->FreePropCount() == -1 || !config->IAPEnable();
}

bool PlayerManager::CanGetFreeProp() const {
    // Config() is not null on the right-hand side: without a config the left-hand side is already
    // true and the comparison is skipped.
    return IsFreePropUnlimited() || freePropGetCount_ < Config()->FreePropCount();
}

int PlayerManager::GetRemainingFreeProps() const {
    const ConfigManager* config = Config();
    if (config == nullptr) return 0;
    // An allowance of 3 with 5 taken gives 0, not -2. The unlimited setting -1 also gives 0, so
    // ask IsFreePropUnlimited before reading this as "none left".
    return std::max(0, config->FreePropCount() - freePropGetCount_);
}

void PlayerManager::SetFreePropGetCount(int count) {
    freePropGetCount_ = count;
    SaveInfo(true);
}

void PlayerManager::ClaimDailyGift() {
    if (hasGetDailyReward_) return;
    const ConfigManager* config = Config();
    const int count = config != nullptr ? config->DailyGiftCount() : 2;
    RewardItems gift;
    // Ad-free players get the configured count of both props, the others a single Magic whatever
    // the config says.
    if (IsAdFree()) {
        gift.push_back(std::make_shared<RewardItem>(ItemId::Magic, count));
        gift.push_back(std::make_shared<RewardItem>(ItemId::Shuffle, count));
    } else {
        gift.push_back(std::make_shared<RewardItem>(ItemId::Magic, 1));
    }
    // The bag's own save writes the whole document: the flag must be in it already, or a kill
    // after that write pays the gift again at the next start. The write at the end then carries
    // flag and grant together, at once rather than after the write throttle.
    hasGetDailyReward_ = true;
    SaveInfo(false);
    if (BagManager* bag = Client::Inst != nullptr ? Client::Inst->Bag : nullptr) bag->AddItems(gift, "DailyReward");
    if (Client::Inst != nullptr) Client::Inst->SaveAllInfo();
    // Shown last, when the grant has already been made and the save requested, so neither depends
    // on the window.
    IAwardView::Current().Show(gift, GameUtil::Localize("DAILY GIFT"), {});
}

void PlayerManager::BuyRemoveAds(std::function<void()> onDone, int shopId, const std::string& entrance) {
    // Neither this refusal nor the next one runs onDone; it is reserved for a completed purchase.
    if (IsAdFree()) {
        ITipView::Current().ShowTip(GameUtil::Localize("Ad has been removed"));
        return;
    }
    if (!ShopCanBuyRemoveAds()) {
        LogStep("No remove-ads entry is offered");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The shop may answer after the manager has gone, and then nothing is done here. Otherwise
    // RemoveAds comes first, so onDone runs with the removal already applied.
    ShopBuyRemoveAds(shopId, entrance, [alive, onDone = std::move(onDone)](bool bought) {
        if (!bought || alive.expired()) return;
        if (AdManager* ad = Ad()) ad->RemoveAds();
        if (onDone) onDone();
    });
}

void PlayerManager::OfferRemoveAds() {
    if (ShopHasShownRemoveAdToday() || !ShopCanBuyRemoveAds()) return;
    const AdManager* ad = Ad();
    const ConfigManager* config = Config();
    // Reaching the configured number is enough: with 3, the offer can come after the third
    // finished interstitial of the day.
    if (ad == nullptr || config == nullptr || ad->InterDailyFinishCount() < config->IsShowRemove()) return;
    // Marked before the window opens, so a further call on the same day stops at the first test.
    ShopSetRemoveAdShownToday();
    ShowWindow(RemoveAdWindowId, "RemoveAd");
}

bool PlayerManager::IsNetworkAvailable() const { return NetworkReachability::IsReachable(); }

bool PlayerManager::ShopCanBuyRemoveAds() {
    ShopManager* shop = Shop();
    // No shop means no offer, and that alone stops both BuyRemoveAds and OfferRemoveAds.
    return shop != nullptr && shop->CanBuyRemoveAds();
}

bool PlayerManager::ShopHasShownRemoveAdToday() {
    const ShopManager* shop = Shop();
    return shop != nullptr && shop->hasRemoveAdDailyShow;
}

void PlayerManager::ShopSetRemoveAdShownToday() {
    if (ShopManager* shop = Shop()) {
        // The flag belongs to the ShopManager, so it is stored by the shop's SaveInfo and not by
        // this module's.
        shop->hasRemoveAdDailyShow = true;
        shop->SaveInfo(true);
    }
}

void PlayerManager::ShopBuyRemoveAds(int shopId, const std::string& entrance, std::function<void(bool)> onDone) {
    ShopManager* shop = Shop();
    ShopItem* item = shop != nullptr ? shop->GetItem(shopId) : nullptr;
    if (item == nullptr) {
        Engine::Log::Warning("[ModPlayer] The shop has no entry " + std::to_string(shopId) + " to remove ads with");
        // A missing entry is reported as a failed purchase, so the caller's callback still gets
        // its answer.
        if (onDone) onDone(false);
        return;
    }
    item->Buy(std::move(onDone), "RemoveAds", entrance, false);
}

// Starts a new day for the prompt, the free props and the gift. lastShowPraiseLevel_ is kept, so
// the required number of games between two prompts carries over from day to day.
void PlayerManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    hasShowTodayPraise_ = false;
    freePropGetCount_ = 0;
    const GameDataManager* game = Game();
    // No gift before the first-play guide has been shown.
    hasGetDailyReward_ = game == nullptr || game->IsNeeShowGuide;
    SaveInfo(true);
}

void PlayerManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    // Without a document an empty object stands in, and each field takes the default given below.
    const JObjectPtr info = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    freePropGetCount_ = info->OptInt("FreePropGetCount", 0);
    // On a first start the current time is taken, which begins the time limit that IsNewPlayer
    // measures.
    openGameTime_ = info->OptLong("OpenGameTime", GameUtil::NowSeconds());
    hasShowTodayPraise_ = info->OptBool("HasShowTodayPraise", false);
    lastShowPraiseLevel_ = info->OptInt("LastShowPraiseLevel", 0);
    hasPraise_ = info->OptBool("HasPraise", false);
    // Missing means already given: a new player gets no gift until a daily refresh clears the
    // flag.
    hasGetDailyReward_ = info->OptBool("HasGetDailyReward", true);
    // Earlier builds kept the flag in the stored settings; a player who saw it there keeps it.
    hasShowFirstInterAd_ = info->OptBool("HasShowFirstInterAd", Engine::StoredSettings::Shared().GetBool(LegacyFirstInterKey));
    isNewPlayer_ = info->OptBool("IsNewPlayer", true);
    // Subscribed after the fields are loaded, so that a refresh changes the loaded values and is
    // not overwritten by them.
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&PlayerManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

void PlayerManager::ResetInfo() {
    restoreTimer_.Cancel();
    ClientModule::ResetInfo();
}

std::shared_ptr<JObject> PlayerManager::ToJson() {
    auto json = JObject::New();
    // Calls the method instead of reading the field, so a save re-evaluates the limits and may
    // itself end the new-player state.
    json->Add("IsNewPlayer", IsNewPlayer());
    json->Add("HasShowTodayPraise", hasShowTodayPraise_);
    json->Add("LastShowPraiseLevel", lastShowPraiseLevel_);
    json->Add("HasPraise", hasPraise_);
    json->Add("FreePropGetCount", freePropGetCount_);
    json->Add("HasGetDailyReward", hasGetDailyReward_);
    json->Add("HasShowFirstInterAd", hasShowFirstInterAd_);
    json->Add("OpenGameTime", openGameTime_);
    return json;
}
