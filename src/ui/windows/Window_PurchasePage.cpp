/*
 * Hooks a page's close report into OnNext, so that it runs ahead of whatever the page had queued
 * there.
 */
#include "ui/windows/Window_PurchasePage.h"

#include <utility>

#include "client/GameUtil.h"
#include "engine/core/Handle.h"
#include "platform/AnalyticsEvent.h"

void Window_PurchasePage::NewOpening() {
    ++opening_;
    closeBegun_ = false;
}

void Window_PurchasePage::Close() {
    if (!IsOpen()) return;
    // Only the first Close of an opening wraps OnNext; wrapping it again would report twice.
    // NewOpening clears the flag for the next round.
    if (std::exchange(closeBegun_, true)) {
        ModalWindow::Close();
        return;
    }
    Engine::Handle<Window_PurchasePage> self(this);
    auto next = std::move(OnNext);
    OnNext = [self, next = std::move(next)] {
        if (self) self->OnPageClosed();
        if (next) next();
    };
    ModalWindow::Close();
}

void Window_PurchasePage::ReportPageClose(const char* pageName, bool paid, int64_t openTime) {
    AnalyticsEvent::IapPageClose.Send({"page_name", pageName, "if_pay", paid, "duration", GameUtil::NowSeconds() - openTime});
}
