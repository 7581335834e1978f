/*
 * Scrolls a content node along one axis inside a viewport, by dragging, by coasting afterwards or
 * by a set position. Measure brings both extents into the viewport's local space, Offset finds the
 * correction that keeps the content in bounds, and MoveBy applies the resulting step. OnDrag
 * builds up the velocity that Update later spends and decays, so the two never move the content at
 * once: Update does nothing while dragging_ is set.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

ScrollRect::ScrollRect() {
    HandlePointerEvents(PointerDown | PointerBeginDrag | PointerDrag | PointerEndDrag | PointerCancel);
}

Node* ScrollRect::Viewport() const {
    Node* v = viewport_.Get();
    return v ? v : &GetNode();
}

bool ScrollRect::Measure(Span& s) const {
    Node* content = content_.Get();
    Node* view = Viewport();
    if (!content || !view) return false;
    const int k = axis_ == ScrollAxis::Horizontal ? 0 : 1;
    const Vec2 cmin = content->RectMin();
    const Vec2 cmax = cmin + content->RectSize();
    float lo = 1e30f, hi = -1e30f;
    // All four corners are converted because a rotated or scaled content can have its extremes at
    // any of them.
    for (Vec2 corner : {cmin, Vec2{cmax.x, cmin.y}, cmax, Vec2{cmin.x, cmax.y}}) {
        auto p = view->WorldToLocal(content->LocalToWorld({corner, 0}));
        if (!p) return false;
        const float v = k == 0 ? p->x : p->y;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const Vec2 vmin = view->RectMin();
    const Vec2 vsize = view->RectSize();
    s.contentMin = lo;
    s.contentMax = hi;
    s.viewMin = k == 0 ? vmin.x : vmin.y;
    s.viewMax = s.viewMin + (k == 0 ? vsize.x : vsize.y);
    return true;
}

// Gives the distance to add to the content so that it fits the view again, 0 when it already does.
// Call it only after Measure has succeeded, as the content is used unchecked.
float ScrollRect::Offset(const Span& s) const {
    float min = s.contentMin, max = s.contentMax;
    const float viewSize = s.viewMax - s.viewMin;
    const float contentSize = max - min;
    // Content shorter than the view is padded to the view's size, and its pivot decides where it
    // rests. View 0 to 100, content 30 to 90, pivot 1: the 40 spare units all go below, giving -10
    // to 90, so the result is 10 and the content ends at 40 to 100.
    if (contentSize < viewSize) {
        const Node* content = content_.Get();
        const float pivot = axis_ == ScrollAxis::Horizontal ? content->Pivot().x : content->Pivot().y;
        const float spare = viewSize - contentSize;
        min -= spare * pivot;
        max += spare * (1 - pivot);
    }
    if (max < s.viewMax) return s.viewMax - max;
    if (min > s.viewMin) return s.viewMin - min;
    return 0;
}

void ScrollRect::MoveBy(float amount) {
    Node* content = content_.Get();
    if (!content || amount == 0) return;
    Vec2 p = content->AnchoredPosition();
    if (axis_ == ScrollAxis::Horizontal)
        p.x += amount;
    else
        p.y += amount;
    content->SetAnchoredPosition(p);
}

// 0 means the lower or left edges meet, 1 the upper or right ones. View 0 to 100 with content -50
// to 250 has a range of 200 and gives 50 / 200 = 0.25. Content that fits the view gives 0.
float ScrollRect::NormalizedPosition() const {
    Span s;
    if (!Measure(s)) return 0;
    const float range = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    if (range <= 0) return 0;
    return std::clamp((s.viewMin - s.contentMin) / range, 0.0f, 1.0f);
}

// The inverse of NormalizedPosition. It stops any coasting and does not emit scrolled_.
void ScrollRect::SetNormalizedPosition(float t) {
    Span s;
    if (!Measure(s)) return;
    const float range = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    if (range <= 0) return;
    const float wantedMin = s.viewMin - std::clamp(t, 0.0f, 1.0f) * range;
    MoveBy(wantedMin - s.contentMin);
    velocity_ = 0;
}

bool ScrollRect::AcceptsDrag(const PointerEvent& e) const {
    return MostlyAlong(*Viewport(), e, axis_ == ScrollAxis::Horizontal);
}

void ScrollRect::OnPointerDown(const PointerEvent&) { velocity_ = 0; }

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
    beginDrag_.Emit();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    Node* view = Viewport();
    // The pointer's step in the viewport's own units.
    auto a = view->WorldToLocal({e.position - e.delta, 0});
    auto b = view->WorldToLocal({e.position, 0});
    if (!a || !b) return;
    float step = axis_ == ScrollAxis::Horizontal ? b->x - a->x : b->y - a->y;
    // The step is tried on the measured span first, then corrected. Content -100 to 105 in a view
    // 0 to 100 with step -20 would end at 85, so Offset adds 15 and only -5 is applied.
    if (movement_ == ScrollMovement::Clamped) {
        Span s;
        if (Measure(s)) {
            s.contentMin += step;
            s.contentMax += step;
            step += Offset(s);
        }
    }
    MoveBy(step);
    const double dt = GetWorld().Clock().UnscaledDeltaTime();
    if (dt > 0) {
        // Smooths the speed over frames. With dt 0.02 the weight is 0.2, so a step of 4 (200 units
        // a second) lifts a velocity of 0 to 40. From dt 0.1 up, the newest speed replaces the old
        // one.
        const float k = static_cast<float>(std::min(1.0, dt * 10));
        velocity_ = velocity_ + (step / static_cast<float>(dt) - velocity_) * k;
    }
    if (step != 0) scrolled_.Emit(NormalizedPosition());
}

void ScrollRect::EndDrag() {
    // Lets endDrag_ fire once for each drag, and not at all for a cancel without one.
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia_) velocity_ = 0;
    endDrag_.Emit();
}

void ScrollRect::OnEndDrag(const PointerEvent&) { EndDrag(); }

void ScrollRect::OnPointerCancel(const PointerEvent&) {
    // Cleared before EndDrag, so a cancelled gesture does not coast even with inertia on.
    velocity_ = 0;
    EndDrag();
}

void ScrollRect::Update() {
    if (dragging_ || velocity_ == 0) return;
    const float dt = static_cast<float>(GetWorld().Clock().UnscaledDeltaTime());
    if (dt <= 0) return;
    float step = velocity_ * dt;
    // deceleration_ is the share of speed kept after one second, and the power makes the decay
    // independent of frame rate: 0.25 over half a second leaves half. Below 1 unit a second the
    // motion ends.
    velocity_ *= std::pow(deceleration_, dt);
    if (std::abs(velocity_) < 1) velocity_ = 0;
    if (movement_ == ScrollMovement::Clamped) {
        Span s;
        if (Measure(s)) {
            s.contentMin += step;
            s.contentMax += step;
            // A correction means an edge was reached, so the content stops there and the coasting
            // ends.
            if (const float back = Offset(s); back != 0) {
                step += back;
                velocity_ = 0;
            }
        }
    }
    MoveBy(step);
    if (step != 0) scrolled_.Emit(NormalizedPosition());
}

}  // namespace Engine
