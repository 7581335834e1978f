#pragma once

#include <cstdint>

#include "ui/windows/ModalWindow.h"

// A window that sells something (the remove-ads plans, the prop refill). Its close is reported
// once the panel is out, once per opening, as "IAP_Page_Close"; a purchase answer can ask
// whether the opening it was made in is still up.
class Window_PurchasePage : public ModalWindow {
public:
    void Close() override;

protected:
    // Called by OnOpen: a new opening begins.
    void NewOpening();
    int Opening() const { return opening_; }
    // Whether a purchase answer made in `opening` still finds that opening up.
    bool StillAnswering(int opening) const { return opening == opening_ && Answering(); }
    // The window has closed; each window reports its own page.
    virtual void OnPageClosed() = 0;
    static void ReportPageClose(const char* pageName, bool paid, int64_t openTime);

private:
    int opening_ = 0;
    // The report of this opening's close is queued behind the slide-out.
    bool closeBegun_ = false;
};
