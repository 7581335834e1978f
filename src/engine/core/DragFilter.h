#pragma once

#include "engine/core/PointerEvent.h"

namespace Engine {

class Node;

// A drag handler that may turn a drag down when it begins (a scroll view or slider asked to
// move across its own axis). PointerInput then offers the gesture to the next drag handler up
// the tree; when every one of them declines, the nearest takes it after all.
class DragFilter {
public:
    virtual ~DragFilter() = default;
    // Asked once, as the pointer crosses the drag threshold; `e.position - e.pressPosition` is
    // the way the pointer has gone so far.
    virtual bool AcceptsDrag(const PointerEvent& e) const = 0;

    // True when the drag so far runs along `frame`'s x (or y) axis at least as far as across it.
    static bool MostlyAlong(const Node& frame, const PointerEvent& e, bool horizontal);
};

}  // namespace Engine
