#include "progress/IAwardView.h"

#include "client/Client.h"

namespace {

class LoggedAwardView final : public IAwardView {
public:
    void Show(const RewardItems& items, std::function<void()> onDone) override {
        Client::Log("[Award] " + std::to_string(items.size()) + " item(s) given, no window to show them");
        if (onDone) onDone();
    }
};

IAwardView* g_view = nullptr;

}  // namespace

void IAwardView::Install(IAwardView* view) { g_view = view; }

IAwardView& IAwardView::Current() {
    static LoggedAwardView logged;
    return g_view != nullptr ? *g_view : logged;
}
