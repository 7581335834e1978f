#pragma once

#include <cstdint>
#include <memory>

#include "client/EventManager.h"
#include "engine/core/SequenceHandle.h"
#include "engine/core/Subscription.h"
#include "engine/core/TweenHandle.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "ui/windows/Msg_Window_Start.h"
#include "ui/windows/Props_Window_Start.h"

namespace Engine {
class WindowRegistry;
}  // namespace Engine

// The start screen: the version, running dots and a bar that trails the client's start-up by a
// tenth. Half a second after it opens it starts the client; when the client is done the window
// stays for a minimum time that leaves room for the splash ad (1 s once the splash has ended or
// ads are off, else 8 s from the start of the init) while the bar fills, and it closes at once
// when the splash ends meanwhile. It closes once, and then runs the first-entry step.
class Window_Start : public Engine::Window {
public:
    static constexpr const char* Path = "Windows/Window_Start";
    static constexpr double InitDelaySeconds = 0.5;
    static constexpr double ProgressSeconds = 0.5;
    static constexpr float ProgressLag = 0.1f;
    static constexpr int64_t MinSecondsAfterSplash = 1;
    static constexpr int64_t MinSecondsWithSplash = 8;

    Props_Window_Start props;
    Engine::PropElement<Engine::Text> txtLoading{*this, "LoadTip/Ing"};
    Engine::PropElement<Engine::Text> txtLoadingLabel{*this, "LoadTip/Label"};
    std::shared_ptr<Msg_Window_Start> Msg;
    // Whole seconds of GameUtil::NowSeconds: when the client's init began.
    int64_t startTime = 0;
    Engine::TweenHandle twProgress;
    bool isDoClose = false;
    bool isTryClose = false;
    Engine::TweenHandle twClose;

    Engine::Props* GetProps() override { return &props; }
    // The layout's own words are translated as they show.
    void Init() override;
    void Open(const Engine::WindowMsgPtr& msg) override;
    // The client's init-done closes the window by id: the bar fills over what is left of the
    // minimum time, then the window really closes.
    void Close() override;

    // The client's progress report: the bar moves to a tenth below it.
    void OnProgress(float progress);
    void OnSplashAdRefresh(ClientEvent id, const EventArgs& args);

private:
    void StartInit();
    void SetFill(float value);
    void DoClose();

    Engine::SequenceHandle initDelay_;
    Engine::Subscription splash_;
};
