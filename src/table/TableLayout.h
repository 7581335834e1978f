#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector.h"

// Where the piles lie, worked out from the canvas: portrait with the foundations and the stock
// in a row above the seven columns, landscape with the columns in the middle and the
// foundations and the stock at the sides, and each mirrored for left-handed play. Every place
// keeps clear of the head-up display's bars, the waste has room for its fan of three, and the
// columns have the height the table allows them. Laid out again when the canvas, the
// orientation or the left-hand setting changes.
class TableLayout : public Engine::Behaviour {
public:
    static constexpr float CardWidth = 144;
    static constexpr float CardHeight = 200;

    // Canvas points of the piles' centres (origin at the lower left).
    struct Places {
        Engine::Vec2 stock;
        Engine::Vec2 waste;
        std::array<Engine::Vec2, 4> foundations;
        std::array<Engine::Vec2, 7> tableau;
        Engine::Vec2 bottom;
        Engine::Vec2 centre;
    };
    static Places Compute(Engine::Vec2 canvas, bool portrait, bool leftHand);
    // The room kept free for the head-up display's counters (top) and buttons (bottom).
    static float TopBar(bool portrait);
    static float BottomBar(bool portrait);

    Engine::NodeHandle stock;
    Engine::NodeHandle deck;
    Engine::NodeHandle waste;
    std::array<Engine::NodeHandle, 4> foundations;
    std::array<Engine::NodeHandle, 7> tableau;
    Engine::NodeHandle bottom;
    Engine::NodeHandle shufflePos;
    Engine::NodeHandle magicWand;

    void Apply();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Vec2 laidOutFor_{-1, -1};
    bool laidOutPortrait_ = true;
    bool laidOutLeft_ = false;
    Engine::Subscription leftListener_;
    Engine::Subscription orientationListener_;
};
