#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// What a node asks of the layout group above it. A negative value leaves that size to the
// node's own content (text, sprite, nested group). Flexible sizes share out spare room.
class LayoutElement : public Behaviour {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    // The layout group above leaves this node where it is.
    bool ignoreLayout = false;
};

}  // namespace Engine
