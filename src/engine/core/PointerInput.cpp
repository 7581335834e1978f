/*
 * Turns queued pointer points into events for behaviours, tracking one gesture from press to
 * release. DeliverPending feeds the queue to Down, Move and Up, which record the position, find
 * the front node with HitTest and choose handlers by climbing from it. The handlers of a press are
 * kept as handles until ResetGesture, and Send resolves them afresh each time, so a behaviour that
 * ends or is disabled in mid gesture gets nothing more.
 */
#include "engine/core/PointerInput.h"

#include <algorithm>

#include "engine/core/DragFilter.h"
#include "engine/core/Drawable.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

bool TakesHit(const Node& node, Vec2 p, const WalkState& state) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Behaviour* b = node.BehaviourAt(i);
        if (!b || !b->IsActiveAndEnabled()) continue;
        const bool hit = b->IsDrawable() ? static_cast<const Drawable*>(b)->TakesHit(p, state)
                                         : b->IsHitTarget() && b->HitContains(p);
        if (hit) return true;
    }
    return false;
}

// Front to back: later roots and later children first, a node after its own children. The
// state groups and masks set is carried down rather than looked up for every hit target.
Node* HitFront(Node& node, Vec2 p, WalkState state) {
    if (!node.ActiveInHierarchy()) return nullptr;
    World::ShapeWalk(node, state, &p, false);
    if (node.ChildCount() > 0) {
        // Children get their own copy, because the node's own test at the end needs the state as
        // it was before the second ShapeWalk call.
        WalkState below = state;
        World::ShapeWalk(node, below, &p, true);
        // The index is tested before it is decremented, so the unsigned count stops cleanly at
        // zero: three children are visited as 2, 1, 0.
        for (size_t i = node.ChildCount(); i-- > 0;)
            if (Node* hit = HitFront(*node.Child(i), p, below)) return hit;
    }
    return TakesHit(node, p, state) ? &node : nullptr;
}

void HitAll(Node& node, Vec2 p, WalkState state, std::vector<Node*>& out) {
    if (!node.ActiveInHierarchy()) return;
    World::ShapeWalk(node, state, &p, false);
    if (node.ChildCount() > 0) {
        WalkState below = state;
        World::ShapeWalk(node, below, &p, true);
        for (size_t i = node.ChildCount(); i-- > 0;) HitAll(*node.Child(i), p, below, out);
    }
    if (TakesHit(node, p, state)) out.push_back(&node);
}

}  // namespace

void PointerInput::QueueDown(Vec2 p) {
    queue_.push_back({Queued::Kind::Down, p});
    lastQueued_ = p;
}

void PointerInput::QueueMove(Vec2 p) {
    queue_.push_back({Queued::Kind::Move, p});
    lastQueued_ = p;
}

void PointerInput::QueueUp(Vec2 p) {
    queue_.push_back({Queued::Kind::Up, p});
    lastQueued_ = p;
}

void PointerInput::Press(const Node& node) { QueueDown(node.RectCenterWorld().XY()); }

void PointerInput::Tap(Vec2 p) {
    QueueDown(p);
    QueueUp(p);
}

void PointerInput::Tap(const Node& node) { Tap(node.RectCenterWorld().XY()); }

void PointerInput::Drag(Vec2 from, Vec2 to, int steps) {
    QueueDown(from);
    // At least one move is queued, since a drag begins in Move and a press and release alone would
    // not start one.
    steps = std::max(1, steps);
    // From x 0 to 100 in 4 steps this queues 25, 50, 75 and 100; the press point itself is not
    // repeated.
    for (int i = 1; i <= steps; ++i) QueueMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    QueueUp(to);
}

void PointerInput::Drag(const Node& node, Vec2 to, int steps) { Drag(node.RectCenterWorld().XY(), to, steps); }

void PointerInput::DeliverPending() {
    // Handlers may queue more (a test helper, say): those wait for the next frame.
    auto events = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    queue_.clear();
    for (const auto& e : events) {
        // Checked for each event, because a handler may switch input off in mid batch and
        // SetEnabled cannot clear events already taken out of the queue.
        if (!enabled_) continue;
        switch (e.kind) {
            case Queued::Kind::Down: Down(e.point); break;
            case Queued::Kind::Move: Move(e.point); break;
            case Queued::Kind::Up: Up(e.point); break;
        }
    }
}

Node* PointerInput::HitTest(Vec2 p) const {
    for (size_t i = world_.RootCount(); i-- > 0;)
        if (Node* hit = HitFront(*world_.Root(i), p, WalkState{})) return hit;
    return nullptr;
}

std::vector<Node*> PointerInput::HitTestAll(Vec2 p) const {
    std::vector<Node*> out;
    for (size_t i = world_.RootCount(); i-- > 0;) HitAll(*world_.Root(i), p, WalkState{}, out);
    return out;
}

// `kind` may combine several bits, and one match is enough. Inactive nodes are stepped over
// without ending the climb.
Behaviour* PointerInput::HandlerFor(Node* node, uint32_t kind) {
    for (Node* n = node; n; n = n->Parent()) {
        if (!n->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < n->BehaviourCount(); ++i) {
            Behaviour* b = n->BehaviourAt(i);
            if (b && (b->HandledPointerEvents() & kind) && b->IsActiveAndEnabled()) return b;
        }
    }
    return nullptr;
}

