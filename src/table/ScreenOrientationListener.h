#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ScreenInfo.h"

// Applies the stored orientation setting when it is created, and afterwards notices every
// turn of the screen: the left-hand and orientation refresh events go out, the table measures
// its height again, and the banner ad shows only upright (a near-square screen keeps it as it
// is).
class ScreenOrientationListener : public Engine::Behaviour {
public:
    // The banner's side of a turn: true to show it (upright), false to hide it. Installed by
    // whoever keeps the ads; nothing happens without one.
    using BannerHook = std::function<void(bool show)>;
    static void SetBannerHook(BannerHook hook);

    Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::Portrait;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
