/*
 * Lays out a string, draws its runs and reports the area they cover. Layout, the preferred sizes,
 * Draw and Extent all get their lines from LayoutFor, which rebuilds only when the text, a setting
 * or the font metrics differ from what it stored. Enabling and disabling mark the node's layout
 * dirty, since the space the text asks for may change. One hook, shared by all texts, is called
 * with the node and the string whenever a text is enabled.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/FontMetrics.h"

namespace Engine {

namespace {

// A static inside a function is made on first use, so the hook can be set during start-up whatever
// the order of other statics.
Text::ShownHook& ShownHookSlot() {
    static Text::ShownHook hook;
    return hook;
}

}  // namespace

void Text::SetShownHook(ShownHook hook) { ShownHookSlot() = std::move(hook); }

void Text::OnEnable() {
    Graphic::OnEnable();
    if (auto& hook = ShownHookSlot()) hook(GetNode(), text_);
    MarkLayoutDirty();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    MarkLayoutDirty();
}

void Text::SetText(std::string text) { Change(text_, std::move(text)); }

void Text::MarkLayoutDirty() { GetWorld().MarkLayoutDirty(GetNode()); }

namespace {

// A setting that affects the layout has to be compared here and filled in by LayoutFor, or a
// change to it would go on returning the stale layout.
bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap && a.richText == b.richText &&
           a.lineSpacing == b.lineSpacing && a.width == b.width;
}

}  // namespace

// The reference points into a cache slot and its content changes at that slot's next rebuild, so
// do not hold it across changes to the text.
const TextLayout& Text::LayoutFor(float width, bool wrap) const {
    TextLayout::Settings s;
    s.fontSize = fontSize_;
    s.alignment = alignment_;
    s.wrap = wrap;
    s.richText = richText_;
    s.lineSpacing = lineSpacing_;
    // Width is dropped when not wrapping, so resizing the node does not rebuild an unwrapped
    // layout.
    s.width = wrap ? width : 0;
    const FontMetrics* metrics = &FontMetrics::Current();
    // Two slots, because a wrapping text is asked for both forms: PreferredWidth needs the
    // unwrapped one and Layout the wrapped one. With a single slot they would push each other out.
    Cache& c = wrap ? cache_ : unwrapped_;
    if (!c.valid || c.metrics != metrics || c.text != text_ || !SameSettings(c.settings, s)) {
        c.layout = TextLayout::Build(text_, s, *metrics);
        c.text = text_;
        c.settings = s;
        c.metrics = metrics;
        c.valid = true;
    }
    return c.layout;
}

const TextLayout& Text::Layout() const { return LayoutFor(GetNode().RectSize().x, wrap_); }

float Text::PreferredWidth() const { return LayoutFor(0, false).Width(); }

// Depends on the node's present width when wrapping, so the width has to be settled before the
// height is asked for.
float Text::PreferredHeight() const { return Layout().Height(); }

void Text::Draw(Renderer& renderer) {
    UiRenderer* r = AsUi(renderer);
    if (!r || text_.empty()) return;
    // A fully transparent text stops here, before any layout work.
    const Color c = FinalColor(renderer.Walk());
    if (c.a <= 0) return;
    const Node& node = GetNode();
    const TextLayout& layout = Layout();
    const Vec2 min = node.RectMin();
    const Vec2 size = node.RectSize();
    const Affine& m = node.WorldMatrix();
    for (size_t li = 0; li < layout.Lines().size(); ++li) {
        const auto& line = layout.Lines()[li];
        for (size_t ri = 0; ri < line.runs.size(); ++ri) {
            const auto& run = line.runs[ri];
            if (run.text.empty()) continue;
            r->DrawText(run.text, run.size, layout.RunOrigin(li, ri, min, size), run.width, m, c);
        }
    }
}

DrawExtent Text::Extent() const {
    if (text_.empty()) return DrawExtent::Nothing();
    const Node& node = GetNode();
    const TextLayout& layout = Layout();
    const Vec2 min = node.RectMin();
    const Vec2 size = node.RectSize();
    const FontMetrics& fm = FontMetrics::Current();
    bool any = false;
    Vec2 lo, hi;
    for (size_t li = 0; li < layout.Lines().size(); ++li) {
        const auto& line = layout.Lines()[li];
        for (size_t ri = 0; ri < line.runs.size(); ++ri) {
            const auto& run = line.runs[ri];
            if (run.text.empty()) continue;
            const Vec2 o = layout.RunOrigin(li, ri, min, size);
            // The origin lies on the baseline, so the box reaches down by the descent and up by
            // the ascent of the run's own size.
            const Vec2 a{o.x, o.y - fm.Descent(run.size)}, b{o.x + run.width, o.y + fm.Ascent(run.size)};
            // The first run seeds the box; the starting values of lo and hi never enter it.
            lo = any ? Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
            hi = any ? Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
            any = true;
        }
    }
    if (!any) return DrawExtent::Nothing();
    // Glyphs may lean a little past their advance.
    const float pad = fontSize_ * 0.25f + 2;
    // At font size 24 the pad is 24 * 0.25 + 2 = 8 units on each side, added before the transform
    // so that it scales with the node.
    lo = lo - Vec2{pad, pad};
    hi = hi + Vec2{pad, pad};
    const Affine& m = node.WorldMatrix();
    // All four corners are needed once the node is rotated. A 20 by 20 box turned 45 degrees about
    // lo sends hi straight above it, so those two alone would give a box of no width.
    const Vec2 c[4] = {m.Apply(lo), m.Apply(Vec2{hi.x, lo.y}), m.Apply(hi), m.Apply(Vec2{lo.x, hi.y})};
    Vec2 bl = c[0], tr = c[0];
    for (const Vec2& p : c) {
        bl = {std::min(bl.x, p.x), std::min(bl.y, p.y)};
        tr = {std::max(tr.x, p.x), std::max(tr.y, p.y)};
    }
    return DrawExtent::Around(bl, tr);
}

}  // namespace Engine
