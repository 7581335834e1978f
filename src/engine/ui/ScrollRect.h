#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DragFilter.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace Engine {

class Node;

enum class ScrollAxis { Horizontal, Vertical };
enum class ScrollMovement { Unrestricted, Clamped };

// Drags a content node along one axis inside a viewport (the node itself unless set; put a
// RectMask on the viewport to clip). The content is a child of the viewport. Clamped keeps the
// content covering the viewport (a content smaller than the viewport rests by its pivot); with
// inertia the content glides on after a release and slows down. Code that moves the content
// itself (paging, centring) is left alone while nobody drags. A drag that begins across the axis
// is left to a scroll view or other drag handler further up (a strip inside a list).
class ScrollRect : public Behaviour, public DragFilter {
public:
    ScrollRect();

    Node* Content() const { return content_.Get(); }
    void SetContent(Node* content) { content_ = NodeHandle(content); }
    Node* Viewport() const;
    void SetViewport(Node* viewport) { viewport_ = NodeHandle(viewport); }

    ScrollAxis Axis() const { return axis_; }
    void SetAxis(ScrollAxis a) { axis_ = a; }
    ScrollMovement Movement() const { return movement_; }
    void SetMovement(ScrollMovement m) { movement_ = m; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of speed kept after one second of gliding.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }

    bool IsDragging() const { return dragging_; }
    float Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end; 0 when it all fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float t);

    Signal<>& OnBeginDragging() { return beginDrag_; }
    Signal<>& OnEndDragging() { return endDrag_; }
    // The content moved through a drag or the glide after it.
    Signal<float>& OnScrolled() { return scrolled_; }

    bool AcceptsDrag(const PointerEvent& e) const override;

protected:
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;
    void Update() override;

private:
    struct Span {
        float contentMin = 0, contentMax = 0, viewMin = 0, viewMax = 0;
    };
    // Content and viewport along the axis, in the viewport's local units.
    bool Measure(Span& s) const;
    // How far the content must move to be back in bounds.
    float Offset(const Span& s) const;
    void MoveBy(float amount);
    void EndDrag();

    NodeHandle content_;
    NodeHandle viewport_;
    ScrollAxis axis_ = ScrollAxis::Vertical;
    ScrollMovement movement_ = ScrollMovement::Clamped;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    bool dragging_ = false;
    float velocity_ = 0;
    Signal<> beginDrag_;
    Signal<> endDrag_;
    Signal<float> scrolled_;
};

}  // namespace Engine
