#pragma once

#include "engine/core/Drawable.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Node;

// Clips what the node's children draw to the node's rectangle (its canvas bounding box), and
// keeps pointer hits outside it from reaching them: a scroll view's viewport.
class RectMask : public Drawable {
public:
    RectMask() { SetShapesSubtree(); }
    void Draw(Renderer& renderer) override;
    void AfterChildren(Renderer& renderer) override;
    DrawExtent Extent() const override { return DrawExtent::Nothing(); }
    bool ClipsExactly() const override { return true; }
    void EnterChildren(WalkState& state, const Vec2* hitPoint) const override;

    Rect CanvasRect() const;
    // False when a mask above the node (not on it) leaves the point outside.
    static bool AllowsAt(const Node& node, Vec2 canvasPoint);

private:
    bool pushed_ = false;
};

}  // namespace Engine
