#pragma once

#include <memory>
#include <vector>

#include "client/EventManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "ui/windows/HudActions.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/Props_Window_Main.h"

// The head-up display over the table: score, time and moves at the top; the table buttons,
// the two prop buttons and the task button at the bottom, props and task swapping sides with
// the hand setting; the auto-complete button. It slides its bottom part away while a window
// lies over the table, keeps that window's panel clear of the banner, and wiggles the props
// when the player seems stuck. Its first opening starts the game on the table.
//
// It listens to the event hub and to the game module's counters while it is open: each opening
// registers its listeners and each close removes them, so a reopened display hears every event
// once.
class Window_Main : public Engine::Window {
public:
    static constexpr const char* Path = "Windows/Window_Main";
    static constexpr double MoveSeconds = 0.5;
    static constexpr float HiddenTableY = -800;
    static constexpr float PanelSlideX = 550;
    static constexpr float WiggleScale = 1.15f;

    Props_Window_Main props;

    Engine::PropNode trmBottom{*this, "Content/Bottom"};
    // The backdrop under the banner, as tall as the banner's room.
    Engine::PropNode trmAdBannerBG{*this, "AdBannerBG"};
    Engine::PropElement<Engine::Image> trmTable{*this, "Content/Bottom/Table"};
    Engine::PropNode trmPropsRight{*this, "Content/Bottom/Props/Right"};
    Engine::PropNode trmPropsLeft{*this, "Content/Bottom/Props/Left"};
    Engine::PropNode trmBtnShuffleRight{*this, "Content/Bottom/Props/Right/BtnShuffle"};
    Engine::PropNode trmBtnShuffleLeft{*this, "Content/Bottom/Props/Left/BtnShuffle"};
    Engine::PropNode trmBtnMagicRight{*this, "Content/Bottom/Props/Right/BtnMagic"};
    Engine::PropNode trmBtnMagicLeft{*this, "Content/Bottom/Props/Left/BtnMagic"};
    Engine::PropNode trmModsRight{*this, "Content/Bottom/Mods/Right"};
    Engine::PropNode trmModsLeft{*this, "Content/Bottom/Mods/Left"};
    Engine::PropElement<Engine::Text> txtScore{*this, "Content/Top/Score"};
    Engine::PropElement<Engine::Text> txtMove{*this, "Content/Top/Move"};

    Engine::PropClick btnShowUI{*this, "Content/Game", [this] { BtnShowUI(); }};
    Engine::PropClick btnAutoComplete{*this, "Content/Bottom/BtnAutoComplete", [this] { BtnAutoComplete(); }};
    Engine::PropClick btnTaskRight{*this, "Content/Bottom/Mods/Right/BtnTask", [this] { BtnTaskRight(); }};
    Engine::PropClick btnTaskLeft{*this, "Content/Bottom/Mods/Left/BtnTask", [this] { BtnTaskLeft(); }};
    Engine::PropClick btnHint{*this, "Content/Bottom/Table/Hint/Button", [this] { BtnHint(); }};
    Engine::PropClick btnUndo{*this, "Content/Bottom/Table/Undo/Button", [this] { BtnUndo(); }};
    Engine::PropClick btnPlay{*this, "Content/Bottom/Table/Play/Button", [this] { BtnPlay(); }};
    Engine::PropClick btnTheme{*this, "Content/Bottom/Table/Theme/Button", [this] { BtnTheme(); }};
    Engine::PropClick btnOptions{*this, "Content/Bottom/Table/Options/Button", [this] { BtnOptions(); }};

    bool isOpen = false;
    bool isUIHide = false;
    bool isHoldHideUI = false;
    Engine::NodeHandle rtShow;

    Engine::Props* GetProps() override { return &props; }
    void Init() override;
    void Open(const Engine::WindowMsgPtr& msg) override;
    void Close() override;
    void OnMessage(const Engine::WindowMsgPtr& msg) override;
    void OnUIMessage(const Msg_Window_Main* msg);

    void BtnShowUI();
    void BtnAutoComplete();
    void BtnTaskRight();
    void BtnTaskLeft();
    void BtnHint();
    void BtnUndo();
    void BtnPlay();
    void BtnTheme();
    void BtnOptions();

    void OnRefreshBottom(ClientEvent id, const EventArgs& args);
    void OnRefreshTop(ClientEvent id, const EventArgs& args);
    void OnRefreshLeftHand(ClientEvent id, const EventArgs& args);
    void OnRefreshTopBar(ClientEvent id, const EventArgs& args);
    void OnRefreshTask(ClientEvent id, const EventArgs& args);
    // The play button's red point: the daily calendar not opened since the day began.
    void RefreshPlayRedPoint();

    void RefreshUI();
    void ShowUI(bool isHide, bool showProp);
    void TweenProp(Engine::Node* button, float delay);
    // The magic wand or shuffle of the table, with the tip when it finds nothing to do; without a
    // table connected nothing is used and no tip is due.
    static void UseProp(const HudActions::UseProp& use, const char* name, const std::function<void(bool)>& done);
    // How far the bottom part sits above the screen's foot: the banner's height, when allowed.
    float BannerOffset() const;

private:
    void RegisterListeners();
    void RemoveListeners();
    void BindProps();
    void UnbindProps();
    void ShowWindow(int id, Engine::WindowMsgPtr msg = nullptr);
    float TableRestY() const;

    std::vector<Engine::Subscription> listeners_;
};
