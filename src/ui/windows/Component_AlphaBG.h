#pragma once

#include <cstddef>
#include <functional>

#include "engine/ui/PropClick.h"
#include "engine/ui/UIComponent.h"
#include "ui/windows/Props_Component_AlphaBG.h"

namespace Engine {
class Node;
}

// The dim backdrop behind a modal window's content: it takes every tap outside the panel, so
// nothing reaches the table, and keeps the table paused. There is one backdrop, but every
// window that raised it keeps a claim (its alpha and tap action) on a stack: when a window
// over another hides its claim, the backdrop goes back to the window beneath with that
// window's own alpha and tap action. The table stays paused while any claim exists. The
// backdrop and its claims belong to the running window manager.
class Component_AlphaBG : public Engine::UIComponent {
public:
    Component_AlphaBG();

    // Puts the backdrop behind the content of the window whose root is `windowRoot` (raising
    // it again moves that window's claim to the top).
    static void Show(Engine::Node& windowRoot, float alphaBG, std::function<void()> onTap);
    // Drops that window's claim; the backdrop returns to the previous claim, or closes.
    static void Hide(Engine::Node& windowRoot);

    // The window root the backdrop lies in; null when it is closed.
    static Engine::Node* Owner();
    static size_t ClaimCount();
    static Component_AlphaBG* Instance();

    Props_Component_AlphaBG props;
    Engine::PropClick BtnTap{*this, "AlphaBG", [] { RunTap(); }};

    Engine::Props* GetProps() override { return &props; }
    void Open(const Engine::WindowMsgPtr& msg) override;
    void Close() override;

    static constexpr const char* Path = "Windows/Component_AlphaBG";

private:
    static void RunTap();
    static void Apply(const Engine::Node* keep);
};
