#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/UIComponent.h"
#include "ui/windows/Props_Component_CommonTip.h"

namespace Engine {
class CanvasGroup;
}

// A toast: a short text over everything that fades out in 3 seconds and then goes away. Each
// call makes a new one, so toasts may overlap. Callers pass text already translated.
class Component_CommonTip : public Engine::UIComponent {
public:
    static constexpr double FadeSeconds = 3;
    static constexpr const char* Path = "Windows/Component_CommonTip";

    Component_CommonTip();

    // The toast, or null when its template did not load.
    static Component_CommonTip* Show(const std::string& tipInfo);

    Props_Component_CommonTip props;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

    Engine::Props* GetProps() override { return &props; }
    void Open(const Engine::WindowMsgPtr& msg) override;
};
