#pragma once

#include "engine/ui/LayoutComponent.h"

namespace Engine {

// What a node asks of the layout group above it. A negative value leaves that size to the
// node's own content (text, sprite, nested group). Flexible sizes share out spare room.
class LayoutElement : public LayoutComponent {
public:
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float v) { Change(minWidth_, v); }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float v) { Change(minHeight_, v); }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) { Change(preferredWidth_, v); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { Change(preferredHeight_, v); }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Change(flexibleWidth_, v); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Change(flexibleHeight_, v); }
    // The layout group above leaves this node where it is.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { Change(ignoreLayout_, on); }

    float MinAlong(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
    float PreferredAlong(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
    float FlexibleAlong(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }

private:
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    bool ignoreLayout_ = false;
};

}  // namespace Engine
