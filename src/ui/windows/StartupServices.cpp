/*
 * Supplies the default start-up calls by forwarding each to a module of the client, analytics or
 * the window manager. The modules are looked up when a call is made, not when the table is built,
 * so the table can exist before the client does.
 */
#include "ui/windows/StartupServices.h"

#include "client/Client.h"
#include "engine/ui/WindowManager.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ZUVManager.h"
#include "progress/PlayerManager.h"
#include "ui/windows/WindowEnum.h"

namespace {

// Null both without a client and when the client holds no ad module, so callers need only one
// check.
AdManager* Ad() { return Client::Inst ? Client::Inst->Ad : nullptr; }
PlayerManager* Player() { return Client::Inst ? Client::Inst->Player : nullptr; }

}  // namespace

StartupServices StartupServices::Defaults() {
    StartupServices s;
    // Without an ad module no splash ad plays, so the start window has none to wait for.
    s.IsSplashEnded = [] {
        const AdManager* ad = Ad();
        return ad == nullptr || ad->IsSplashEnded();
    };
    // A missing ad module answers false here, so ads are not taken as removed.
    s.IsAdFree = [] {
        const AdManager* ad = Ad();
        return ad != nullptr && ad->IsAdFree();
    };
    s.SendGameOpen = [] { AnalyticsEvent::GameOpen.Send(); };
    s.InitLeaderboard = [] {
        if (Client::Inst && Client::Inst->ZUV) Client::Inst->ZUV->InitLeaderboard();
    };
    // Without a player module the main window is shown directly and showFirstInter has no effect;
    // without a window manager either, nothing happens.
    s.GoMain = [](bool showFirstInter) {
        if (PlayerManager* player = Player())
            player->GoMain(showFirstInter);
        else if (auto* m = Engine::WindowManager::Current())
            m->Show(WindowId(WindowEnum::Main));
    };
    s.RestorePurchases = [](bool showWait) {
        if (PlayerManager* player = Player()) player->RestorePurchases(showWait);
    };
    return s;
}

StartupServices& StartupServices::Current() {
    // Built on the first call and shared by reference, so replacing an entry changes what every
    // later caller gets.
    static StartupServices s = Defaults();
    return s;
}
