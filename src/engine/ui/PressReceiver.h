#pragma once

#include "engine/core/PointerEvent.h"

namespace Engine {

// For behaviours that sit beside a button and want its presses too (a press sound, say). The
// button hands on every press and release, whether or not it is interactable; a gesture cut
// short by the input switch counts as a release. Such behaviours should not ask for pointer
// events themselves: the button is the node's press handler.
class PressReceiver {
public:
    virtual ~PressReceiver() = default;
    virtual void OnButtonDown(const PointerEvent& e) {}
    virtual void OnButtonUp(const PointerEvent& e) {}
};

}  // namespace Engine
