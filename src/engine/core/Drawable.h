#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Engine {

// What the back-end draws with; the interface toolkit defines the operations its elements need
// on a subclass, and the back-end implements them.
class Renderer {
public:
    virtual ~Renderer() = default;
};

// A behaviour that draws: images, texts and the like. World::Draw calls Draw for each enabled
// drawable on an active node, a node before its children and children in order, then
// AfterChildren once the node's subtree is drawn (for masks that clip their children).
class Drawable : public Behaviour {
public:
    Drawable() { drawable_ = true; }
    virtual void Draw(Renderer& renderer) = 0;
    virtual void AfterChildren(Renderer& renderer) {}
    // The full width and height of what it draws in its own local space (a sprite's size, a
    // mesh's bounds), when it has something to draw.
    virtual std::optional<Vec2> LocalBounds() const { return std::nullopt; }
};

}  // namespace Engine
