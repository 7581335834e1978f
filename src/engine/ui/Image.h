#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or, without one, a plain colour) over the node's rectangle.
//   Simple  the whole sprite stretched over the rectangle (or fitted, keeping its aspect);
//   Sliced  nine-slice: the corners keep their size, edges and middle stretch;
//   Filled  only a share of the sprite shows: from the left (origin 0) or right (1), from the
//           bottom (0) or top (1), or swept around the centre starting at the bottom (0), right
//           (1), top (2) or left (3), clockwise unless told otherwise.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const SpriteRef& GetSprite() const { return sprite_; }
    // Marks the node's layout dirty when the sprite's size (the image's preferred size) changes.
    void SetSprite(SpriteRef sprite);

    ImageType Type() const { return type_; }
    void SetType(ImageType t) { Change(type_, t); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { Change(fillMethod_, m); }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Change(fillOrigin_, origin); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { Change(fillClockwise_, cw); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { Change(preserveAspect_, on); }

    // An image drawn after this one that may lie over it (the card above on a pile): where it
    // covers this one with opaque pixels, this one is not drawn. Hides nothing that shows, so
    // it is no change to the screen.
    // Told again every frame; the same cover is kept without touching its count.
    void SetCoveredBy(const Handle<Image>& cover) {
        if (cover_.Line() != cover.Line()) cover_ = cover;
    }
    const Handle<Image>& CoveredBy() const { return cover_; }

    // The node takes the sprite's size.
    void SetNativeSize();
    // The sprite's size; zero without a sprite.
    Vec2 PreferredSize() const;

    void Draw(Renderer& renderer) override;
    void OnEnable() override;
    void OnDisable() override;
    // The rectangle it covers, when it has a sprite to show.
    std::optional<Vec2> LocalBounds() const override;
    // A plain colour, or a sprite copied pixel for pixel, upright.
    bool ClipsExactly() const override;

private:
    void DrawSimple(UiRenderer& r, Vec2 min, Vec2 max, Color c);
    // The part lo..hi of the sprite stretched over min..max.
    void DrawPart(UiRenderer& r, Vec2 min, Vec2 max, Vec2 lo, Vec2 hi, Color c);
    // How much of this one the cover hides: nothing, all, or all but a rim this wide (in local
    // units on each axis).
    enum class Covered { None, All, Rim };
    Covered CoveredHow(Vec2& rim) const;
    void DrawSliced(UiRenderer& r, Vec2 min, Vec2 max, Color c);
    void DrawFilled(UiRenderer& r, Vec2 min, Vec2 max, Color c);
    void DrawRadial(UiRenderer& r, Vec2 min, Vec2 max, Color c);
    // The texture pixel shown at a local point of the rectangle min..max.
    Vec2 UvAt(Vec2 local, Vec2 min, Vec2 max) const;

    SpriteRef sprite_;
    Handle<Image> cover_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Engine
