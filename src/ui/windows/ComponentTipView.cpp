/*
 * Passes wait-tip and toast requests on to the static calls of the matching overlay components and
 * keeps no state; a negative hide delay is raised to zero on the way.
 */
#include "ui/windows/ComponentTipView.h"

#include "ui/windows/Component_CommonTip.h"
#include "ui/windows/Component_WaitTip.h"

void ComponentTipView::ShowWait(const std::string& info, bool isShowAd, bool isPauseGame) {
    Component_WaitTip::Show(info, isShowAd, isPauseGame);
}

void ComponentTipView::SetWaitInfo(const std::string& info) { Component_WaitTip::SetInfo(info); }

void ComponentTipView::HideWait(double delaySeconds, std::function<void()> onDone) {
    Component_WaitTip::Hide(delaySeconds < 0 ? 0 : delaySeconds, std::move(onDone));
}

void ComponentTipView::ShowTip(const std::string& info) { Component_CommonTip::Show(info); }
