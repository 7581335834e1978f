/*
 * Shows one shared wait message through static calls that find the live tip in the overlay state.
 * Show makes the tip if needed, counts the showing and opens it with a message; Hide remembers
 * that count and ends in Finish, at once or from a timer. Open and Close also take and release the
 * tip's hold on the table pause.
 */
#include "ui/windows/Component_WaitTip.h"

#include <cstdint>
#include <memory>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "ui/windows/Msg_Component_WaitTip.h"
#include "ui/windows/OverlaySlot.h"
#include "ui/windows/OverlayState.h"
#include "ui/windows/TablePause.h"
#include "ui/windows/UIOverlay.h"

namespace {

struct WaitTipState {
    OverlaySlot<Component_WaitTip> tip;
    // Counts the shows, so that a delayed hide can tell whether a newer tip came since.
    uint64_t shows = 0;
};

WaitTipState& S() { return OverlayState<WaitTipState>(); }

// Looks the tip up afresh, since it may have gone during the delay. Say a Hide is asked at show 1
// and another Show makes the count 2 before the timer fires: 2 differs from 1, so the newer tip
// stays open, yet onDone still runs.
void Finish(uint64_t showAtHide, const std::function<void()>& onDone) {
    Component_WaitTip* tip = S().tip.Live();
    if (tip && S().shows == showAtHide && tip->IsOpen()) tip->Close();
    if (onDone) Engine::Guard("wait tip hidden", [&] { onDone(); });
}

}  // namespace

Component_WaitTip::Component_WaitTip() : UIComponent(Path) { Load(); }

Component_WaitTip* Component_WaitTip::Instance() { return S().tip.Live(); }

void Component_WaitTip::Show(const std::string& tipInfo, bool isShowAd, bool isPauseGame) {
    Component_WaitTip& tip = S().tip.Ensure();
    if (!tip.IsLoaded()) return;
    // Counted only once the tip is known to be loaded, and before it opens, so that hides still
    // waiting no longer match.
    ++S().shows;
    UIOverlay::MoveToTop(*tip.Root());
    auto msg = std::make_shared<Msg_Component_WaitTip>();
    msg->info = tipInfo;
    msg->isAd = isShowAd;
    msg->isPause = isPauseGame;
    tip.Open(msg);
}

void Component_WaitTip::Hide(double delayTime, std::function<void()> onDone) {
    const uint64_t showAtHide = S().shows;
    Engine::World* world = UIOverlay::World();
    if (delayTime == 0 || !world) {
        Finish(showAtHide, onDone);
        return;
    }
    // Unscaled time keeps the delay running whatever the game's time scale is. Without a world
    // there are no timers, hence the immediate finish above.
    world->Timers().After(delayTime, [showAtHide, onDone] { Finish(showAtHide, onDone); }, Engine::ClockKind::Unscaled);
}

void Component_WaitTip::SetInfo(const std::string& info) {
    if (Component_WaitTip* tip = S().tip.Live()) tip->UpdateInfo(info);
}

void Component_WaitTip::UpdateInfo(const std::string& info) {
    props.txtInfo = info;
    CommitProps();
}

void Component_WaitTip::Open(const Engine::WindowMsgPtr& msg) {
    UIComponent::Open(msg);
    const auto m = Engine::MsgAs<Msg_Component_WaitTip>(msg);
    props.actAdIcon = m && m->isAd;
    props.txtInfo = m ? m->info : std::string();
    CommitProps();
    pausing_ = m && m->isPause;
    // A tip may be reopened without a Close between. If the earlier showing paused the table and
    // this one does not, the hold is still there and Set releases it with false; with no hold and
    // no wish to pause, nothing is touched.
    if (pausing_ || TablePause::Holds(TablePause::Reason::WaitTip)) TablePause::Set(TablePause::Reason::WaitTip, pausing_);
}

void Component_WaitTip::Close() {
    UIComponent::Close();
    if (pausing_) TablePause::Set(TablePause::Reason::WaitTip, false);
    pausing_ = false;
}
