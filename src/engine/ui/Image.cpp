/*
 * Draws a sprite, or a plain coloured rectangle without one, as a simple, nine-part or partly
 * filled shape. Draw is the entry: it drops what can't be seen, fits the aspect ratio, leaves out
 * what a covering image hides, and passes the rectangle to the method for the type. Geometry stays
 * in the node's local units until the world matrix is applied to each vertex, while texture
 * coordinates are in texture pixels. Changes that can affect the preferred size mark the node for
 * layout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// Screen pixels per canvas unit.
float PixelsPerUnit(const ScreenInfo& screen) {
    // A canvas without width gives 1, which avoids dividing by zero.
    return screen.CanvasSize().x > 0 ? static_cast<float>(screen.Width()) / screen.CanvasSize().x : 1;
}

}  // namespace

void Image::SetFillAmount(float amount) { Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

Vec2 Image::PreferredSize() const { return sprite_ ? sprite_->Size() : Vec2{}; }

void Image::SetSprite(SpriteRef sprite) {
    if (sprite == sprite_) return;
    // Taken before the sprite is replaced, so that swapping sprites of equal size, as an animation
    // might, redraws without a new layout.
    const Vec2 before = PreferredSize();
    sprite_ = std::move(sprite);
    Changed();
    if (PreferredSize() != before) GetWorld().MarkLayoutDirty(GetNode());
}

void Image::OnEnable() {
    Graphic::OnEnable();
    GetWorld().MarkLayoutDirty(GetNode());
}

void Image::OnDisable() {
    Graphic::OnDisable();
    GetWorld().MarkLayoutDirty(GetNode());
}

std::optional<Vec2> Image::LocalBounds() const {
    if (!sprite_) return std::nullopt;
    return GetNode().RectSize();
}

// True when the sprite maps one texture pixel to one screen pixel over the whole rectangle, or
// when there is no sprite to map. Shapes that don't simply fill the rectangle are ruled out first.
bool Image::ClipsExactly() const {
    if (!sprite_) return true;
    if (preserveAspect_ || (type_ == ImageType::Sliced && sprite_->HasBorder())) return false;
    if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1) return false;
    const Node& node = GetNode();
    const Affine& m = node.WorldMatrix();
    // Rotation, skew and mirroring all break the match between texture and screen pixels.
    if (std::abs(m.b) > 1e-4f || std::abs(m.c) > 1e-4f || m.a <= 0 || m.d <= 0) return false;
    const float pixels = PixelsPerUnit(GetWorld().Screen());
    const Vec2 size = node.RectSize();
    const Vec2 s = sprite_->Size();
    // With 2 screen pixels per unit and scale 1, a sprite 64 pixels wide matches a node 32 units
    // wide.
    return std::abs(size.x * m.a * pixels - s.x) < 0.01f && std::abs(size.y * m.d * pixels - s.y) < 0.01f;
}

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetRectSize(sprite_->Size());
}

// Maps a local point to the sprite's area, with min and max as the whole rectangle the sprite
// spans. Needs a sprite; callers check for one.
Vec2 Image::UvAt(Vec2 local, Vec2 min, Vec2 max) const {
    const auto& a = sprite_->Area();
    const float tx = max.x > min.x ? (local.x - min.x) / (max.x - min.x) : 0;
    const float ty = max.y > min.y ? (local.y - min.y) / (max.y - min.y) : 0;
    // Local y grows upwards and texture y downwards, so y is flipped: in an area with y 10 and
    // height 20, the bottom edge maps to 30 and the top edge to 10.
    return {static_cast<float>(a.x) + tx * static_cast<float>(a.w), static_cast<float>(a.y + a.h) - ty * static_cast<float>(a.h)};
}

void Image::Draw(Renderer& renderer) {
    UiRenderer* r = AsUi(renderer);
    if (!r) return;
    // Uses the group alpha of the draw walk when there is one, which spares a lookup through the
    // parents.
    const Color c = FinalColor(renderer.Walk());
    if (c.a <= 0) return;
    const Node& node = GetNode();
    Vec2 min = node.RectMin();
    Vec2 max = min + node.RectSize();
    // The helpers below count on a rectangle with a positive width and height.
    if (max.x <= min.x || max.y <= min.y) return;
    if (r->ClippedOut(CanvasBoundsOf(node))) return;
    if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) {
        const Vec2 s = sprite_->Size();
        const Vec2 size = max - min;
        if (s.x > 0 && s.y > 0) {
            // The smaller ratio makes the whole sprite fit. A 100 by 50 sprite in a 200 by 200
            // rectangle gets k = 2, becomes 200 by 100 and moves up by 50 to sit in the middle.
            const float k = std::min(size.x / s.x, size.y / s.y);
            const Vec2 fit = s * k;
            min = min + (size - fit) * 0.5f;
            max = min + fit;
        }
    }
    // Limited to the plain case, where min and max are still the node's own rectangle, the one
    // CoveredHow judges.
    if (cover_ && type_ == ImageType::Simple && !preserveAspect_) {
        Vec2 rim;
        switch (CoveredHow(rim)) {
            case Covered::All: return;
            case Covered::Rim: {
                // Four strips leave out the hidden middle: bottom and top at full width, then left
                // and right between them. They don't overlap, so a translucent image isn't blended
                // twice at the corners.
                const Vec2 in0 = min + rim, in1 = max - rim;
                DrawPart(*r, min, max, min, {max.x, in0.y}, c);
                DrawPart(*r, min, max, {min.x, in1.y}, max, c);
                DrawPart(*r, min, max, {min.x, in0.y}, {in0.x, in1.y}, c);
                DrawPart(*r, min, max, {in1.x, in0.y}, {max.x, in1.y}, c);
                return;
            }
            case Covered::None: break;
        }
    }
    switch (type_) {
        case ImageType::Simple: DrawSimple(*r, min, max, c); break;
        case ImageType::Sliced: DrawSliced(*r, min, max, c); break;
        case ImageType::Filled: DrawFilled(*r, min, max, c); break;
    }
}

void Image::DrawSimple(UiRenderer& r, Vec2 min, Vec2 max, Color c) { DrawPart(r, min, max, min, max, c); }

// Draws the part from lo to hi of a sprite spread over min to max. Texture coordinates are taken
// against the full rectangle, so a part shows its own piece of the sprite and not a squeezed copy.
// An empty part draws nothing.
void Image::DrawPart(UiRenderer& r, Vec2 min, Vec2 max, Vec2 lo, Vec2 hi, Color c) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const Affine& m = GetNode().WorldMatrix();
    const Texture* tex = sprite_ ? sprite_->GetTexture() : nullptr;
    std::array<UiVertex, 4> q;
    const Vec2 local[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) q[static_cast<size_t>(i)] = {m.Apply(local[i]), sprite_ ? UvAt(local[i], min, max) : Vec2{}};
    r.DrawQuad(tex, q, c);
}

namespace {

// Whether `later` is drawn after `node`: further on among the children of a common ancestor,
// or below `node` itself.
bool DrawnAfter(const Node& later, const Node& node) {
    // Climbs from `node` one level at a time until an ancestor of `later` has the same parent; the
    // sibling order at that level decides. Nodes in different trees meet at the null parent of
    // their roots.
    for (const Node* a = &node; a; a = a->Parent()) {
        const Node* p = a->Parent();
        const Node* b = &later;
        while (b && b->Parent() != p) b = b->Parent();
        if (!b) continue;
        return b == a || b->SiblingIndex() > a->SiblingIndex();
    }
    return false;
}

}  // namespace

// Tells how much of this image the cover hides: all of it, all but a rim, or nothing that can be
// relied on. For Rim, `rim` receives the rim's width on each axis in local units; otherwise it is
// left alone.
Image::Covered Image::CoveredHow(Vec2& rim) const {
    const Image* cover = cover_.Get();
    // The cover has to be enabled, fully opaque and drawn pixel for pixel, or this image could
    // show through it.
    if (!cover || cover == this || !cover->IsActiveAndEnabled() || !cover->sprite_ || cover->type_ != ImageType::Simple ||
        cover->preserveAspect_ || !cover->ClipsExactly() || cover->FinalColor().a < 1)
        return Covered::None;
    const auto& a = cover->sprite_->Area();
    // The inset is how far in from the edges the cover's texture becomes opaque; a negative value
    // rules the cover out.
    const int inset = cover->sprite_->GetTexture() ? cover->sprite_->GetTexture()->OpaqueInset(a.x, a.y, a.w, a.h) : -1;
    if (inset < 0 || !DrawnAfter(cover->GetNode(), GetNode())) return Covered::None;
    // Pixel for pixel (ClipsExactly), so an inset of texture pixels is as many screen pixels.
    const float pixels = PixelsPerUnit(GetWorld().Screen());
    // An inset of 6 pixels at 2 pixels per unit is 3 canvas units.
    const float k = static_cast<float>(inset) / pixels;
    const Rect outer = CanvasBoundsOf(cover->GetNode());
    const Rect inner(outer.x + k, outer.y + k, outer.width - 2 * k, outer.height - 2 * k);
    const Rect mine = CanvasBoundsOf(GetNode());
    constexpr float e = 0.01f;
    // Lying inside the cover's opaque middle hides this image entirely. The tolerance e absorbs
    // rounding in the transforms.
    if (mine.x >= inner.x - e && mine.y >= inner.y - e && mine.x + mine.width <= inner.x + inner.width + e &&
        mine.y + mine.height <= inner.y + inner.height + e)
        return Covered::All;
    // A rim is only worked out when both images share the same bounds and this one is pixel for
    // pixel as well, so that cutting it into strips keeps the texture aligned.
    if (!sprite_ || !ClipsExactly() || std::abs(mine.x - outer.x) > e || std::abs(mine.y - outer.y) > e ||
        std::abs(mine.width - outer.width) > e || std::abs(mine.height - outer.height) > e)
        return Covered::None;
    const Affine& m = GetNode().WorldMatrix();
    // Draw cuts in local space, so the node's scale is divided out. ClipsExactly has already
    // ensured that both factors are positive.
    rim = {k / m.a, k / m.d};
    return Covered::Rim;
}

void Image::DrawSliced(UiRenderer& r, Vec2 min, Vec2 max, Color c) {
    if (!sprite_ || !sprite_->HasBorder()) {
        DrawSimple(r, min, max, c);
        return;
    }
    const auto& a = sprite_->Area();
    const auto& b = sprite_->GetBorder();  // left, top, right, bottom
    float left = static_cast<float>(b[0]), top = static_cast<float>(b[1]);
    float right = static_cast<float>(b[2]), bottom = static_cast<float>(b[3]);
    const Vec2 size = max - min;
    // A rectangle smaller than the corners shrinks them alike rather than overlapping them.
    if (left + right > size.x && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column vanishes.
        const float k = size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > size.y && top + bottom > 0) {
        const float k = size.y / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    // Rows run from the bottom up, so the bottom border comes first here, and vs runs from the
    // larger texture y to the smaller to match.
    const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
    const float ax = static_cast<float>(a.x), ay = static_cast<float>(a.y);
    const float aw = static_cast<float>(a.w), ah = static_cast<float>(a.h);
    // Texture cuts use the full border widths even when the drawn corners were shrunk, so a corner
    // is scaled down and not cropped.
    const float us[4] = {ax, ax + static_cast<float>(b[0]), ax + aw - static_cast<float>(b[2]), ax + aw};
    const float vs[4] = {ay + ah, ay + ah - static_cast<float>(b[3]), ay + static_cast<float>(b[1]), ay};
    const Affine& m = GetNode().WorldMatrix();
    const Texture* tex = sprite_->GetTexture();
    for (int row = 0; row < 3; ++row) {
        if (ys[row + 1] - ys[row] <= 0) continue;
        for (int col = 0; col < 3; ++col) {
            // Skips columns without width, such as an absent border or a middle squeezed to
            // nothing.
            if (xs[col + 1] - xs[col] <= 0) continue;
            std::array<UiVertex, 4> q{{
                {m.Apply(Vec2{xs[col], ys[row]}), {us[col], vs[row]}},
                {m.Apply(Vec2{xs[col + 1], ys[row]}), {us[col + 1], vs[row]}},
                {m.Apply(Vec2{xs[col + 1], ys[row + 1]}), {us[col + 1], vs[row + 1]}},
                {m.Apply(Vec2{xs[col], ys[row + 1]}), {us[col], vs[row + 1]}},
            }};
            r.DrawQuad(tex, q, c);
        }
    }
}

void Image::DrawFilled(UiRenderer& r, Vec2 min, Vec2 max, Color c) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        // A full circle is just the rectangle, so one quad replaces the fan.
        if (fillAmount_ >= 1)
            DrawSimple(r, min, max, c);
        else
            DrawRadial(r, min, max, c);
        return;
    }
    const Affine& m = GetNode().WorldMatrix();
    Vec2 lo = min, hi = max;
    if (fillMethod_ == FillMethod::Horizontal) {
        // Origin 1 fills from the right or the top, any other value from the left or the bottom.
        // An amount of 0.25 over a width of 200 shows 50 units and the matching quarter of the
        // sprite.
        const float w = (max.x - min.x) * fillAmount_;
        if (fillOrigin_ == 1)
            lo.x = max.x - w;
        else
            hi.x = min.x + w;
    } else {
        const float h = (max.y - min.y) * fillAmount_;
        if (fillOrigin_ == 1)
            lo.y = max.y - h;
        else
            hi.y = min.y + h;
    }
    const Vec2 local[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    std::array<UiVertex, 4> q;
    for (int i = 0; i < 4; ++i) q[static_cast<size_t>(i)] = {m.Apply(local[i]), sprite_ ? UvAt(local[i], min, max) : Vec2{}};
    r.DrawQuad(sprite_ ? sprite_->GetTexture() : nullptr, q, c);
}

// Builds a fan of triangles from the centre to the stretch of outline the sweep covers. With a
// square, origin 0, clockwise and an amount of 0.5, the rim is bottom middle, bottom left, top
// left, top middle: three triangles over the left half.
void Image::DrawRadial(UiRenderer& r, Vec2 min, Vec2 max, Color c) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    constexpr float pi = std::numbers::pi_v<float>;
    static const float starts[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    const float start = starts[std::clamp(fillOrigin_, 0, 3)];
    // Angles grow counter-clockwise because local y points up, so clockwise is negative.
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 2 * pi;

    auto edgePoint = [&](float angle) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        // Distance along the ray to the vertical sides; the huge value stands for sides a nearly
        // parallel ray doesn't reach. The nearer of tx and ty is where the ray leaves the
        // rectangle.
        const float tx = std::abs(dx) > 1e-6f ? half.x / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? half.y / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };
    // The rectangle's corners the sweep passes, in the order it passes them.
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner : {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}) {
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
        float rel = (a - start) * dir;
        // Brings the corner's angle, measured from the start in the sweep's direction, into 0 to 2
        // pi, so it can be compared with the sweep.
        rel = std::fmod(rel, 2 * pi);
        if (rel < 0) rel += 2 * pi;
        // Strict bounds leave out a corner that coincides with an end, which edgePoint adds
        // anyway.
        if (rel > 0 && rel < sweep) corners.emplace_back(rel, corner);
    }
    // The fan needs its rim in sweep order; out of order, its triangles would overlap and leave
    // gaps.
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vec2> rim{edgePoint(start)};
    for (const auto& k : corners) rim.push_back(k.second);
    rim.push_back(edgePoint(start + dir * sweep));

    const Affine& m = GetNode().WorldMatrix();
    auto vertex = [&](Vec2 p) { return UiVertex{m.Apply(p), sprite_ ? UvAt(p, min, max) : Vec2{}}; };
    std::vector<UiVertex> tris;
    // Each neighbouring pair of rim points gives one triangle. The rim has at least its two end
    // points, so the subtraction can't wrap.
    tris.reserve((rim.size() - 1) * 3);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.push_back(vertex(centre));
        tris.push_back(vertex(rim[i]));
        tris.push_back(vertex(rim[i + 1]));
    }
    r.DrawTriangles(sprite_ ? sprite_->GetTexture() : nullptr, tris, c);
}

}  // namespace Engine
