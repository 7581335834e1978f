/*
 * Shows the day's tasks, their countdown and the reward chest, using rows that point straight into
 * the task module's list. Opening registers a one-second tick and two listeners, fills the rows
 * through SetRows and draws them with RefreshUI; Close undoes all of it. Because the module can
 * replace its list, SetRows records the list's generation and OnTasksChanged compares it to know
 * when the rows must be pointed anew. Collecting a row animates the bar first and refreshes the
 * window after, which is also where a complete set triggers the chest claim.
 */
#include "ui/windows/Window_Task.h"

#include <algorithm>

#include "client/Client.h"
#include "client/GameUtil.h"
#include "client/SystemManager.h"
#include "client/TextFormat.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/WindowManager.h"
#include "progress/DailyChallengeManager.h"
#include "progress/TaskManager.h"
#include "progress/WinDailyChecker.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/UIHelper.h"

namespace {

TaskManager* Tasks() { return Client::Inst != nullptr ? Client::Inst->Task : nullptr; }

}  // namespace

void Window_Task::Init() {
    ModalWindow::Init();
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text"});
    Engine::Handle<Window_Task> self(this);
    // The rows are made once, for the life of the window. SetRows later only changes which task
    // each one shows.
    for (int i = 0; i < RowCount; ++i) {
        Item_Task& row = props.tasks.Add();
        row.OnGoTo = [self](const TaskInfo& task) {
            if (self) self->GoTo(task);
        };
    }
}

// Returns plain pointers into the module's list, valid only until that list is replaced. With A
// collected, B unfinished and C collectable, the result is C, B, A; the stable sort keeps the
// module's order within a group.
std::vector<TaskInfo*> Window_Task::Ordered(const std::vector<std::unique_ptr<TaskInfo>>& tasks) {
    std::vector<TaskInfo*> ordered;
    for (const auto& t : tasks) ordered.push_back(t.get());
    auto group = [](const TaskInfo* t) { return t->CanCollect() ? 0 : !t->rewarded ? 1 : 2; };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const TaskInfo* a, const TaskInfo* b) { return group(a) < group(b); });
    return ordered;
}

void Window_Task::OnOpen(const Engine::WindowMsgPtr&) {
    OnNext = nullptr;
    // The tick's connection stands for all three registrations, which Close drops together.
    // Opening a window that is already open therefore skips the block.
    if (!ticking_.Connected()) {
        Engine::Handle<Window_Task> self(this);
        if (SystemManager* system = Client::Inst != nullptr ? Client::Inst->System : nullptr)
            ticking_ = system->AddInterval(
                1, [self] { if (self) self->UpdateTime(); }, Engine::Owner(*this));
        if (EventManager* hub = Client::Inst != nullptr ? Client::Inst->Event : nullptr)
            dayListener_ = hub->Subscribe(
                ClientEvent::DailyRefresh,
                [self](ClientEvent id, const EventArgs& args) { if (self) self->OnDailyRefresh(id, args); },
                Engine::Owner(*this));
        if (TaskManager* tasks = Tasks())
            tasksChanged_ = tasks->TasksChanged.Connect(Engine::Owner(*this), [self] {
                if (self) self->OnTasksChanged();
            });
    }
    const TaskManager* tasks = Tasks();
    SetRows(tasks != nullptr ? Ordered(tasks->tasks) : std::vector<TaskInfo*>{});
    UpdateTime();
    RefreshUI();
}

// Points the rows at the given tasks and notes which list they come from. Rows past the end of the
// vector get null, so an empty vector clears them all, and tasks beyond the last row are not
// shown.
void Window_Task::SetRows(const std::vector<TaskInfo*>& tasks) {
    const TaskManager* module = Tasks();
    rowsGeneration_ = module != nullptr ? module->TasksGeneration() : 0;
    Engine::Handle<Window_Task> self(this);
    for (size_t i = 0; i < props.tasks.size(); ++i)
        props.tasks[i].Set(i < tasks.size() ? tasks[i] : nullptr, [self] {
            if (self) self->Collect();
        });
}

void Window_Task::UpdateTime() {
    // Counts down to the end of the day, worked out afresh at each tick, so a late or missed tick
    // causes no drift.
    props.txtTime = GameUtil::FormatDuration(GameUtil::TodayEndSeconds() - GameUtil::NowSeconds());
    CommitProps();
}

float Window_Task::CollectedShare() const {
    const TaskManager* tasks = Tasks();
    // An empty list gives 0 and avoids a division by zero. Two of three tasks collected give about
    // 0.67.
    if (tasks == nullptr || tasks->tasks.empty()) return 0;
    return static_cast<float>(tasks->CollectedCount()) / static_cast<float>(tasks->tasks.size());
}

