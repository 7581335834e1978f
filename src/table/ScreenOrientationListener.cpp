/*
 * Compares the screen's orientation with the last one seen in each Update and, on a change, tells
 * the event listeners, the table and the banner hook in that order.
 */
#include "table/ScreenOrientationListener.h"

#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/World.h"
#include "table/GameManager.h"
#include "table/OrientationSetting.h"

namespace {
ScreenOrientationListener::BannerHook& Banner() {
    static ScreenOrientationListener::BannerHook hook;
    return hook;
}
}  // namespace

void ScreenOrientationListener::SetBannerHook(BannerHook hook) { Banner() = std::move(hook); }

void ScreenOrientationListener::Awake() {
    OrientationSetting::ApplyOrientationSetting(OrientationSetting::GetOrientationSetting());
}

// Read here so the first Update does not take a difference from the Portrait default for a turn.
void ScreenOrientationListener::Start() { lastOrientation = GetWorld().Screen().Orientation(); }

void ScreenOrientationListener::Update() {
    const Engine::ScreenInfo& screen = GetWorld().Screen();
    const Engine::ScreenOrientation now = screen.Orientation();
    if (now == lastOrientation) return;
    if (EventManager* events = Client::Inst ? Client::Inst->Event : nullptr) {
        events->Dispatch(ClientEvent::LeftHandRefresh);
        events->Dispatch(ClientEvent::ScreenOrientationRefresh);
    }
    // Remembered even without an event manager, so a turn is handled once and its events are not
    // sent later.
    lastOrientation = now;
    if (GameManager::Inst) GameManager::Inst->RefreshGameHeight();
    if (OrientationSetting::IsSquareScreen()) return;
    if (const auto& hook = Banner()) hook(screen.IsPortrait());
}
