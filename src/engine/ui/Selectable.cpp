/*
 * Chooses one of three tints for the target graphic from two inputs: whether the element may react
 * now, and whether it is pressed. The setters store their change first and then go through
 * RefreshTint, which reads the stored state afresh. Nothing here polls, so a change further up the
 * tree has to be announced through RefreshTintsBelow.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractionAllowedAt(GetNode());
}

Graphic* Selectable::TargetGraphic() const {
    if (targetSet_) return target_.Get();
    return GetNode().Get<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Must run before target_ is replaced: the graphic being let go would otherwise keep its last
    // tint.
    if (Graphic* old = TargetGraphic()) old->SetTint(Color::White());
    target_ = Handle<Graphic>(graphic);
    // Set even for null, which then means no graphic at all instead of a fallback to the node's
    // own.
    targetSet_ = true;
    RefreshTint();
}

void Selectable::SetTints(const Tints& t) {
    tints_ = t;
    if (IsActiveAndEnabled()) RefreshTint();
}

void Selectable::RefreshTintsBelow(Node& node) {
    // Inactive branches are skipped; OnEnable tints them when they come back.
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.BehaviourCount(); ++i)
        if (auto* s = dynamic_cast<Selectable*>(node.BehaviourAt(i)); s && s->IsActiveAndEnabled()) s->RefreshTint();
    for (size_t i = 0; i < node.ChildCount(); ++i) RefreshTintsBelow(*node.Child(i));
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Set directly, because RefreshTint picks the disabled tint for anything not enabled.
    if (Graphic* g = TargetGraphic()) g->SetTint(tints_.normal);
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Being inert wins over being pressed.
    if (!IsInteractable())
        g->SetTint(tints_.disabled);
    else if (pressed_)
        g->SetTint(tints_.pressed);
    else
        g->SetTint(tints_.normal);
}

}  // namespace Engine
