#pragma once

#include "client/ClientEvent.h"
#include "client/EventManager.h"
#include "engine/core/Subscription.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_Guide.h"
#include "ui/windows/ScrollViewAutoAlign.h"

// How to play, on four pages that the player swipes, taps or steps through. A new player's
// first table opens it; closing it in any way ends that for good. While it shows for the first
// time, a tap beside the panel does nothing: only its own buttons close it.
class Window_Guide : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Guide";
    static constexpr int PageCount = 4;
    // The page pitch in each orientation.
    static constexpr float PortraitPitch = 876;
    static constexpr float LandscapePitch = 1300;

    Props_Window_Guide props;
    Engine::PropElement<ScrollViewAutoAlign> svAutoAlign{*this, "Content/Infos"};
    // The page shown, 0 to PageCount - 1.
    int currentIndex = 0;

    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};
    Engine::PropClick btnPre{*this, "Content/Bottom/BtnPre", [this] { BtnPre(); }};
    Engine::PropClick btnNext{*this, "Content/Bottom/BtnNext", [this] { BtnNext(); }};
    Engine::PropClick btnSkip{*this, "Content/Bottom/BtnSkip", [this] { BtnSkip(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;
    void Close() override;

    void ShowPage(int index);
    void OnOrientation(ClientEvent id, const EventArgs& args);
    void BtnPre();
    void BtnNext();
    void BtnSkip();

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    bool SlidesInWhenOpenAgain() const override { return false; }
    std::function<void()> BackdropTap() override;

private:
    void ApplyPitch();

    Engine::Subscription orientationRefresh_;
};
