/*
 * Applies portrait or landscape layout when a per-frame check sees the orientation change. Awake
 * saves the portrait values first, and the scale rule is shared with ScreenOrientationFit.
 */
#include "foundation/scene/ScreenOrientationFitUpdate.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

void ScreenOrientationFitUpdate::Awake() {
    const Engine::Node& n = GetNode();
    portraitPosition_ = n.AnchoredPosition();
    portraitSize_ = n.SizeDelta();
    portraitAngle_ = n.LocalRotationZ();
    portraitScale_ = n.LocalScale();
}

void ScreenOrientationFitUpdate::Update() {
    const Engine::ScreenOrientation now = GetWorld().Screen().Orientation();
    // The last orientation starts as Portrait, so an element that begins in portrait is left
    // untouched, and one that begins in landscape is laid out on its first Update. A new screen
    // size with the same orientation does not recompute the scale.
    if (now == lastOrientation_) return;
    lastOrientation_ = now;
    ApplyOrientation(now);
}

void ScreenOrientationFitUpdate::ApplyOrientation(Engine::ScreenOrientation orientation) {
    Engine::Node& n = GetNode();
    if (ScreenOrientationFit::IsPortrait(orientation)) {
        if (Landscape.SetPos) n.SetAnchoredPosition(portraitPosition_);
        if (Landscape.SetSize) n.SetSizeDelta(portraitSize_);
        if (Landscape.SetAngle) n.SetLocalRotationZ(portraitAngle_);
        // Needs no flag, as the landscape scale has none either.
        n.SetLocalScale(portraitScale_);
        return;
    }
    const auto& screen = GetWorld().Screen();
    if (Landscape.SetPos) n.SetAnchoredPosition(Landscape.AnchoredPosition);
    if (Landscape.SetSize) n.SetSizeDelta(Landscape.Size);
    if (Landscape.SetAngle) n.SetLocalRotationZ(Landscape.Angle);
    if (auto r = ScreenOrientationFit::LandscapeScale(Landscape.Scale, screen.Width(), screen.Height()))
        n.SetLocalScale(*r);
}
