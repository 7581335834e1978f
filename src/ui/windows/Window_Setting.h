#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/Slider.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_Setting.h"
#include "ui/windows/WindowEnum.h"

// The player's settings behind the display's options button. Every switch takes effect at
// once except the draw count: a changed draw count asks, once the player closes the window,
// whether to start a new game with it, and is dropped unless the answer is yes (or when the
// window hands over to the remove-ads or guide window instead).
class Window_Setting : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Setting";
    // The slider's 0..1 spans these letter sizes.
    static constexpr float LetterSizeLow = 0.8f;
    static constexpr float LetterSizeSpan = 0.4f;

    Props_Window_Setting props;
    Engine::PropElement<Engine::Slider> sliLetterSize{*this, "Content/Options/Viewport/Content/LetterSize/Slider"};
    // The close came from the player, so a changed draw count must be confirmed.
    bool isNeedConfirm = false;

    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};
    Engine::PropClick btnRemoveAds{*this, "Content/Options/Viewport/Content/RemoveAds", [this] { BtnRemoveAds(); }};
    Engine::PropClick btnIntroduction{*this, "Content/Options/Viewport/Content/Introduction",
                                      [this] { BtnIntroduction(); }};
    Engine::PropClick btnContact{*this, "Content/Options/Viewport/Content/Contact", [this] { BtnContact(); }};
    Engine::PropClick btnRestore{*this, "Content/Options/Viewport/Content/Restore", [this] { BtnRestore(); }};
    Engine::PropClick btnTerms{*this, "Content/Options/Viewport/Content/Legal/BtnTerms", [this] { BtnTerms(); }};
    Engine::PropClick btnPrivacy{*this, "Content/Options/Viewport/Content/Legal/BtnPrivacy", [this] { BtnPrivacy(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;
    void Close() override;

    void BtnClose() override;
    void BtnRemoveAds();
    void BtnIntroduction();
    void BtnContact();
    void BtnRestore();
    void BtnTerms();
    void BtnPrivacy();
    void OnLetterSizeChange(float value);
    void TogOrientation(int orientation);

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    bool SlidesInWhenOpenAgain() const override { return false; }

private:
    void SetToggles();
    void FillRows();
    // Closes into the window `target`, which takes over the backdrop; a window that is not
    // built yet is logged and the settings stay.
    void HandOver(WindowEnum target, const char* name);
    // After the panel is out: the question a changed draw count asks.
    void AskNewGame();
    void ConfirmNewGame();

    Engine::Subscription letterSize_;
};
