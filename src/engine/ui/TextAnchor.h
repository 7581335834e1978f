#pragma once

namespace Engine {

// Where a text sits in its rectangle: vertically upper, middle or lower, and each line left,
// centred or right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left/upper, 1 centre/middle, 2 right/lower.
inline int HorizontalPart(TextAnchor a) { return static_cast<int>(a) % 3; }
inline int VerticalPart(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace Engine
