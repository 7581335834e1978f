#pragma once

#include "engine/core/DragFilter.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Node;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value from 0 to 1 that the player sets by pressing or dragging along the slider. The fill
// rectangle is stretched from the start to the value and the handle placed at it, both through
// their anchors. Listeners hear the player's changes only: setting the value from code is silent.
// A drag across the slider's direction is left to the list it sits in; the value the press set
// is then put back, so scrolling past a slider does not move it.
class Slider : public Selectable, public DragFilter {
public:
    Slider();

    float Value() const { return value_; }
    // From code: clamped, shown, and no listener is told.
    void SetValue(float value);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    Node* FillRect() const { return fill_.Get(); }
    void SetFillRect(Node* node);
    Node* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(Node* node);

    Signal<float>& OnValueChanged() { return changed_; }

    // The value a canvas point stands for, along the slider's track.
    float ValueAt(Vec2 canvasPoint) const;

    bool AcceptsDrag(const PointerEvent& e) const override;

protected:
    void Awake() override { Refresh(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;

private:
    void SetFromPointer(Vec2 canvasPoint);
    void SetFromPlayer(float value);
    void Refresh();
    const Node& Track() const;
    bool Horizontal() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft; }
    bool Reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }

    float value_ = 0;
    float valueAtPress_ = 0;
    bool draggingSelf_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    NodeHandle fill_;
    NodeHandle handle_;
    Signal<float> changed_;
};

}  // namespace Engine
