#include "engine/core/DragFilter.h"

#include <cmath>

#include "engine/core/Node.h"

namespace Engine {

bool DragFilter::MostlyAlong(const Node& frame, const PointerEvent& e, bool horizontal) {
    // In the frame's own units, so a rotated or scaled list still judges by its own axis.
    auto a = frame.WorldToLocal({e.pressPosition, 0});
    auto b = frame.WorldToLocal({e.position, 0});
    if (!a || !b) return true;
    const float dx = std::abs(b->x - a->x);
    const float dy = std::abs(b->y - a->y);
    return horizontal ? dx >= dy : dy >= dx;
}

}  // namespace Engine
