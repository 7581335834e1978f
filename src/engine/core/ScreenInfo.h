#pragma once

#include "engine/core/Vector.h"

namespace Engine {

class World;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The window as the game sees it: its size in pixels, the canvas it shows (in canvas units, the
// world space of the scene) and the orientation. The back-end sets size, canvas and current
// orientation; the game requests orientations, which the back-end honours where it can.
//
// Screen pixels count from the lower-left corner, y up, like the canvas.
class ScreenInfo {
public:
    explicit ScreenInfo(World& world) : world_(world) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);

    Vec2 CanvasSize() const { return canvas_; }
    // Changing the canvas re-lays out every root, whose parent rectangle it is.
    void SetCanvasSize(Vec2 size);

    ScreenOrientation Orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation o) { orientation_ = o; }
    bool IsPortrait() const {
        return orientation_ == ScreenOrientation::Portrait || orientation_ == ScreenOrientation::PortraitUpsideDown;
    }

    ScreenOrientation RequestedOrientation() const { return requested_; }
    void RequestOrientation(ScreenOrientation o) { requested_ = o; }
    // Where automatic rotation may turn the screen.
    void SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
    bool AutoRotationAllows(ScreenOrientation o) const;

    // Canvas units to screen pixels and back, the canvas filling the screen.
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;

    // The reference canvas of an orientation: 1080 × 1920 upright, 1920 × 1080 on its side.
    static Vec2 ReferenceCanvas(bool portrait);
    // The reference canvas widened or heightened to the screen's aspect, so that the whole
    // reference area shows on any screen and nothing is cut off.
    static Vec2 CanvasForScreen(int width, int height, bool portrait);
    // On a desktop the orientation follows the window's shape.
    static ScreenOrientation OrientationForSize(int width, int height);

private:
    World& world_;
    int width_ = 1080;
    int height_ = 1920;
    Vec2 canvas_{1080, 1920};
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
    bool allowPortrait_ = true;
    bool allowPortraitUpsideDown_ = true;
    bool allowLandscapeLeft_ = true;
    bool allowLandscapeRight_ = true;
};

}  // namespace Engine
