/*
 * Saves an element's portrait layout on Awake and swaps it with the Landscape values.
 * ApplyOrientation does the swap, on each enable and again whenever the refresh events from the
 * shared Environment fire. Environment functions left empty are skipped.
 */
#include "foundation/scene/ScreenOrientationFit.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

ScreenOrientationFit::Environment& Env() {
    static ScreenOrientationFit::Environment env;
    return env;
}

}  // namespace

void ScreenOrientationFit::SetEnvironment(Environment environment) { Env() = std::move(environment); }

const ScreenOrientationFit::Environment& ScreenOrientationFit::GetEnvironment() { return Env(); }

// With scale 1.2, a 1280x800 screen gives 1.6, while 2400x1080 (about 2.22) is out of range and
// gives 1.2. The negated tests also catch NaN, and a zero height falls back to `scale`.
std::optional<float> ScreenOrientationFit::LandscapeScale(float scale, int screenWidth, int screenHeight) {
    if (!(scale > 1.01f)) return std::nullopt;
    const float r = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (!(r > 0.56f && r < 1.78f)) return scale;
    return r;
}

// Must run before any landscape value is applied, or that value would be restored as the portrait
// one.
void ScreenOrientationFit::Awake() {
    const Engine::Node& n = GetNode();
    portraitAnchor_[0] = n.AnchorMin().x;
    portraitAnchor_[1] = n.AnchorMin().y;
    portraitAnchor_[2] = n.AnchorMax().x;
    portraitAnchor_[3] = n.AnchorMax().y;
    portraitPosition_ = n.AnchoredPosition();
    portraitSize_ = n.SizeDelta();
    portraitAngle_ = n.LocalRotationZ();
    portraitScale_ = n.LocalScale();
    portraitPivot_ = n.Pivot();
}

void ScreenOrientationFit::OnEnable() {
    hidSelf_ = false;
    ApplyOrientation();
    const auto& env = Env();
    // ApplyOrientation may just have hidden the element; it subscribes even so, to be able to show
    // it again. After such a hide the old subscriptions are still held, and the check avoids a
    // second set.
    if (listening_.empty() && env.listenRefresh)
        listening_ = env.listenRefresh(Engine::Owner(*this), [this] { ApplyOrientation(); });
}

void ScreenOrientationFit::OnDisable() {
    if (!hidSelf_) listening_.clear();
}

void ScreenOrientationFit::SetShown(bool shown) {
    Engine::Node& n = GetNode();
    if (n.ActiveSelf() == shown) return;
    // Set before SetActive, so that an OnDisable caused by this hide finds it and keeps the
    // subscriptions.
    hidSelf_ = !shown;
    n.SetActive(shown);
}

void ScreenOrientationFit::ApplyOrientation() {
    Engine::Node& n = GetNode();
    const auto& screen = GetWorld().Screen();
    const auto& env = Env();
    if (IsPortrait(screen.Orientation())) {
        if (Landscape.SetAnchor)
            n.SetAnchors({portraitAnchor_[0], portraitAnchor_[1]}, {portraitAnchor_[2], portraitAnchor_[3]});
        // An element with the left-hand behaviour keeps the position that behaviour gave it.
        if (Landscape.SetPos && !(env.hasLeftHandItem && env.hasLeftHandItem(n))) n.SetAnchoredPosition(portraitPosition_);
        if (Landscape.SetSize) n.SetSizeDelta(portraitSize_);
        if (Landscape.SetAngle) n.SetLocalRotationZ(portraitAngle_);
        if (Landscape.SetPivot) n.SetPivot(portraitPivot_);
        // Restored without a flag, because landscape may change the scale with no flag set.
        n.SetLocalScale(portraitScale_);
        if (Landscape.SetActive) SetShown(PortraitActive);
        return;
    }
    if (Landscape.SetAnchor)
        n.SetAnchors({Landscape.Anchor[0], Landscape.Anchor[1]}, {Landscape.Anchor[2], Landscape.Anchor[3]});
    if (Landscape.SetPos) n.SetAnchoredPosition(Landscape.AnchoredPosition);
    // Comes after SetPos so that the left-hand position wins when both are set.
    if (Landscape.SetLeftHandPos && env.isLeftHandSet && env.isLeftHandSet())
        n.SetAnchoredPosition(Landscape.LeftHandAnchoredPosition);
    if (Landscape.SetSize) n.SetSizeDelta(Landscape.Size);
    if (Landscape.SetAngle) n.SetLocalRotationZ(Landscape.Angle);
    if (Landscape.SetPivot) n.SetPivot(Landscape.Pivot);
    if (Landscape.SetFixedScale)
        n.SetLocalScale(Landscape.FixedScale);
    else if (auto r = LandscapeScale(Landscape.Scale, screen.Width(), screen.Height()))
        n.SetLocalScale(*r);
    // Last, so the layout is in place before the element is shown or hidden.
    if (Landscape.SetActive) SetShown(Landscape.Active);
}
