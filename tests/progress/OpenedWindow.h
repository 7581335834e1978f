#pragma once

#include "engine/ui/Window.h"
#include "engine/ui/WindowMsg.h"

// A window that keeps the message it was opened with.
class OpenedWindow : public Engine::Window {
public:
    void Open(const Engine::WindowMsgPtr& msg) override {
        lastMsg = msg;
        ++opens;
        Window::Open(msg);
    }
    Engine::WindowMsgPtr lastMsg;
    int opens = 0;
};
