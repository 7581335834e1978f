/*
 * Runs a component's life from a few flags. SetEnabled and Destroy change a flag and then call
 * RefreshEnabledState, which compares the wanted state with the one last announced and calls
 * OnEnable or OnDisable when they differ. Routines belong to the world and are tied to the
 * behaviour by an owner handle, so Destroy can stop them together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

Behaviour::Behaviour() : life_(std::make_shared<Lifeline>()) { life_->self = this; }

Behaviour::~Behaviour() { life_->self = nullptr; }

World& Behaviour::GetWorld() const { return node_->GetWorld(); }

bool Behaviour::IsActiveAndEnabled() const {
    return enabledNow_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    RefreshEnabledState();
}

void Behaviour::RefreshEnabledState() {
    const bool want = !destroyed_ && enabled_ && awoken_ && node_ && node_->ActiveInHierarchy();
    if (want == enabledNow_) return;
    // Stored before the hooks run, so a hook that switches the behaviour again compares against
    // the new state and is not called twice for one change.
    enabledNow_ = want;
    if (drawable_ && node_) node_->GetWorld().MarkVisual(*node_);
    if (want) {
        GuardAt("OnEnable", node_, [&] { OnEnable(); });
        // destroyed_ is tested again because OnEnable may just have destroyed the behaviour.
        if (!started_ && !startQueued_ && !destroyed_) node_->GetWorld().QueueStart(this);
    } else {
        GuardAt("OnDisable", node_, [&] { OnDisable(); });
    }
}

void Behaviour::Destroy() {
    if (destroyed_ || !node_) return;
    // Set first, so the refresh below works out a disabled state and calls OnDisable if needed,
    // and a nested Destroy from a hook returns at once.
    destroyed_ = true;
    RefreshEnabledState();
    World& world = node_->GetWorld();
    world.Routines().StopOwnedBy(Owner(*this));
    if (awoken_) GuardAt("OnDestroy", node_, [&] { OnDestroy(); });
    // From here on the lifeline gives null, although the object's memory lasts until the end of
    // the frame.
    life_->self = nullptr;
    node_->DetachBehaviour(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (destroyed_ || !node_) return {};
    return node_->GetWorld().Routines().Start(std::move(routine), Owner(*this));
}

void Behaviour::StopAllRoutines() {
    if (node_) node_->GetWorld().Routines().StopOwnedBy(Owner(*this));
}

bool Behaviour::HitContains(Vec2 worldPoint) const { return node_ && node_->RectContainsWorld(worldPoint); }

void Behaviour::Deliver(uint32_t kind, const PointerEvent& e) {
    switch (kind) {
        case PointerDown: OnPointerDown(e); break;
        case PointerUp: OnPointerUp(e); break;
        case PointerClick: OnPointerClick(e); break;
        case PointerBeginDrag: OnBeginDrag(e); break;
        case PointerDrag: OnDrag(e); break;
        case PointerEndDrag: OnEndDrag(e); break;
        case PointerEnter: OnPointerEnter(e); break;
        case PointerExit: OnPointerExit(e); break;
        case PointerCancel: OnPointerCancel(e); break;
        default: break;
    }
}

}  // namespace Engine
