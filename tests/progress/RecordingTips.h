#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ITipView.h"

// Keeps the tips in the order they came instead of showing them; the wait tip closes at once.
class RecordingTips final : public ITipView {
public:
    void ShowWait(const std::string& info, bool, bool) override { shown.push_back("wait:" + info); }
    void SetWaitInfo(const std::string&) override {}
    void HideWait(double, std::function<void()> onDone) override {
        shown.push_back("hide");
        if (onDone) onDone();
    }
    void ShowTip(const std::string& info) override { shown.push_back("tip:" + info); }

    std::vector<std::string> shown;
};
