/*
 * Forwards frame and pointer events to handlers that other code assigns, skipping those left
 * empty.
 */
#include "table/view/SceneCallbacks.h"

#include "engine/core/Node.h"

namespace {
void Run(const SceneCallbacks::Handler& handler) {
    // Calling an empty std::function throws, so unset handlers are filtered here.
    if (handler) handler();
}
}  // namespace

SceneCallbacks::SceneCallbacks() {
    HandlePointerEvents(Engine::PointerDown | Engine::PointerUp | Engine::PointerEnter | Engine::PointerExit);
}

SceneCallbacks& SceneCallbacks::Get(Engine::Node& node) {
    // A node's users share one component, so assigning a handler replaces whatever another user
    // had set there.
    if (SceneCallbacks* existing = node.Get<SceneCallbacks>()) return *existing;
    return *node.Add<SceneCallbacks>();
}

void SceneCallbacks::Update() { Run(OnUpdateHandler); }
void SceneCallbacks::OnPointerDown(const Engine::PointerEvent&) { Run(OnMouseDonwHandler); }
void SceneCallbacks::OnPointerUp(const Engine::PointerEvent&) { Run(OnMouseUpHandler); }
void SceneCallbacks::OnPointerEnter(const Engine::PointerEvent&) { Run(OnMouseOverHandler); }
void SceneCallbacks::OnPointerExit(const Engine::PointerEvent&) { Run(OnMouseExitHandler); }
