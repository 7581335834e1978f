#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/Vector.h"

namespace Engine {

class Behaviour;
class Node;
class World;

// The one pointer (the mouse or the first finger), in canvas units.
//
// A press hits the front hit target under the pointer (later roots and later children are in
// front; inactive nodes and disabled behaviours take no hits). Each event goes to the nearest
// behaviour at or above the hit that handles it:
//   press    PointerDown to the press handler (the nearest PointerDown handler, else the
//            nearest PointerClick handler);
//   moving   once the pointer has moved DragThreshold from where it was pressed and there is a
//            drag handler (the nearest PointerDrag handler at the press), PointerBeginDrag and
//            from then on PointerDrag to it; the gesture can no longer be a click, and a press
//            handler that is not the drag handler gets its PointerUp at once. A handler that
//            declines the drag as it begins (a DragFilter) hands it to the next drag handler up
//            the tree, so a vertical swipe that starts on a slider row scrolls its list;
//   release  PointerUp to the press handler; PointerClick to it when no drag began and the
//            release is over the same click handler; PointerEndDrag to the drag handler.
// Hover sends PointerEnter and PointerExit to the nearest handler of those.
//
// The back-end queues events; the world delivers them at the input step of the next frame.
// Switching input off cuts the gesture in progress short with PointerCancel to its handlers
// and drops every event until input is switched on again.
class PointerInput {
public:
    explicit PointerInput(World& world) : world_(world) {}

    // The back-end's feed.
    void QueueDown(Vec2 canvasPoint);
    void QueueMove(Vec2 canvasPoint);
    void QueueUp(Vec2 canvasPoint);

    // Test injection, queued like the back-end's events.
    void Press(Vec2 p) { QueueDown(p); }
    void Press(const Node& node);
    void MoveTo(Vec2 p) { QueueMove(p); }
    void Release() { QueueUp(lastQueued_); }
    void Release(Vec2 p) { QueueUp(p); }
    void Tap(Vec2 p);
    void Tap(const Node& node);
    // Press at `from`, move in `steps` even steps to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 4);
    void Drag(const Node& node, Vec2 to, int steps = 4);

    // Delivers the queued events now; the world's input step calls this.
    void DeliverPending();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits < 0 ? 0 : canvasUnits; }
    // Only one pointer is ever tracked; this records the game's wish for the back-end.
    bool MultiTouch() const { return multiTouch_; }
    void SetMultiTouch(bool on) { multiTouch_ = on; }

    Vec2 Position() const { return position_; }
    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }

    // The front hit target's node under a canvas point; null when none.
    Node* HitTest(Vec2 canvasPoint) const;
    // Every hit target's node under the point, front first.
    std::vector<Node*> HitTestAll(Vec2 canvasPoint) const;
    // The nearest behaviour at or above `node` that handles `kind`.
    static Behaviour* HandlerFor(Node* node, uint32_t kind);

private:
    struct Queued {
        enum class Kind { Down, Move, Up } kind;
        Vec2 point;
    };

    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    void Hover(Node* hit);
    void Send(const Handle<Behaviour>& to, uint32_t kind);
    void ResetGesture();
    // The handler that takes a drag beginning now: the nearest at the press, or the next one
    // up the tree when it declines (see DragFilter).
    Behaviour* ChooseDragHandler(Behaviour* nearest) const;
    PointerEvent Event(Node* hit) const;

    World& world_;
    std::vector<Queued> queue_;
    bool enabled_ = true;
    bool multiTouch_ = true;
    float dragThreshold_ = 10;

    Vec2 position_{};
    Vec2 previous_{};
    Vec2 pressPosition_{};
    Vec2 lastQueued_{};
    bool pressed_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
    NodeHandle pressHit_;
    NodeHandle currentHit_;
    Handle<Behaviour> pressHandler_;
    Handle<Behaviour> dragHandler_;
    Handle<Behaviour> hoverHandler_;
};

}  // namespace Engine
