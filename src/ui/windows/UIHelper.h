#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {
class Node;
class World;
}  // namespace Engine

// The motions of windows and their parts. Each first stops every tween running on the node
// (and lets go of the input block of a slide-out it cuts short); all run on unscaled time
// unless said otherwise.
class UIHelper {
public:
    static constexpr float OffScreenY = -1920;
    static constexpr double SlideInSeconds = 0.5;
    static constexpr double SlideOutSeconds = 0.3;
    static constexpr double SlideOutBlockSeconds = 15;

    // From below the screen up to where the panel rests; a panel left off-screen (below -1000)
    // comes back to 0.
    static void SlideIn(Engine::Node& panel, std::function<void()> onDone = {});
    // Down off the screen with input blocked meanwhile.
    static void SlideOut(Engine::Node& panel, std::function<void()> onDone = {});
    // From nothing past 1.2 times the scale and back; onDone as the second half starts.
    static void PopIn(Engine::Node& node, std::function<void()> onDone, float scale, float duration, float delay);
    // From nothing past 1.15 times, to the scale (onDone here), a small 1.01 bounce and back,
    // the last step on the game clock.
    static void BounceIn(Engine::Node& node, std::function<void()> onDone, float scale, float duration, float delay);
    // From 1 a little up to 1.15 times the scale, then to nothing; then onDone.
    static void PopOut(Engine::Node& node, std::function<void()> onDone, float scale, float duration, float delay);
    // Whole turns clockwise, one per `duration`, for ever.
    static void Spin(Engine::Node& node, float duration, float delay);
    static void CenterAnchor(Engine::Node& node);
    // The layout's own words at these paths below root are translated as they show; a path
    // that names nothing is passed over.
    static void TranslateTexts(Engine::Node& root, std::initializer_list<const char*> paths);
    // Every hit target under a canvas point, front first.
    static std::vector<Engine::Node*> RaycastAt(Engine::World& world, Engine::Vec2 canvasPoint);
    static size_t RaycastCount(Engine::World& world, Engine::Vec2 canvasPoint);

private:
    static void Stop(Engine::Node& node);
};
