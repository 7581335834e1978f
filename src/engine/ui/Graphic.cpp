/*
 * Works out whether an element takes a hit, its drawn colour and its place on the canvas. Hit
 * tests and colour come in two forms: one looks up the groups and masks for the node, the other
 * uses the WalkState a tree walk carries.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace Engine {

bool Graphic::IsHitTarget() const { return raycastTarget_ && CanvasGroup::HitsAllowedAt(GetNode()); }

bool Graphic::HitContains(Vec2 p) const {
    return GetNode().RectContainsWorld(p) && RectMask::AllowsAt(GetNode(), p);
}

bool Graphic::TakesHit(Vec2 p, const WalkState& state) const {
    return raycastTarget_ && state.takesHits && !state.clippedOut && GetNode().RectContainsWorld(p);
}

Color Graphic::FinalColor() const { return FinalColor(nullptr); }

Color Graphic::FinalColor(const WalkState* walk) const {
    Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    c.a *= walk ? walk->alpha : CanvasGroup::AlphaAt(GetNode());
    return c;
}

// The order runs round the outline, so the result can serve directly as a quad.
std::array<Vec2, 4> Graphic::CanvasCorners(const Node& node) {
    const Vec2 min = node.RectMin();
    const Vec2 max = min + node.RectSize();
    const Affine& m = node.WorldMatrix();
    return {m.Apply(min), m.Apply(Vec2{max.x, min.y}), m.Apply(max), m.Apply(Vec2{min.x, max.y})};
}

// All four corners count, since under rotation any of them can be the extreme: a 100 by 100 node
// turned by 45 degrees gets a box about 141 wide.
Rect Graphic::CanvasBoundsOf(const Node& node) {
    const auto c = CanvasCorners(node);
    Vec2 lo = c[0];
    Vec2 hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

DrawExtent Graphic::Extent() const {
    const Rect r = CanvasBoundsOf(GetNode());
    return DrawExtent::Around({r.x, r.y}, {r.x + r.width, r.y + r.height});
}

}  // namespace Engine
