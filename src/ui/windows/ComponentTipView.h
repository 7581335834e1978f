#pragma once

#include "platform/ITipView.h"

// The platform modules' wait tip and toast, shown with the interface's own components.
class ComponentTipView : public ITipView {
public:
    void ShowWait(const std::string& info, bool isShowAd, bool isPauseGame) override;
    void SetWaitInfo(const std::string& info) override;
    void HideWait(double delaySeconds, std::function<void()> onDone) override;
    void ShowTip(const std::string& info) override;
};
