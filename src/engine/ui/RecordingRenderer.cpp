/*
 * Turns each draw request into a stored Call, appended in drawing order. Quads and triangles keep
 * their vertices as given, while text is reduced to the four corners of its box, so Bounds works
 * alike for all three kinds. Each call also keeps the clip in force when it was made.
 */
#include "engine/ui/RecordingRenderer.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"

namespace Engine {

// Grows a box from the first vertex over the rest, so a rotated quad gives its enclosing upright
// rectangle. The clip is not taken into account, and no vertices gives a zero rectangle.
Rect RecordingRenderer::Call::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 lo = vertices[0].position;
    Vec2 hi = lo;
    for (const auto& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

void RecordingRenderer::DrawQuad(const Texture* texture, const std::array<UiVertex, 4>& corners, Color color) {
    Call c;
    c.kind = Call::Kind::Quad;
    c.texture = texture;
    c.vertices.assign(corners.begin(), corners.end());
    c.color = color;
    c.clip = Clip();
    calls_.push_back(std::move(c));
}

void RecordingRenderer::DrawTriangles(const Texture* texture, const std::vector<UiVertex>& vertices, Color color) {
    Call c;
    c.kind = Call::Kind::Triangles;
    c.texture = texture;
    c.vertices = vertices;
    c.color = color;
    c.clip = Clip();
    calls_.push_back(std::move(c));
}

// The origin is the left end of the baseline, with y up. With ascent 16, descent 4, origin (10,
// 50) and width 30, the box runs from (10, 46) to (40, 66) before placement moves its corners.
void RecordingRenderer::DrawText(std::string_view text, float fontSize, Vec2 origin, float width,
                                 const Affine& placement, Color color) {
    const FontMetrics& m = FontMetrics::Current();
    const float top = origin.y + m.Ascent(fontSize);
    const float bottom = origin.y - m.Descent(fontSize);
    Call c;
    c.kind = Call::Kind::Text;
    c.text = std::string(text);
    c.fontSize = fontSize;
    c.color = color;
    c.clip = Clip();
    for (Vec2 p : {Vec2{origin.x, bottom}, Vec2{origin.x + width, bottom}, Vec2{origin.x + width, top}, Vec2{origin.x, top}})
        c.vertices.push_back({placement.Apply(p), {}});
    calls_.push_back(std::move(c));
}

// Nothing is put between runs: "Play" followed by "5" reads "Play5".
std::string RecordingRenderer::AllText() const {
    std::string out;
    for (const auto& c : calls_)
        if (c.kind == Call::Kind::Text) out += c.text;
    return out;
}

}  // namespace Engine
