#pragma once

#include <functional>

#include "engine/ui/Selectable.h"

namespace Engine {

// A tap target with one click handler. A click (press and release on the button without a
// drag) runs the handler when the button is interactable. Presses and releases reach every
// PressReceiver on the node as well.
class Button : public Selectable {
public:
    using Handler = std::function<void()>;

    Button();

    // Replaces the handler; an empty one leaves the button doing nothing.
    void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
    bool HasOnClick() const { return static_cast<bool>(onClick_); }
    // What a click does, for code and tests: runs the handler when interactable.
    void Click();

protected:
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;

private:
    template <class F>
    void ForReceivers(F&& f);

    Handler onClick_;
};

}  // namespace Engine
