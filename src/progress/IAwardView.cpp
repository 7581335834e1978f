#include "progress/IAwardView.h"

#include "client/Client.h"

namespace {

class LoggedAwardView final : public IAwardView {
public:
    void Show(const RewardItems& items, const std::string& title, std::function<void()> onDone) override {
        std::string list;
        for (const auto& item : items)
            if (item) list += " " + std::to_string(static_cast<int>(item->GetId())) + "x" + std::to_string(item->Amount());
        Client::Log("[Award] " + (title.empty() ? std::string() : title + ":") + list + ", no window to show them");
        if (onDone) onDone();
    }
};

IAwardView* g_view = nullptr;

}  // namespace

// Only the raw pointer is kept, so a view must be replaced or taken out with null before it is
// destroyed.
void IAwardView::Install(IAwardView* view) { g_view = view; }

IAwardView& IAwardView::Current() {
    static LoggedAwardView logged;
    return g_view != nullptr ? *g_view : logged;
}
