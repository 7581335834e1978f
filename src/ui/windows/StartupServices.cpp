#include "ui/windows/StartupServices.h"

#include "client/Client.h"
#include "engine/ui/WindowManager.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ZUVManager.h"
#include "ui/windows/WindowEnum.h"

StartupServices StartupServices::Defaults() {
    StartupServices s;
    // No splash ad is ever shown yet, so the start window has none to leave room for.
    s.IsSplashEnded = [] { return true; };
    s.IsAdFree = [] { return false; };
    s.SendGameOpen = [] { AnalyticsEvent::GameOpen.Send(); };
    s.InitLeaderboard = [] {
        if (Client::Inst && Client::Inst->ZUV) Client::Inst->ZUV->InitLeaderboard();
    };
    s.GoMain = [](bool) {
        if (auto* m = Engine::WindowManager::Current()) m->Show(WindowId(WindowEnum::Main));
    };
    s.RestorePurchases = [](bool) {};
    return s;
}

StartupServices& StartupServices::Current() {
    static StartupServices s = Defaults();
    return s;
}
