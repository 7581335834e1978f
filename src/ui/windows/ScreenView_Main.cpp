/*
 * Runs the game's entry sequence once and afterwards only asks for the table again. BeginInit
 * hands FirstEntry to the start window as its OnDone, so the later steps wait for that window. The
 * outside calls go through StartupServices, where an unset entry is skipped and the rest still
 * run.
 */
#include "ui/windows/ScreenView_Main.h"

#include <memory>

#include "client/Client.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowManager.h"
#include "ui/windows/Msg_Window_Start.h"
#include "ui/windows/StartupServices.h"
#include "ui/windows/Window_Loading.h"

void ScreenView_Main::BeginInit() {
    StartupServices& services = StartupServices::Current();
    if (isLoad_) {
        if (services.GoMain) services.GoMain(false);
        return;
    }
    // Set before the checks below, so start-up is attempted once; each later entry takes the
    // branch above.
    isLoad_ = true;
    if (!Client::Inst) {
        Engine::Log::Error("[UI] The main screen has no client to start");
        return;
    }
    Client::Inst->PreLoad();
    auto msg = std::make_shared<Msg_Window_Start>();
    // FirstEntry is static and the lambda captures nothing, so the message does not depend on this
    // view staying alive.
    msg->OnDone = [] { FirstEntry(); };
    if (auto* m = Engine::WindowManager::Current())
        m->Show(WindowId(WindowEnum::Start), msg, Engine::WindowLayer::Top);
    else
        Engine::Log::Error("[UI] The main screen has no interface to show the start window in");
}

void ScreenView_Main::BeginExit() {
    if (auto* m = Engine::WindowManager::Current()) m->Close(Windows);
}

void ScreenView_Main::FirstEntry() {
    StartupServices& services = StartupServices::Current();
    if (services.SendGameOpen) services.SendGameOpen();
    if (Window_Loading* loading = Window_Loading::Inst()) loading->InitBackdrop();
    if (services.InitLeaderboard) services.InitLeaderboard();
    if (services.GoMain) services.GoMain(true);
    if (services.RestorePurchases) services.RestorePurchases(false);
}
