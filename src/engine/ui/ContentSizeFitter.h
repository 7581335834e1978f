#pragma once

#include "engine/ui/LayoutComponent.h"

namespace Engine {

// Sizes its own node to what the node's content asks for (its layout group, text or sprite),
// per axis: left alone, the minimum, or the preferred size.
class ContentSizeFitter : public LayoutComponent {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(Fit fit) { Change(horizontalFit_, fit); }
    Fit VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(Fit fit) { Change(verticalFit_, fit); }
    Fit FitAlong(int axis) const { return axis == 0 ? horizontalFit_ : verticalFit_; }

private:
    Fit horizontalFit_ = Fit::Unconstrained;
    Fit verticalFit_ = Fit::Unconstrained;
};

}  // namespace Engine
