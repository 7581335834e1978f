/*
 * Moves a card each frame according to its state: towards a destination while Clicked, under the
 * pointer while Drag, not at all while None. Move and Retarget set the destination, and Update
 * recomputes it, damps towards it and finishes the move. A move ends with onDone on arrival, with
 * onReplaced_ when another move or a drag takes over, or with neither when its target is lost.
 */
#include "table/view/CardMoveAnim.h"

#include "engine/core/Node.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/World.h"
#include "table/view/CardMoveSmooth.h"

void CardMoveAnim::RunReplaced() {
    if (state != MoveAnimState::Clicked) return;
    // Taken out and cleared before the call, so a restore that itself starts a move cannot run a
    // second time.
    std::function<void()> restore = std::move(onReplaced_);
    onReplaced_ = nullptr;
    onDone = nullptr;
    if (restore) restore();
}

void CardMoveAnim::Move(Engine::Node& to, Engine::Vec2 at, std::function<void()> done,
                        std::function<void()> onReplaced) {
    // Must come before the fields are overwritten, as it needs the old move's state and callback.
    RunReplaced();
    destination = Engine::NodeHandle(&to);
    offset = at;
    onDone = std::move(done);
    onReplaced_ = std::move(onReplaced);
    state = MoveAnimState::Clicked;
}

void CardMoveAnim::Retarget(Engine::Node& to, Engine::Vec2 at) {
    if (state != MoveAnimState::Clicked) {
        Move(to, at, nullptr);
        return;
    }
    destination = Engine::NodeHandle(&to);
    offset = at;
}

void CardMoveAnim::SetDrag(bool on) {
    if (on) {
        RunReplaced();
        // Only a drag is ended by switching off, so a move started before SetDrag(false) goes on.
        state = MoveAnimState::Drag;
    } else if (state == MoveAnimState::Drag) {
        state = MoveAnimState::None;
    }
}

bool CardMoveAnim::TargetInParent(Engine::Vec3& target) const {
    const Engine::Node* to = destination.Get();
    if (!to) return false;
    // The offset is scaled and turned with the destination, then the point is brought into the
    // card's parent space, where the local position is set.
    const Engine::Vec3 world = to->LocalToWorld(Engine::Vec3(offset, 0));
    const Engine::Node* parent = GetNode().Parent();
    if (!parent) {
        target = {world.x, world.y, 0};
        return true;
    }
    const std::optional<Engine::Vec3> local = parent->WorldToLocal(world);
    if (!local) return false;
    target = {local->x, local->y, 0};
    return true;
}

void CardMoveAnim::Update() {
    Engine::Node& node = GetNode();
    if (state == MoveAnimState::Drag) {
        const Engine::Vec2 pointer = GetWorld().Pointer().Position();
        const Engine::Node* parent = node.Parent();
        const std::optional<Engine::Vec3> local =
            parent ? parent->WorldToLocal(Engine::Vec3(pointer, 0)) : std::optional<Engine::Vec3>(Engine::Vec3(pointer, 0));
        if (local) node.SetLocalPosition({local->x, local->y, 0});
        return;
    }
    if (state != MoveAnimState::Clicked) return;
    Engine::Vec3 target;
    if (!TargetInParent(target)) {
        // The place is gone (its view was destroyed): the card stays where it is.
        state = MoveAnimState::None;
        onDone = nullptr;
        onReplaced_ = nullptr;
        return;
    }
    // Read every frame, so a new speed kind also affects cards already on their way. Without a
    // setting, 0.1 seconds and 5 units apply.
    const CardMoveSmooth* speed = smooth.Get();
    const float smoothTime = speed ? speed->GetSmoothSpeed() : 0.1f;
    const float snap = speed ? speed->GetDistanceMove() : 5.f;
    const float dt = static_cast<float>(GetWorld().Clock().DeltaTime());
    Engine::Vec3 current = node.LocalPosition();
    current.z = 0;
    const Engine::Vec3 next = Engine::SmoothDamp(current, target, velocity, smoothTime, dt);
    node.SetLocalPosition(next);
    if (Engine::Vec3::Distance(next, target) >= snap) return;
    node.SetLocalPosition(target);
    state = MoveAnimState::None;
    // The state and both callbacks are cleared first, because done may start another move on this
    // card and its settings must survive.
    std::function<void()> done = std::move(onDone);
    onDone = nullptr;
    onReplaced_ = nullptr;
    if (done) done();
}
