#pragma once

#include <functional>
#include <string>

// The two tips the platform modules show: the modal wait tip (sign-in, purchases, restore, the
// cloud archive) and the transient toast. The interface layer implements them with its wait-tip
// and toast components and installs itself; until then a plain stand-in writes each tip to the
// log and keeps the wait tip's timing, so the callers' flows run the same. Texts come already
// translated.
class ITipView {
public:
    virtual ~ITipView() = default;

    // The caller keeps ownership; null goes back to the stand-in.
    static void Install(ITipView* view);
    static ITipView& Current();

    virtual void ShowWait(const std::string& info, bool isShowAd = false, bool isPauseGame = false) = 0;
    virtual void SetWaitInfo(const std::string& info) = 0;
    // Closes the wait tip after delaySeconds of unscaled time (0: at once); onDone runs exactly once.
    virtual void HideWait(double delaySeconds, std::function<void()> onDone) = 0;
    virtual void ShowTip(const std::string& info) = 0;
};
