#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine {

// The events a behaviour can ask for; a behaviour handles those whose bits it sets.
enum PointerEventKind : uint32_t {
    PointerDown = 1u << 0,
    PointerUp = 1u << 1,
    PointerClick = 1u << 2,
    PointerBeginDrag = 1u << 3,
    PointerDrag = 1u << 4,
    PointerEndDrag = 1u << 5,
    PointerEnter = 1u << 6,
    PointerExit = 1u << 7,
    PointerCancel = 1u << 8,
};

// What a handler learns of the one pointer; positions are canvas units (world space).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;          // since the previous pointer event
    NodeHandle hit;      // the front hit target under the pointer now, if any
    NodeHandle pressHit; // the front hit target when the press began
    bool dragging = false;
};

}  // namespace Engine
