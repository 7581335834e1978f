#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/SequenceHandle.h"
#include "engine/ui/UIComponent.h"

namespace Engine {
class CanvasGroup;
}

// A fade to the backdrop colour and back over everything, with an action at the darkest point.
class Component_FadeBG : public Engine::UIComponent {
public:
    static constexpr const char* Path = "Windows/Component_FadeBG";

    Component_FadeBG();

    static void Show(std::function<void()> onDone);
    static Component_FadeBG* Instance();

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::SequenceHandle tweenSeq;
    float duration = 2;

    void Open(const Engine::WindowMsgPtr& msg) override;
};
