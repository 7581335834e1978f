#pragma once

#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "ui/windows/Component_ThemeScrollView.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_Theme.h"

// The player's choice of backdrop, card back and card front: one list per kind, each opened on
// the theme in use, and per kind a switch for a random other theme at each new game. Opened
// from the head-up display's theme button.
class Window_Theme : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Theme";

    Props_Window_Theme props;
    Engine::PropElement<Component_ThemeScrollView> svBackdrops{*this, "Content/Themes/Backdrop"};
    Engine::PropElement<Component_ThemeScrollView> svCardBack{*this, "Content/Themes/CardBack"};
    Engine::PropElement<Component_ThemeScrollView> svCardFront{*this, "Content/Themes/CardFront"};

    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
};
