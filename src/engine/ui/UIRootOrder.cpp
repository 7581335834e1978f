/*
 * Makes a parentless node the last root again whenever another root holds that place, leaving
 * parented nodes alone.
 */
#include "engine/ui/UIRootOrder.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

void UIRootOrder::Keep() {
    Node& node = GetNode();
    if (node.Parent()) return;
    World& world = node.GetWorld();
    if (world.RootCount() > 0 && world.Root(world.RootCount() - 1) != &node) node.SetAsLastSibling();
}

}  // namespace Engine
