/*
 * Finds the running interface and raises overlay nodes to the front of its Top layer. The manager
 * is fetched anew on each call, so no pointer to an earlier interface is kept here.
 */
#include "ui/windows/UIOverlay.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/WindowManager.h"

Engine::WindowManager* UIOverlay::Manager() { return Engine::WindowManager::Current(); }

Engine::World* UIOverlay::World() {
    if (Engine::WindowManager* m = Manager()) return &m->GetWorld();
    return Engine::World::Current();
}

void UIOverlay::MoveToTop(Engine::Node& node) {
    Engine::WindowManager* m = Manager();
    if (!m) return;
    Engine::Node& top = m->Layer(Engine::WindowLayer::Top);
    if (node.Parent() != &top) node.SetParent(&top, false);
    // Done even when the parent was already right, because other nodes may have been added in
    // front since.
    node.SetAsLastSibling();
}
