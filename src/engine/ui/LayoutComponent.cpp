/*
 * Makes sure the world has a layout pass before marking the node, and marks it again on disabling.
 */
#include "engine/ui/LayoutComponent.h"

#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutComponent::OnEnable() {
    LayoutRebuilder::Install(GetWorld());
    MarkLayoutDirty();
}

void LayoutComponent::OnDisable() { MarkLayoutDirty(); }

void LayoutComponent::MarkLayoutDirty() { GetWorld().MarkLayoutDirty(GetNode()); }

}  // namespace Engine
