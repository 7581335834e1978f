#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace Engine {

class Graphic;

// Base of the elements the player operates (buttons, sliders): whether they react, and the
// tint they give their target graphic (the first graphic on the node unless set) while
// pressed or not interactable. A group above that is not interactable makes them inert too.
class Selectable : public Behaviour {
public:
    struct Tints {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself, under interactable groups, and enabled on an active node.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const Tints& GetTints() const { return tints_; }
    void SetTints(const Tints& t) { tints_ = t; }

    bool IsPressed() const { return pressed_; }

protected:
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    // Keeps the tint right when a group above changes.
    void Update() override { RefreshTint(); }
    void SetPressed(bool pressed);
    void RefreshTint();

private:
    Handle<Graphic> target_;
    bool targetSet_ = false;
    Tints tints_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
