/*
 * Keeps one cursor flag for the whole program and passes each SetVisible call on to the backend,
 * if one is set.
 */
#include "engine/ui/SystemCursor.h"

namespace Engine {

namespace {

struct CursorState {
    bool visible = true;
    std::function<void(bool)> backend;
};

CursorState& State() {
    static CursorState s;
    return s;
}

}  // namespace

void SystemCursor::SetVisible(bool visible) {
    State().visible = visible;
    if (State().backend) State().backend(visible);
}

bool SystemCursor::Visible() { return State().visible; }

// The new backend is not called here; it first hears of the state at the next SetVisible.
void SystemCursor::SetBackend(std::function<void(bool)> backend) { State().backend = std::move(backend); }

}  // namespace Engine
