#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowLayer.h"
#include "progress/ItemId.h"
#include "ui/windows/Component_AwardItem.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/Props_Window_AwardShow.h"

namespace Engine {
class WindowManager;
}

// What the player was just given: a titled row of item cells that pop in over a dimmed
// screen; a tap on the panel pops them out, closes the window and runs the opener's OnDone.
// Input stays blocked while the cells pop in and out. The cells are kept and reused, more
// being made only when a longer list comes.
//
// One award shows at a time: an award shown while another is up (or closing) waits and opens
// once that one has closed, in the order they came. Every opener's OnDone runs exactly once,
// and an award with no items shows nothing and runs its OnDone at once.
class Window_AwardShow : public Engine::Window {
public:
    static constexpr const char* Path = "Windows/Window_AwardShow";
    static constexpr double BlockSeconds = 15;

    Props_Window_AwardShow props;
    Engine::PropNode trmLight{*this, "Content/Light"};
    Engine::PropNode trmItems{*this, "Content/Items"};
    Engine::PropElement<Engine::CanvasGroup> cgContent{*this, "Content"};
    std::shared_ptr<Msg_Window_AwardShow> Msg;
    // Every cell made so far, in the order they sit in the row.
    std::vector<std::unique_ptr<Component_AwardItem>> Items;

    Engine::PropClick btnClose{*this, "Content", [this] { BtnClose(); }};

    // How openers show an award: through the window of `windows` (loaded when needed), queued
    // behind one already showing. When the window cannot be shown at all, OnDone runs at once.
    static void Show(Engine::WindowManager& windows, std::shared_ptr<Msg_Window_AwardShow> msg,
                     Engine::WindowLayer layer = Engine::WindowLayer::Bottom);
    // The row's scale for that many cells: fewer cells show larger.
    static float ItemsScale(size_t count);
    // Where a collected item flies as the panel closes: coins to the head-up display's top bar,
    // the props as stars into their button there (whichever hand it shows). Null: nothing flies.
    using TargetFinder = std::function<Engine::Node*(Engine::WindowManager& windows, ItemId item)>;
    static TargetFinder& CollectTarget();
    static Engine::Node* DisplayTarget(Engine::WindowManager& windows, ItemId item);
    // How many flyers an amount sends: one per item, but a few even for one, and at most
    // MaxFlyers.
    static int FlyerCount(int amount);
    static constexpr int MinFlyers = 3;
    static constexpr int MaxFlyers = 8;
    static constexpr double FlySeconds = 0.6;
    static constexpr double SpreadSeconds = 0.3;
    static constexpr float Spread = 90;

    Engine::Props* GetProps() override { return &props; }
    void Init() override;
    // Shows the award, or queues it while another is up.
    void Open(const Engine::WindowMsgPtr& msg) override;
    // The framework's close, at once; the award ends as if its close had run out.
    void Close() override;

    // The tap on the panel.
    void BtnClose();
    // Awards waiting for the one that shows.
    size_t QueuedCount() const { return queue_.size(); }
    // The cells of this award, in row order.
    std::vector<Component_AwardItem*> ActiveCells() const;

private:
    void Present(const std::shared_ptr<Msg_Window_AwardShow>& msg);
    void FillCells();
    void PlayIn();
    // The cells' items fly to where they are kept.
    void Collect();
    void Finish();
    void StopMotions();
    void ShowNext();

    std::deque<std::shared_ptr<Msg_Window_AwardShow>> queue_;
    Engine::TimerHandle closeTimer_;
    // While the last award's OnDone runs: an award it shows waits its turn behind the queue.
    bool finishing_ = false;
};
