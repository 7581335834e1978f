/*
 * Turns pointer positions into a value from 0 to 1 and shows it by moving the anchors of the fill
 * and the handle. Pointer input runs through SetFromPointer, ValueAt and SetFromPlayer, which
 * alone emits the change signal; SetValue skips that path and only redraws. A press remembers the
 * earlier value, so that the release can undo it when the drag turned out to belong to something
 * else.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Engine {

Slider::Slider() { HandlePointerEvents(PointerDown | PointerUp | PointerBeginDrag | PointerDrag | PointerCancel); }

void Slider::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    Refresh();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    Refresh();
}

void Slider::SetFillRect(Node* node) {
    fill_ = NodeHandle(node);
    Refresh();
}

void Slider::SetHandleRect(Node* node) {
    handle_ = NodeHandle(node);
    Refresh();
}

void Slider::Refresh() {
    // From here on v is a position along the axis, not the value: 0.3 with RightToLeft gives v =
    // 0.7, so the fill spans 0.7 to 1 and the handle sits at 0.7.
    const float v = Reversed() ? 1 - value_ : value_;
    if (Node* fill = fill_.Get()) {
        // The fill keeps its start edge and moves the other one to the value.
        Vec2 min{0, 0}, max{1, 1};
        Vec2& moving = Reversed() ? min : max;
        (Horizontal() ? moving.x : moving.y) = v;
        fill->SetAnchors(min, max);
    }
    if (Node* handle = handle_.Get()) {
        if (Horizontal())
            handle->SetAnchors({v, 0}, {v, 1});
        else
            handle->SetAnchors({0, v}, {1, v});
    }
}

const Node& Slider::Track() const {
    // The track is the rectangle the handle or the fill moves in.
    if (Node* h = handle_.Get(); h && h->Parent()) return *h->Parent();
    if (Node* f = fill_.Get(); f && f->Parent()) return *f->Parent();
    return GetNode();
}

float Slider::ValueAt(Vec2 p) const {
    const Node& track = Track();
    auto local = track.WorldToLocal({p, 0});
    // Without a local point the value stays as it is.
    if (!local) return value_;
    const Vec2 min = track.RectMin();
    const Vec2 size = track.RectSize();
    // A track with no length gives 0 here instead of dividing by zero. With min.x = -100 and a
    // width of 200, a local x of 50 gives 0.75, which RightToLeft turns into 0.25.
    float t = Horizontal() ? (size.x > 0 ? (local->x - min.x) / size.x : 0) : (size.y > 0 ? (local->y - min.y) / size.y : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    return Reversed() ? 1 - t : t;
}

bool Slider::AcceptsDrag(const PointerEvent& e) const { return MostlyAlong(Track(), e, Horizontal()); }

void Slider::SetFromPointer(Vec2 p) {
    if (IsInteractable()) SetFromPlayer(ValueAt(p));
}

void Slider::SetFromPlayer(float v) {
    // Holding still, or dragging on past an end, gives the same value again and stays silent.
    if (v == value_) return;
    value_ = v;
    Refresh();
    changed_.Emit(value_);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    SetPressed(true);
    // Has to be stored before SetFromPointer, which already moves the value to the pressed point.
    valueAtPress_ = value_;
    draggingSelf_ = false;
    SetFromPointer(e.position);
}

// The undo goes through SetFromPlayer, so listeners hear it: a press that moved 0.2 to 0.7 emits
// 0.7, and 0.2 on release. It does not ask IsInteractable, so it also works if the slider became
// inert meanwhile.
void Slider::OnPointerUp(const PointerEvent& e) {
    SetPressed(false);
    // The press became a drag of something else (the list this slider sits in).
    if (e.dragging && !draggingSelf_) SetFromPlayer(valueAtPress_);
    draggingSelf_ = false;
}

void Slider::OnBeginDrag(const PointerEvent& e) {
    draggingSelf_ = true;
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

// A cancel keeps the value reached so far; only OnPointerUp puts the old one back.
void Slider::OnPointerCancel(const PointerEvent&) {
    SetPressed(false);
    draggingSelf_ = false;
}

}  // namespace Engine
