#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Owner.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector.h"

// The landscape layout of one element; each value applies only when its flag is set.
struct ScreenOrientationInfo {
    bool SetAnchor = false;
    float Anchor[4] = {0, 0, 0, 0};  // anchor minimum (x, y), then maximum (z, w)
    bool SetPos = false;
    Engine::Vec2 AnchoredPosition{};
    bool SetLeftHandPos = false;
    Engine::Vec2 LeftHandAnchoredPosition{};
    bool SetSize = false;
    Engine::Vec2 Size{};
    bool SetAngle = false;
    float Angle = 0;
    float Scale = 1;
    // What a layout template's landscape override may also set: the pivot, a scale taken as it
    // is (instead of the Scale rule) and whether the element shows.
    bool SetPivot = false;
    Engine::Vec2 Pivot{};
    bool SetFixedScale = false;
    Engine::Vec3 FixedScale{1, 1, 1};
    bool SetActive = false;
    bool Active = true;
};

// Switches an element between the layout it was made with (portrait) and a landscape layout,
// whenever the left-hand setting or the screen orientation is refreshed.
class ScreenOrientationFit : public Engine::Behaviour {
public:
    // What the fit needs of the game above it, set once by the game at start-up.
    struct Environment {
        // The player's left-hand setting.
        std::function<bool()> isLeftHandSet;
        // The element carries the left-hand behaviour, whose own layout decides its position.
        std::function<bool(const Engine::Node&)> hasLeftHandItem;
        // Listens to the left-hand and screen-orientation refresh events for the owner.
        std::function<std::vector<Engine::Subscription>(Engine::Owner, std::function<void()>)> listenRefresh;
    };
    static void SetEnvironment(Environment environment);
    static const Environment& GetEnvironment();

    ScreenOrientationInfo Landscape;
    // Whether the element shows in portrait, when Landscape.SetActive. Set by whoever makes the
    // element: one that only landscape shows must be made shown, or its fit never wakes.
    bool PortraitActive = true;

    void ApplyOrientation();

    // The landscape scale: none when `scale` is 1.01 or less; otherwise the screen's
    // width / height, or `scale` itself when that ratio is not strictly between 0.56 and 1.78.
    static std::optional<float> LandscapeScale(float scale, int screenWidth, int screenHeight);
    static bool IsPortrait(Engine::ScreenOrientation o) {
        return o == Engine::ScreenOrientation::Portrait || o == Engine::ScreenOrientation::PortraitUpsideDown;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float portraitAnchor_[4] = {0, 0, 0, 0};
    Engine::Vec2 portraitPosition_{};
    Engine::Vec2 portraitSize_{};
    float portraitAngle_ = 0;
    Engine::Vec3 portraitScale_{1, 1, 1};
    Engine::Vec2 portraitPivot_{};
    std::vector<Engine::Subscription> listening_;
    // The fit hid its own element, so it goes on listening to show it again.
    bool hidSelf_ = false;

    void SetShown(bool shown);
};