Behaviour* PointerInput::ChooseDragHandler(Behaviour* nearest) const {
    if (!nearest) return nullptr;
    const PointerEvent e = Event(currentHit_.Get());
    auto accepts = [&](Behaviour* b) {
        const auto* filter = dynamic_cast<const DragFilter*>(b);
        // A behaviour that is not a DragFilter accepts by default.
        bool yes = true;
        if (filter) Guard("drag filter", [&] { yes = filter->AcceptsDrag(e); });
        return yes;
    };
    if (accepts(nearest)) return nearest;
    // On from the one that declined: the rest of its node, then up the tree.
    bool past = false;
    for (Node* n = &nearest->GetNode(); n; n = n->Parent()) {
        if (!n->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < n->BehaviourCount(); ++i) {
            Behaviour* b = n->BehaviourAt(i);
            if (b == nearest) {
                past = true;
                continue;
            }
            if (!past || !b || !(b->HandledPointerEvents() & PointerDrag) || !b->IsActiveAndEnabled()) continue;
            if (accepts(b)) return b;
        }
    }
    // When every candidate declines, the nearest handler gets the drag after all.
    return nearest;
}

PointerEvent PointerInput::Event(Node* hit) const {
    PointerEvent e;
    e.position = position_;
    e.pressPosition = pressPosition_;
    e.delta = position_ - previous_;
    e.hit = NodeHandle(hit);
    e.pressHit = pressHit_;
    e.dragging = dragging_;
    return e;
}

void PointerInput::Send(const Handle<Behaviour>& to, uint32_t kind) {
    Behaviour* b = to.Get();
    // The bit is checked again because a press handler found through PointerClick may not handle
    // PointerDown or PointerUp.
    if (!b || !(b->HandledPointerEvents() & kind) || !b->IsActiveAndEnabled()) return;
    const PointerEvent e = Event(currentHit_.Get());
    Guard("pointer handler", [&] { b->Deliver(kind, e); });
}

void PointerInput::Hover(Node* hit) {
    Handle<Behaviour> next(HandlerFor(hit, PointerEnter | PointerExit));
    // Moving between nodes that share a hover handler sends neither exit nor enter.
    if (next == hoverHandler_) return;
    Handle<Behaviour> previous = hoverHandler_;
    hoverHandler_ = next;
    Send(previous, PointerExit);
    Send(next, PointerEnter);
}

void PointerInput::ResetGesture() {
    pressed_ = false;
    dragging_ = false;
    clickEligible_ = false;
    pressHit_.Reset();
    pressHandler_.Reset();
    dragHandler_.Reset();
}

void PointerInput::Down(Vec2 p) {
    // Must run before position_ is overwritten, so that the old gesture ends at the last known
    // point.
    if (pressed_) Up(position_);  // a lost release: end the old gesture first
    previous_ = position_;
    position_ = p;
    pressPosition_ = p;
    Node* hit = HitTest(p);
    currentHit_ = NodeHandle(hit);
    Hover(hit);
    pressed_ = true;
    dragging_ = false;
    clickEligible_ = true;
    pressHit_ = NodeHandle(hit);
    Behaviour* press = HandlerFor(hit, PointerDown);
    if (!press) press = HandlerFor(hit, PointerClick);
    pressHandler_ = Handle<Behaviour>(press);
    dragHandler_ = Handle<Behaviour>(HandlerFor(hit, PointerDrag));
    // Sent once the whole gesture is stored, so a handler that switches input off here finds a
    // press to cancel.
    Send(pressHandler_, PointerDown);
}

void PointerInput::Move(Vec2 p) {
    previous_ = position_;
    position_ = p;
    currentHit_ = NodeHandle(HitTest(p));
    Hover(currentHit_.Get());
    if (!pressed_) return;
    if (!dragging_ && dragHandler_) {
        const Vec2 moved = p - pressPosition_;
        // Squared lengths spare a square root: with a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and begins the drag.
        if (moved.Dot(moved) >= dragThreshold_ * dragThreshold_) {
            // Chosen before dragging_ is set, so filters see an event with dragging still false,
            // while PointerBeginDrag reports it true.
            dragHandler_ = Handle<Behaviour>(ChooseDragHandler(dragHandler_.Get()));
            dragging_ = true;
            clickEligible_ = false;
            Send(dragHandler_, PointerBeginDrag);
            if (pressHandler_ && !(pressHandler_ == dragHandler_)) {
                Send(pressHandler_, PointerUp);
                // Emptied so that Up does not send a second PointerUp.
                pressHandler_.Reset();
            }
        }
    }
    // The move that begins a drag also delivers its first PointerDrag, unless a handler above has
    // cut the gesture short.
    if (dragging_) Send(dragHandler_, PointerDrag);
}

void PointerInput::Up(Vec2 p) {
    // Ignores the release of a press that was already cancelled by switching input off.
    if (!pressed_) return;
    previous_ = position_;
    position_ = p;
    Node* hit = HitTest(p);
    currentHit_ = NodeHandle(hit);
    Send(pressHandler_, PointerUp);
    // If a child handles only PointerDown and its parent PointerClick, the press handler is the
    // child and the click lookup finds the parent, so no click is sent.
    if (clickEligible_ && pressHandler_ && pressHandler_.Get() == HandlerFor(hit, PointerClick))
        Send(pressHandler_, PointerClick);
    if (dragging_) Send(dragHandler_, PointerEndDrag);
    // Comes after the sends, so that PointerEndDrag still carries the press hit and the dragging
    // flag.
    ResetGesture();
    Hover(hit);
}

void PointerInput::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) return;
    queue_.clear();
    if (pressed_) {
        // Copied because ResetGesture empties the members. The reset comes first, so handlers of
        // PointerCancel already see the pointer as released.
        Handle<Behaviour> press = pressHandler_;
        Handle<Behaviour> drag = dragHandler_;
        const bool wasDragging = dragging_;
        ResetGesture();
        Send(press, PointerCancel);
        // A behaviour in both roles gets one cancel, and a drag handler whose drag never began
        // gets none.
        if (wasDragging && !(drag == press)) Send(drag, PointerCancel);
    }
}

}  // namespace Engine
