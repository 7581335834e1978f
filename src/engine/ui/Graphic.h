#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Drawable.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

class Node;

// Base of the elements that show something (images and texts): a colour, a tint that buttons
// set for their pressed and disabled looks, and whether the element takes pointer hits. A hit
// counts inside the node's rectangle, unless a group above blocks hits or a mask above clips
// the point away.
class Graphic : public Drawable {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { Change(color_, c); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { Change(color_.a, a); }
    // Multiplies the colour when drawn; it leaves GetColor as it is.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { Change(tint_, c); }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    bool IsHitTarget() const override;
    bool HitContains(Vec2 canvasPoint) const override;
    bool TakesHit(Vec2 canvasPoint, const WalkState& state) const override;

    // The colour drawn: colour × tint, with the group alpha above applied.
    Color FinalColor() const;
    // The same, with the group alpha a draw walk carried here (looked up when `walk` is null).
    Color FinalColor(const WalkState* walk) const;

    // The corners of a node's rectangle on the canvas: bottom-left, bottom-right, top-right,
    // top-left; and their bounding box.
    static std::array<Vec2, 4> CanvasCorners(const Node& node);
    static Rect CanvasBoundsOf(const Node& node);
    // The node's rectangle on the canvas.
    DrawExtent Extent() const override;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    // Null when the renderer is not the toolkit's.
    static UiRenderer* AsUi(Renderer& r) { return dynamic_cast<UiRenderer*>(&r); }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_;
};

}  // namespace Engine
