#include "ui/windows/StartupServices.h"

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/StoredSettings.h"
#include "engine/ui/WindowManager.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ZUVManager.h"
#include "ui/windows/WindowEnum.h"

namespace {

AdManager* Ad() { return Client::Inst ? Client::Inst->Ad : nullptr; }

// Kept for the player until the player module keeps it in its saved state.
constexpr std::string_view FirstInterKey = "HasShowFirstInterAd";

}  // namespace

StartupServices StartupServices::Defaults() {
    StartupServices s;
    // Without an ad module no splash ad plays, so the start window has none to wait for.
    s.IsSplashEnded = [] {
        const AdManager* ad = Ad();
        return ad == nullptr || ad->IsSplashEnded();
    };
    s.IsAdFree = [] {
        const AdManager* ad = Ad();
        return ad != nullptr && ad->IsAdFree();
    };
    s.SendGameOpen = [] { AnalyticsEvent::GameOpen.Send(); };
    s.InitLeaderboard = [] {
        if (Client::Inst && Client::Inst->ZUV) Client::Inst->ZUV->InitLeaderboard();
    };
    s.GoMain = [](bool showFirstInter) {
        if (auto* m = Engine::WindowManager::Current()) m->Show(WindowId(WindowEnum::Main));
        AdManager* ad = Ad();
        if (ad == nullptr) return;
        ad->ShowBanner("Main");
        const ConfigManager* config = Client::Inst->Config;
        Engine::StoredSettings& stored = Engine::StoredSettings::Shared();
        if (!showFirstInter || config == nullptr || !config->FirstInterEnable() || stored.GetBool(FirstInterKey)) return;
        ad->ShowInter("FirstInter", nullptr, nullptr, nullptr, false, false);
        stored.SetBool(FirstInterKey, true);
        stored.Save();
    };
    s.RestorePurchases = [](bool) {};
    return s;
}

StartupServices& StartupServices::Current() {
    static StartupServices s = Defaults();
    return s;
}