void Window_Task::RefreshUI() {
    TaskManager* tasks = Tasks();
    const int total = tasks != nullptr ? static_cast<int>(tasks->tasks.size()) : 0;
    const int collected = tasks != nullptr ? tasks->CollectedCount() : 0;
    props.sliReward = CollectedShare();
    props.txtRewardProgress = TextFormat::FormatValues("{0}/{1}", collected, total);
    for (size_t i = 0; i < props.tasks.size(); ++i) props.tasks[i].RefreshUI();
    const bool paid = tasks != nullptr && tasks->rewarded;
    props.sprRewardBox = GameUtil::GetAtlasSprite("UI", paid ? "icon_box_1_open" : "icon_box_1_close");
    // The box already shows open while the claim waits, before the module marks the chest as
    // rewarded.
    if (tasks != nullptr && tasks->CanClaimChest()) {
        props.sprRewardBox = GameUtil::GetAtlasSprite("UI", "icon_box_1_open");
        // One claim in flight; it is the module's, so a close meanwhile does not lose it.
        if (!chestClaim_.IsPending())
            chestClaim_ = Root().GetWorld().Timers().After(
                ChestDelaySeconds,
                [] {
                    if (TaskManager* t = Tasks()) t->ClaimChest();
                },
                Engine::ClockKind::Unscaled);
    }
    CommitProps();
}

// Slides the bar from where it stands now, so a second collect during a slide carries on without a
// jump; from one of three to two of three it goes from 0.33 to 0.67. RefreshUI waits for the end
// because it sets the bar to its final share at once.
void Window_Task::Collect() {
    barTween_.Kill();
    Engine::Handle<Window_Task> self(this);
    const float from = props.sliReward;
    barTween_ = Engine::Tweens::Float(Engine::Owner(*this), from, CollectedShare(), CollectSeconds,
                                      [self](float v) {
                                          if (!self) return;
                                          self->props.sliReward = v;
                                          self->CommitProps();
                                      })
                    .SetEase(Engine::Ease::OutSine)
                    .OnComplete([self] {
                        if (self) self->RefreshUI();
                    });
}

// Rebuilds the rows in the module's own order, without the grouping that Ordered applies at
// opening.
void Window_Task::OnDailyRefresh(ClientEvent, const EventArgs&) {
    std::vector<TaskInfo*> inOrder;
    if (const TaskManager* tasks = Tasks())
        for (const auto& t : tasks->tasks) inOrder.push_back(t.get());
    SetRows(inOrder);
    RefreshUI();
}

void Window_Task::OnTasksChanged() {
    const TaskManager* tasks = Tasks();
    // A change within the same list leaves the rows alone. After a rebuild SetRows has stored the
    // new generation, so a further signal for that list does nothing.
    if (tasks != nullptr && tasks->TasksGeneration() != rowsGeneration_) OnDailyRefresh(ClientEvent::DailyRefresh, {});
}

void Window_Task::GoTo(const TaskInfo& task) {
    // The kind of task is read before the window closes, and the task is not touched afterwards. A
    // task without a checker counts as not daily, since the cast of a null pointer gives null.
    const bool daily = dynamic_cast<const WinDailyChecker*>(task.checker.get()) != nullptr;
    SendToHud(Window_Main_MsgEnum::ReleaseUI);
    Engine::WindowManager* windows = Manager();
    if (windows == nullptr) {
        Close();
        return;
    }
    windows->Close(Id());
    if (!daily) return;
    // An empty message: nothing runs after the calendar closes.
    if (DailyChallengeManager* challenge = Client::Inst != nullptr ? Client::Inst->DailyChallenge : nullptr)
        challenge->OpenCalendar();
    else
        Engine::Log::Warning("[UI] No daily challenge module to open the calendar");
}

// Stops the tick, the listeners and the bar before the slide, so none of them updates a panel on
// its way out. Dropping the tick also lets the next opening register again.
void Window_Task::Close() {
    ticking_.Disconnect();
    dayListener_.Disconnect();
    tasksChanged_.Disconnect();
    barTween_.Kill();
    Engine::Handle<Window_Task> self(this);
    // Shared by both ways out, at once without a panel or after the slide, so the backdrop, the
    // close and the clearing of the rows keep the same order.
    auto closed = [self] {
        if (!self) return;
        Component_AlphaBG::Hide(self->Root());
        self->CloseNow();
        // The rows point at the day's tasks, which a new day replaces while the window is shut.
        self->SetRows({});
    };
    if (!trmContent) {
        closed();
        return;
    }
    SetClosing(true);
    UIHelper::SlideOut(*trmContent, closed);
}
