#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Base of what layout reads besides content: groups, size fitters and layout elements. Being
// switched on or off, or a setting changed, marks the node for the world's layout pass, which
// the first one enabled in a world installs.
class LayoutComponent : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    void MarkLayoutDirty();
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }
};

}  // namespace Engine
