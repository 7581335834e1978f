#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class CardMoveSmooth;

enum class MoveAnimState { None = 0, Clicked = 1, Drag = 2 };

// Glides a card to a place on another view, or makes it follow the pointer. The place is
// worked out again every frame, so a card follows a destination that itself moves.
class CardMoveAnim : public Engine::Behaviour {
public:
    // The spring's state, carried from frame to frame.
    Engine::Vec3 velocity;
    MoveAnimState state = MoveAnimState::None;
    Engine::NodeHandle destination;
    // Added to the destination in the destination's own space.
    Engine::Vec2 offset;
    std::function<void()> onDone;
    Engine::Handle<CardMoveSmooth> smooth;

    // A move started while another is under way takes its place; the one replaced first runs
    // its restoring part (onReplaced), so that a card it had taken out of play comes back.
    void Move(Engine::Node& to, Engine::Vec2 at, std::function<void()> done, std::function<void()> onReplaced = {});
    // Re-spacing: a card on its way only changes its place and keeps its completion; a card at
    // rest starts a move without one.
    void Retarget(Engine::Node& to, Engine::Vec2 at);
    void SetDrag(bool on);
    bool IsMoving() const { return state != MoveAnimState::None; }

protected:
    void Update() override;

private:
    void RunReplaced();
    // The destination point in the card's parent space; false when it cannot be had.
    bool TargetInParent(Engine::Vec3& target) const;

    std::function<void()> onReplaced_;
};
