#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace Engine {

class Graphic;
class Node;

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
    void SetTints(const Tints& t);

    bool IsPressed() const { return pressed_; }

    // Brings the tints of the enabled buttons and sliders at and below `node` up to date; groups
    // call it when what they allow changes, so tints need no refresh each frame.
    static void RefreshTintsBelow(Node& node);

protected:
    void OnEnable() override { RefreshTint(); }
    // Again once the frame it was made in is over, for a target graphic added after it.
    void Start() override { RefreshTint(); }
    void OnDisable() override;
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
