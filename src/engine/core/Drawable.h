#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Engine {

// What a draw or hit walk carries from a node down to everything below it, so what is drawn or
// tested reads what its ancestors set instead of looking up the tree for it each time. Drawables
// that shape their subtree set it as the walk enters their node; the walk restores it on leaving.
// The interface toolkit gives the fields their meaning (group opacity and hit blocking, masks).
struct WalkState {
    float alpha = 1;
    bool takesHits = true;
    // A hit walk's point lies outside a clip above.
    bool clippedOut = false;
};

// What a drawable covers on the canvas, as a box around it: nothing, a box, or unknown (one
// whose change cannot be placed, so that a change to it draws the whole frame again).
struct DrawExtent {
    enum class Kind : uint8_t { None, Box, Unknown };
    Kind kind = Kind::None;
    Vec2 min{};
    Vec2 max{};
    static DrawExtent Nothing() { return {}; }
    static DrawExtent Unknown() { return {Kind::Unknown}; }
    static DrawExtent Around(Vec2 lo, Vec2 hi) { return {Kind::Box, lo, hi}; }
};

// What the back-end draws with; the interface toolkit defines the operations its elements need
// on a subclass, and the back-end implements them.
class Renderer {
public:
    virtual ~Renderer() = default;
    // While World::Draw walks the tree, the state carried to the node being drawn; null outside.
    const WalkState* Walk() const { return walk_; }

private:
    friend class World;
    const WalkState* walk_ = nullptr;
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
    // Where it draws as it stands now; see DrawExtent. The world compares what was drawn with
    // what will be, so only the part of the screen that changed is drawn again.
    virtual DrawExtent Extent() const { return DrawExtent::Unknown(); }
    // Whether drawing only part of it (clipped to a box) gives the same pixels there as drawing
    // all of it; one that does not (a stretched picture) is drawn whole or not at all.
    virtual bool ClipsExactly() const { return false; }

    // For one that shapes its subtree: EnterNode sets the state for its own node and everything
    // below, before anything on the node is drawn or tested; EnterChildren for the children only.
    // `hitPoint` is the canvas point of a hit walk, null while drawing.
    bool ShapesSubtree() const { return shapesSubtree_; }
    virtual void EnterNode(WalkState& state, const Vec2* hitPoint) const {}
    virtual void EnterChildren(WalkState& state, const Vec2* hitPoint) const {}
    // Whether it takes a hit at a canvas point, given what the hit walk carried to its node.
    virtual bool TakesHit(Vec2 canvasPoint, const WalkState& state) const {
        return IsHitTarget() && HitContains(canvasPoint);
    }

protected:
    void SetShapesSubtree() { shapesSubtree_ = true; }
    // Something it shows changed: the back-end draws it again (see World::MarkVisual).
    void Changed();
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }

private:
    friend class World;
    bool shapesSubtree_ = false;
    // What it has on the screen since the last frame drawn.
    DrawExtent onScreen_;
};

}  // namespace Engine
