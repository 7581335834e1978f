#include "ui/windows/HudActions.h"

#include "client/Client.h"
#include "progress/GameDataManager.h"

HudActions HudActions::Defaults() {
    HudActions a;
    a.BannerHeight = [] { return 0.0f; };
    a.IsBannerAllowed = [] { return false; };
    a.IsTaskUnlocked = [] { return false; };
    a.HasTaskCollectable = [] { return false; };
    a.ClaimDailyGift = [] {};
    a.ContinueGame = [] {
        if (Client::Inst && Client::Inst->Game) Client::Inst->Game->ContinueGame();
    };
    return a;
}

HudActions& HudActions::Current() {
    static HudActions a = Defaults();
    return a;
}
