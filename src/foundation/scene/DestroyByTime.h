#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scheduler.h"

// Removes its object a while after it starts, or, with hideObject, hides it each time it has
// been active for that long (counted in fixed-rate steps).
class DestroyByTime : public Engine::Behaviour {
public:
    bool hideObject = false;
    float destroyTime = 3;
    float elapsed = 0;

    void SetTime(float seconds) { destroyTime = seconds; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::TimerHandle destroyTimer_;
};
