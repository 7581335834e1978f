#pragma once

#include <functional>
#include <string>

#include "engine/ui/UIComponent.h"
#include "ui/windows/Props_Component_WaitTip.h"

// The modal wait message of purchases, restores, sign-in and the archive: a text (with an ad
// mark when an ad is on its way) over everything, optionally pausing the table. Every Hide
// runs its completion exactly once, whether or not a tip shows; a delayed Hide closes only the
// tip it was asked for, never one shown after it.
class Component_WaitTip : public Engine::UIComponent {
public:
    static constexpr const char* Path = "Windows/Component_WaitTip";

    Component_WaitTip();

    static void Show(const std::string& tipInfo, bool isShowAd, bool isPauseGame);
    // Closes the tip after `delayTime` seconds of unscaled time (0: at once), then runs onDone.
    static void Hide(double delayTime, std::function<void()> onDone);
    static void SetInfo(const std::string& info);
    static Component_WaitTip* Instance();

    void UpdateInfo(const std::string& info);

    Props_Component_WaitTip props;

    Engine::Props* GetProps() override { return &props; }
    void Open(const Engine::WindowMsgPtr& msg) override;
    void Close() override;

private:
    bool pausing_ = false;
};
