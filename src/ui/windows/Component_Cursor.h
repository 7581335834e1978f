#pragma once

#include "engine/ui/PropElement.h"
#include "engine/ui/UIComponent.h"

// A finger picture that follows the pointer in place of the system cursor.
class Component_Cursor : public Engine::UIComponent {
public:
    static constexpr const char* Path = "Windows/Component_Cursor";

    Component_Cursor();

    static void Show(float scale, float speed);
    static void Hide();
    static Component_Cursor* Instance();

    Engine::PropNode trmFinger{*this, "Finger"};
    float mScale = 1;
    float mSpeed = 1;

    void Open(const Engine::WindowMsgPtr& msg) override;
    // One frame of following: the finger moves toward the pointer by the frame's share.
    void Follow(double unscaledDelta);
};
