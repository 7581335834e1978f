#pragma once

#include "engine/core/Behaviour.h"

// Sends its effect back to the effect manager's pool `destroyTime` seconds after each spawn.
// The timer belongs to one hand-out: the instance returned early and handed out again is not
// cut short by the timer of its last outing.
class AutoDespawn : public Engine::Behaviour {
public:
    float destroyTime = 1;
    // On the unscaled clock, for effects that play over a paused game.
    bool unscaled = false;

    // Starts the timer for the hand-out the instance is on now.
    void StartTimer();

    // The template element "AutoDespawn" {"destroyTime": seconds, "unscaled": bool}.
    static void RegisterElement();
};
