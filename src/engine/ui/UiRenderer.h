#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Drawable.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace Engine {

// A corner of something drawn: where it lies on the canvas, and which texture pixel shows
// there (texture pixels, origin top-left).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// What the toolkit's elements draw with. Positions are canvas units (y up); the back-end maps
// the canvas onto its pixels. Colours arrive final: tint and group alpha already applied.
class UiRenderer : public Renderer {
public:
    // Corners bottom-left, bottom-right, top-right, top-left. A null texture fills with the colour.
    virtual void DrawQuad(const Texture* texture, const std::array<UiVertex, 4>& corners, Color color) = 0;
    // Three vertices per triangle, for shapes a quad cannot make (radial fills).
    virtual void DrawTriangles(const Texture* texture, const std::vector<UiVertex>& vertices, Color color) = 0;
    // One run of text in a single size: it starts at `origin` on its baseline, in the local space
    // that `placement` maps onto the canvas, and is `width` long there.
    virtual void DrawText(std::string_view text, float fontSize, Vec2 origin, float width, const Affine& placement,
                          Color color) = 0;

    // Clipping nests: each rectangle narrows the one before it.
    void PushClip(const Rect& canvasRect);
    void PopClip();
    const std::optional<Rect>& Clip() const { return clip_; }
    // True when nothing inside `bounds` would show through the clip.
    bool ClippedOut(const Rect& bounds) const;

protected:
    virtual void OnClipChanged(const std::optional<Rect>& clip) {}

private:
    std::vector<std::optional<Rect>> saved_;
    std::optional<Rect> clip_;
};

}  // namespace Engine
