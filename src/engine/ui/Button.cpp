/*
 * Turns pointer events into a pressed state, calls to the PressReceivers on the same node and a
 * click handler. Presses and releases reach the receivers even when the button is not
 * interactable; that test belongs to Click. Handler and receivers both run inside Guard.
 */
#include "engine/ui/Button.h"

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/ui/PressReceiver.h"

namespace Engine {

Button::Button() { HandlePointerEvents(PointerDown | PointerUp | PointerClick | PointerCancel); }

template <class F>
void Button::ForReceivers(F&& f) {
    // Receivers may add or remove behaviours: walk by index over a snapshot of handles.
    std::vector<Handle<Behaviour>> targets;
    Node& node = GetNode();
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Behaviour* b = node.BehaviourAt(i);
        if (b != this && b && dynamic_cast<PressReceiver*>(b)) targets.emplace_back(b);
    }
    for (auto& h : targets) {
        Behaviour* b = h.Get();
        // Looked up again at each step, because an earlier receiver may have destroyed or disabled
        // this one.
        if (b && b->IsActiveAndEnabled()) Guard("button press receiver", [&] { f(*dynamic_cast<PressReceiver*>(b)); });
    }
}

void Button::Click() {
    if (!IsInteractable() || !onClick_) return;
    // A copy: the handler may replace itself.
    Handler h = onClick_;
    Guard("button click", [&] { h(); });
}

void Button::OnPointerDown(const PointerEvent& e) {
    SetPressed(true);
    ForReceivers([&](PressReceiver& r) { r.OnButtonDown(e); });
}

void Button::OnPointerUp(const PointerEvent& e) {
    SetPressed(false);
    ForReceivers([&](PressReceiver& r) { r.OnButtonUp(e); });
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnPointerCancel(const PointerEvent& e) {
    SetPressed(false);
    // A cancelled press also ends with OnButtonUp, so receivers can undo what OnButtonDown began,
    // but no click follows.
    ForReceivers([&](PressReceiver& r) { r.OnButtonUp(e); });
}

}  // namespace Engine
