/*
 * Presents up to three subscription plans and buys the selected one. OnOpen looks the plans up
 * through Offered, fills in prices and texts, and ends in Selected, which marks a plan and commits
 * the props; later plan presses go through the same Selected. BtnBuy acts on selectedId, and its
 * answer closes the window only if the opening it was made in is still up. OnPageClosed reports
 * the visit with isPay and openTime.
 */
#include "ui/windows/Window_RemoveAd.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/AddressOpener.h"
#include "platform/IAPProduct.h"
#include "platform/ZUVManager.h"
#include "progress/PlayerManager.h"
#include "progress/ShopItem.h"
#include "progress/ShopManager.h"
#include "ui/windows/UIHelper.h"

namespace {

// Passed whole to Localize; {0} and {1} are filled in afterwards, so a translation must keep both
// placeholders.
const char* const TipText =
    "Payment will be charged to your {0} Account at the confirmation of purchase. Subscription automatically renews "
    "unless it is canceled at least 24 hours prior to the end of the current period. You can manage or cancel your "
    "subscription anytime in Subscriptions on {1}.";

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Empty when the entry or its product is missing; OnOpen relies on this to leave the compared
// prices blank too.
std::string PriceOf(const ShopItem* item) {
    const IAPProduct* product = item != nullptr ? item->GetProduct() : nullptr;
    return product != nullptr ? product->GetPriceText() : std::string();
}

void OpenAddress(const std::string& address, const char* what) {
    if (!Engine::AddressOpener::Open(address)) Engine::Log::Warning(std::string("[UI] The ") + what + " page did not open");
}

}  // namespace

void Window_RemoveAd::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text", "Content/Info/Items/1/Text", "Content/Info/Selects/1/Name",
                                      "Content/Info/Selects/2/Name", "Content/Info/Selects/3/Name",
                                      "Content/Info/Selects/3/Best/Text", "Content/BtnBuy/Text",
                                      "Content/Legal/BtnTerms/Text", "Content/Legal/BtnPrivacy/Text"});
}

ShopItem* Window_RemoveAd::Offered(int32_t id) {
    ShopManager* shop = Client::Inst != nullptr ? Client::Inst->Shop : nullptr;
    ShopItem* item = shop != nullptr ? shop->GetItem(id) : nullptr;
    if (item == nullptr) {
        Engine::Log::Warning("[UI] The remove-ads window has no shop entry " + std::to_string(id) + " to offer");
        return nullptr;
    }
    // A plan without a product has no price to show, so it is treated like a missing one: null
    // switches its row off and makes Choice refuse it.
    if (item->GetProduct() == nullptr) {
        Engine::Log::Warning("[UI] The remove-ads window has no product for shop entry " + std::to_string(id));
        return nullptr;
    }
    return item;
}

