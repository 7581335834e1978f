/*
 * Fills the display's hooks with defaults that look up the client's modules at each call, and
 * keeps the shared set that Current hands out for changing.
 */
#include "ui/windows/HudActions.h"

#include "client/Client.h"
#include "platform/AdManager.h"
#include "progress/GameDataManager.h"
#include "progress/PlayerManager.h"

HudActions HudActions::Defaults() {
    HudActions a;
    a.BannerHeight = [] {
        AdManager* ad = Client::Inst ? Client::Inst->Ad : nullptr;
        return ad ? ad->GetBannerHeight() : 0.0f;
    };
    a.IsBannerAllowed = [] {
        AdManager* ad = Client::Inst ? Client::Inst->Ad : nullptr;
        return ad != nullptr && ad->IsBannerAllowed();
    };
    // Tasks stay locked, with nothing to collect, until another owner is set.
    a.IsTaskUnlocked = [] { return false; };
    a.HasTaskCollectable = [] { return false; };
    a.ClaimDailyGift = [] {
        if (Client::Inst && Client::Inst->Player) Client::Inst->Player->ClaimDailyGift();
    };
    a.ContinueGame = [] {
        if (Client::Inst && Client::Inst->Game) Client::Inst->Game->ContinueGame();
    };
    // The five table calls are still empty here, and calling an empty std::function throws, so
    // test them first.
    return a;
}

HudActions& HudActions::Current() {
    static HudActions a = Defaults();
    return a;
}
