/*
 * Swaps the system cursor for a finger picture held in one static slot. Show opens the component
 * with its scale and speed, and Open puts a follower behaviour on the root that calls Follow on
 * each frame. Follow closes part of the gap to the pointer, so the finger trails it smoothly.
 */
#include "ui/windows/Component_Cursor.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/SystemCursor.h"
#include "ui/windows/Msg_Component_Cursor.h"
#include "ui/windows/OverlaySlot.h"
#include "ui/windows/UIOverlay.h"

namespace {

OverlaySlot<Component_Cursor>& Slot() {
    static OverlaySlot<Component_Cursor> slot;
    return slot;
}

// The per-frame handler on the component's root.
class CursorFollower : public Engine::Behaviour {
public:
    explicit CursorFollower(Component_Cursor* cursor) : cursor_(cursor) {}

protected:
    void Update() override {
        // A follower whose cursor is no longer the one in the slot does nothing.
        if (Slot().Live() == cursor_) cursor_->Follow(GetWorld().Clock().UnscaledDeltaTime());
    }

private:
    Component_Cursor* cursor_;
};

}  // namespace

Component_Cursor::Component_Cursor() : UIComponent(Path) { Load(); }

Component_Cursor* Component_Cursor::Instance() { return Slot().Live(); }

void Component_Cursor::Show(float scale, float speed) {
    Component_Cursor& cursor = Slot().Ensure();
    // Leaves before the system cursor is hidden, so a missing template does not leave the player
    // without a pointer.
    if (!cursor.IsLoaded()) return;
    UIOverlay::MoveToTop(*cursor.Root());
    auto msg = std::make_shared<Msg_Component_Cursor>();
    msg->mScale = scale;
    msg->mSpeed = speed;
    cursor.Open(msg);
    Engine::SystemCursor::SetVisible(false);
}

void Component_Cursor::Hide() {
    if (Component_Cursor* cursor = Slot().Live()) cursor->Close();
    Engine::SystemCursor::SetVisible(true);
}

void Component_Cursor::Open(const Engine::WindowMsgPtr& msg) {
    UIComponent::Open(msg);
    if (const auto m = Engine::MsgAs<Msg_Component_Cursor>(msg)) {
        mScale = m->mScale;
        mSpeed = m->mSpeed;
    }
    if (Engine::Node* finger = trmFinger.Get()) finger->SetLocalScale(mScale);
    // A second follower would move the finger twice a frame, so reopening keeps the first.
    if (!Root()->Get<CursorFollower>()) Root()->Add<CursorFollower>(this);
}

void Component_Cursor::Follow(double unscaledDelta) {
    Engine::Node* finger = trmFinger.Get();
    if (!finger || !finger->Parent()) return;
    const Engine::Vec2 pointer = finger->GetWorld().Pointer().Position();
    auto target = finger->Parent()->WorldToLocal({pointer.x, pointer.y, 0});
    if (!target) return;
    // At speed 10, a frame of 0.016 s covers 0.16 of the gap. A frame of 0.2 s would give 2, and
    // the clamp to 1 lands the finger on the pointer instead of past it.
    const float t = std::clamp(static_cast<float>(unscaledDelta * mSpeed), 0.0f, 1.0f);
    const Engine::Vec3 from = finger->LocalPosition();
    const Engine::Vec3 to{target->x, target->y, 0};
    finger->SetLocalPosition(from + (to - from) * t);
}