void Window_RemoveAd::OnOpen(const Engine::WindowMsgPtr&) {
    NewOpening();
    OnNext = nullptr;
    isPay = false;
    openTime = GameUtil::NowSeconds();

    ZUVManager* zuv = Client::Inst != nullptr ? Client::Inst->ZUV : nullptr;
    // The name is lowered first, so "GooglePlay" would match as well as "google"; without a ZUV
    // the tip and the legal links stay off.
    const bool google = zuv != nullptr && Lower(zuv->GetChannelName()).find("google") != std::string::npos;
    props.actTip = google;
    props.actLegal = google;
    props.txtTip = TextFormat::Format(GameUtil::Localize(TipText), {"Google", "Google Play"});

    weeklyInfo = Offered(ShopManager::WeeklyId);
    monthlyInfo = Offered(ShopManager::MonthlyId);
    yearlyInfo = Offered(ShopManager::YearlyId);
    props.actWeekly = weeklyInfo != nullptr;
    props.actMonthly = monthlyInfo != nullptr;
    props.actYearly = yearlyInfo != nullptr;
    props.actBuy = weeklyInfo != nullptr || monthlyInfo != nullptr || yearlyInfo != nullptr;

    const std::string weekly = PriceOf(weeklyInfo);
    props.txtWeeklyPrice = weekly;
    props.txtMonthlyPrice = PriceOf(monthlyInfo);
    props.txtYearlyPrice = PriceOf(yearlyInfo);
    // What the same time would cost week by week; nothing to compare with when no week is sold.
    props.txtMonthlyOrigin = weekly.empty() ? std::string() : GameUtil::ScalePriceText(weekly, 4);
    // 48 is twelve times the monthly factor of 4, so both compared prices count a month as four
    // weeks.
    props.txtYearlyOrigin = weekly.empty() ? std::string() : GameUtil::ScalePriceText(weekly, 48);

    const ConfigManager* config = Client::Inst != nullptr ? Client::Inst->Config : nullptr;
    const std::string perDay = TextFormat::FormatValues(GameUtil::Localize("{0}/Day"), config ? config->DailyGiftCount() : 2);
    props.txtItem2Name = perDay;
    props.txtItem3Name = perDay;

    // The yearly choice first; when the tables lack it, the longest one they have.
    selectedId = 0;
    // The first plan found wins: with yearly missing and monthly present, monthly is selected and
    // the return keeps Selected(0) below from clearing it.
    for (int32_t id : {ShopManager::YearlyId, ShopManager::MonthlyId, ShopManager::WeeklyId})
        if (Choice(id) != nullptr) {
            Selected(id);
            return;
        }
    // No plan at all: this clears the three marks and still commits the props set above.
    Selected(0);
}

// Reads the entries kept by OnOpen, not the shop, so a plan refused there can be neither selected
// nor bought.
ShopItem* Window_RemoveAd::Choice(int32_t id) const {
    switch (id) {
        case ShopManager::WeeklyId: return weeklyInfo;
        case ShopManager::MonthlyId: return monthlyInfo;
        case ShopManager::YearlyId: return yearlyInfo;
        default: return nullptr;
    }
}

void Window_RemoveAd::Selected(int32_t id) {
    if (!Answering()) return;
    // 0 is let through as "nothing chosen"; asking for an unavailable plan keeps the former
    // choice.
    if (id != 0 && Choice(id) == nullptr) return;
    selectedId = id;
    props.actWeeklySelected = id == ShopManager::WeeklyId;
    props.actMonthlySelected = id == ShopManager::MonthlyId;
    props.actYearlySelected = id == ShopManager::YearlyId;
    CommitProps();
}

void Window_RemoveAd::BtnBuy() {
    if (!Answering() || Choice(selectedId) == nullptr) return;
    PlayerManager* player = Client::Inst != nullptr ? Client::Inst->Player : nullptr;
    if (player == nullptr) return;
    Engine::Handle<Window_RemoveAd> self(this);
    const int opening = Opening();
    player->BuyRemoveAds(
        [self, opening] {
            // Ads are gone whatever this window does now; it only closes the opening that bought.
            if (!self || !self->StillAnswering(opening)) return;
            // Has to be set before BtnClose, so that the close report finds it.
            self->isPay = true;
            self->BtnClose();
        },
        selectedId, Entrance);
}

void Window_RemoveAd::BtnTerms() {
    if (!Answering()) return;
    const ConfigManager* config = Client::Inst != nullptr ? Client::Inst->Config : nullptr;
    OpenAddress(config ? config->TermsUrl() : std::string(), "terms");
}

void Window_RemoveAd::BtnPrivacy() {
    if (!Answering()) return;
    const ConfigManager* config = Client::Inst != nullptr ? Client::Inst->Config : nullptr;
    OpenAddress(config ? config->PrivacyUrl() : std::string(), "privacy");
}

void Window_RemoveAd::BtnClose() {
    if (!Answering()) return;
    ModalWindow::BtnClose();
}

// Runs from the callback that Close queued, after the purchase answer has set isPay; a close
// without a purchase reports false.
void Window_RemoveAd::OnPageClosed() { ReportPageClose(Entrance, isPay, openTime); }
