/*
 * Stores the window's pixel size, canvas and rotation permissions, and converts points between
 * canvas and pixels by plain scaling on each axis. Size and canvas are set separately, neither
 * updating the other; only a canvas change is passed on to the world.
 */
#include "engine/core/ScreenInfo.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

void ScreenInfo::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void ScreenInfo::SetCanvasSize(Vec2 size) {
    if (size == canvas_) return;
    // Stored before the world is told, so code that reads CanvasSize during that call gets the new
    // value.
    canvas_ = size;
    world_.CanvasChanged();
}

void ScreenInfo::SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    allowPortrait_ = portrait;
    allowPortraitUpsideDown_ = portraitUpsideDown;
    allowLandscapeLeft_ = landscapeLeft;
    allowLandscapeRight_ = landscapeRight;
}

bool ScreenInfo::AutoRotationAllows(ScreenOrientation o) const {
    switch (o) {
        case ScreenOrientation::Portrait: return allowPortrait_;
        case ScreenOrientation::PortraitUpsideDown: return allowPortraitUpsideDown_;
        case ScreenOrientation::LandscapeLeft: return allowLandscapeLeft_;
        case ScreenOrientation::LandscapeRight: return allowLandscapeRight_;
        case ScreenOrientation::AutoRotation: return true;
    }
    return false;
}

Vec2 ScreenInfo::CanvasToScreen(Vec2 p) const {
    // An empty canvas would mean dividing by zero, so the result is a default Vec2.
    if (canvas_.x <= 0 || canvas_.y <= 0) return {};
    return {p.x * static_cast<float>(width_) / canvas_.x, p.y * static_cast<float>(height_) / canvas_.y};
}

Vec2 ScreenInfo::ScreenToCanvas(Vec2 p) const {
    if (width_ <= 0 || height_ <= 0) return {};
    return {p.x * canvas_.x / static_cast<float>(width_), p.y * canvas_.y / static_cast<float>(height_)};
}

Vec2 ScreenInfo::ReferenceCanvas(bool portrait) { return portrait ? Vec2{1080, 1920} : Vec2{1920, 1080}; }

Vec2 ScreenInfo::CanvasForScreen(int width, int height, bool portrait) {
    const Vec2 ref = ReferenceCanvas(portrait);
    if (width <= 0 || height <= 0) return ref;
    // The smaller ratio keeps both sides at least as long as the reference: 720 × 1600 upright
    // gives ratios of about 0.667 and 0.833, and dividing by the first yields 1080 × 2400.
    const float scale = std::min(static_cast<float>(width) / ref.x, static_cast<float>(height) / ref.y);
    return {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

ScreenOrientation ScreenInfo::OrientationForSize(int width, int height) {
    // A square window counts as portrait.
    return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace Engine
