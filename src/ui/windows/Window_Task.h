#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/EventManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "engine/core/TweenHandle.h"
#include "engine/ui/PropClick.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Props_Window_Task.h"

class TaskInfo;

// The day's three tasks, opened from the head-up display's task button: the time left until
// they renew, the chest with the share of tasks collected, and a row per task to collect it or
// go where it is played. The last collect pays the chest (through the award window) a moment
// later. While open it ticks the clock each second and takes a new day's tasks at once; both
// are registered only when it opens while closed.
class Window_Task : public ModalWindow {
public:
    static constexpr const char* Path = "Windows/Window_Task";
    static constexpr int RowCount = 3;
    static constexpr double CollectSeconds = 0.4;
    static constexpr double ChestDelaySeconds = 0.3;

    Props_Window_Task props;

    Engine::PropClick btnClose{*this, "Content/Title/BtnClose", [this] { BtnClose(); }};

    Engine::Props* GetProps() override { return &props; }
    void Init() override;
    void Close() override;

    void UpdateTime();
    void RefreshUI();
    // A row collected: the chest bar slides to the new share, then the window reads again.
    void Collect();
    void OnDailyRefresh(ClientEvent id, const EventArgs& args);
    // The rows let go of tasks the module replaced (a reload while open) and take the new ones.
    void OnTasksChanged();
    // A daily-challenge task opens the calendar; the others lead back to the table.
    void GoTo(const TaskInfo& task);

    // Collectable first, then still to do, then collected, each group in stage order.
    static std::vector<TaskInfo*> Ordered(const std::vector<std::unique_ptr<TaskInfo>>& tasks);
    bool IsTicking() const { return ticking_.Connected(); }
    bool IsChestPending() const { return chestClaim_.IsPending(); }

protected:
    void OnOpen(const Engine::WindowMsgPtr& msg) override;
    bool SlidesInWhenOpenAgain() const override { return false; }

private:
    void SetRows(const std::vector<TaskInfo*>& tasks);
    float CollectedShare() const;

    Engine::Subscription ticking_;
    Engine::Subscription dayListener_;
    Engine::Subscription tasksChanged_;
    // The module's list the rows point into.
    uint32_t rowsGeneration_ = 0;
    Engine::TimerHandle chestClaim_;
    Engine::TweenHandle barTween_;
};
