#pragma once

#include <optional>

#include "engine/core/Vector.h"

namespace Engine {

class Node;

// Placement values a layout template gives a node; unset ones leave the node as it is.
struct RectValues {
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    std::optional<Vec2> position;  // anchored position
    std::optional<Vec2> size;      // size delta
    std::optional<Vec3> scale;
    std::optional<float> rotation;  // degrees about z
    std::optional<bool> active;

    bool Empty() const {
        return !anchorMin && !anchorMax && !pivot && !position && !size && !scale && !rotation && !active;
    }
    void ApplyTo(Node& node) const;
    // The node's present values for each value set here (or in `other`).
    static RectValues Capture(const Node& node, const RectValues& a, const RectValues& b);
};

}  // namespace Engine
