#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Sizes its own node to what the node's content asks for (its layout group, text or sprite),
// per axis: left alone, the minimum, or the preferred size.
class ContentSizeFitter : public Behaviour {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    Fit FitAlong(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

}  // namespace Engine
