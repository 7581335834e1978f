#pragma once

namespace Engine {

// The easing curves the game's animations name. OutQuad is the default of every tween.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutQuart, OutSine };

// The eased share of the way (0 at the start, 1 at the end) for a time share t in [0, 1];
// t outside that range is clamped.
float EaseValue(Ease ease, float t);

}  // namespace Engine
