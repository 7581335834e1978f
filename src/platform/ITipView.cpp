#include "platform/ITipView.h"

#include <utility>

#include "client/Client.h"
#include "engine/core/World.h"

namespace {

class LoggedTips final : public ITipView {
public:
    void ShowWait(const std::string& info, bool, bool) override { Client::Log("[Tip] Wait: " + info); }
    void SetWaitInfo(const std::string& info) override { Client::Log("[Tip] Wait: " + info); }
    void HideWait(double delaySeconds, std::function<void()> onDone) override {
        Engine::World* world = Client::Inst != nullptr ? &Client::Inst->GetWorld() : Engine::World::Current();
        // Without a delay, or without a world whose timers could count it, onDone runs before
        // HideWait returns; otherwise a timer runs it later. Either way an empty onDone is
        // accepted.
        if (delaySeconds <= 0 || world == nullptr) {
            if (onDone) onDone();
            return;
        }
        world->Timers().After(
            delaySeconds,
            [onDone = std::move(onDone)] {
                if (onDone) onDone();
            },
            Engine::ClockKind::Unscaled);
    }
    void ShowTip(const std::string& info) override { Client::Log("[Tip] " + info); }
};

ITipView* g_view = nullptr;

}  // namespace

void ITipView::Install(ITipView* view) { g_view = view; }

ITipView& ITipView::Current() {
    static LoggedTips logged;
    return g_view != nullptr ? *g_view : logged;
}
