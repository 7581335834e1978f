/*
 * Draws the day's tasks from the table, lets their checkers count, and pays for finished ones.
 * InitData must fill the table before InitInfo runs, because saved tasks are stored only as row
 * ids with progress and are rebuilt from their rows. Both a fresh draw and a restored list end in
 * StartTracking, which subscribes the checkers once enough games are won. State changes are saved
 * first and announced through TasksChanged afterwards, so listeners read the list as it was
 * written.
 */
#include "progress/TaskManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/DataBase.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Log.h"
#include "foundation/util/Random.h"
#include "json/JObject.h"
#include "json/JsonText.h"
#include "progress/BagManager.h"
#include "progress/GameDataManager.h"
#include "progress/IAwardView.h"
#include "progress/ItemId.h"
#include "progress/RewardItem.h"

TaskManager::TaskManager() : ClientModule("ModTask") {}

TaskManager::~TaskManager() = default;

// Falls back to one win while there is no client or configuration to ask.
int TaskManager::UnlockWinCount() {
    const Client* client = Client::Inst;
    return client != nullptr && client->Config != nullptr ? client->Config->UnlockTask() : 1;
}

bool TaskManager::IsUnlocked() const {
    const Client* client = Client::Inst;
    return client != nullptr && client->Game != nullptr && client->Game->WinCount >= UnlockWinCount();
}

const TaskData* TaskManager::GetTaskData(int32_t id) const {
    const auto it = taskTable.find(id);
    return it != taskTable.end() ? &it->second : nullptr;
}

// The task gets its own copy of the row, so it does not depend on taskTable, which InitData
// clears. Its checker is not listening yet; StartTracking does that.
std::unique_ptr<TaskInfo> TaskManager::MakeTask(const TaskData& row) const {
    auto task = std::make_unique<TaskInfo>(row);
    task->CreateChecker();
    return task;
}

bool TaskManager::AddTaskOfStage(int32_t stage) {
    std::vector<const TaskData*> rows;
    // InitData enters each id in tableOrder_ and taskTable together, so the lookup finds a row for
    // every id here.
    for (int32_t id : tableOrder_)
        if (const TaskData* row = GetTaskData(id); row->Stage == stage) rows.push_back(row);
    if (rows.empty()) {
        Client::LogError(TextFormat::FormatValues("[ModTask] The task table has no row for stage {0}", stage));
        return false;
    }
    tasks.push_back(MakeTask(*rows[Random::Range(0, static_cast<int>(rows.size()))]));
    return true;
}

void TaskManager::GenerateTasks() {
    for (int32_t stage = 1; stage <= StageCount; ++stage) AddTaskOfStage(stage);
    StartTracking();
}

// Saved tasks keep their progress; only absent stages are drawn. If the save held stages 3 and 1,
// stage 2 is appended, giving 3, 1, 2, and the sort turns that into 1, 2, 3.
void TaskManager::FillMissingStages() {
    for (int32_t stage = 1; stage <= StageCount; ++stage) {
        const bool held = std::any_of(tasks.begin(), tasks.end(), [stage](const auto& t) { return t->data.Stage == stage; });
        if (!held && AddTaskOfStage(stage))
            LogStep(TextFormat::FormatValues("No saved task of stage {0}; one drawn", stage));
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a->data.Stage < b->data.Stage; });
}

void TaskManager::StartTracking() {
    // While locked nothing subscribes and tracking_ stays false, so a later call can still start
    // the counting.
    if (!IsUnlocked()) return;
    for (const auto& task : tasks)
        if (task->checker) task->checker->Subscribe();
    // Tracking that starts after start-up is the win that opened the tasks.
    if (!tracking_ && InitEnded()) LogStep("Tasks unlocked");
    tracking_ = true;
    TasksChanged.Emit();
}

int TaskManager::CollectedCount() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return t->rewarded; }));
}

bool TaskManager::HasCollectable() const {
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->CanCollect(); });
}

bool TaskManager::Collect(TaskInfo& task) {
    if (!task.Collect()) return false;
    SaveInfo(true);
    TasksChanged.Emit();
    return true;
}

// The check for an empty list matters: with no tasks, 0 collected would equal 0 tasks and the
// chest would be due.
bool TaskManager::CanClaimChest() const {
    return !rewarded && !tasks.empty() && CollectedCount() == static_cast<int>(tasks.size());
}

bool TaskManager::ClaimChest() {
    if (!CanClaimChest()) return false;
    RewardItems chest{std::make_shared<RewardItem>(ItemId::Magic, 1), std::make_shared<RewardItem>(ItemId::Shuffle, 1)};
    // The bag's save writes the whole document, so the flag is in it before the grant: a kill
    // at any moment neither loses the chest nor pays it twice; the write at the end carries both.
    rewarded = true;
    SaveInfo(false);
    if (BagManager* bag = Client::Inst != nullptr ? Client::Inst->Bag : nullptr) bag->AddItems(chest, ChestReason);
    if (Client::Inst != nullptr) Client::Inst->SaveAllInfo();
    LogStep("Chest paid");
    TasksChanged.Emit();
    // Shown last, after the grant has gone through SaveAllInfo, so the payment does not wait for
    // the view.
    IAwardView::Current().Show(chest, GameUtil::Localize("DAILY TASK"), {});
    return true;
}

// Destroys the tasks, so raw pointers to them dangle from here on; the new generation number is
// how their holders find out.
void TaskManager::ClearTasks() {
    tasks.clear();
    ++generation_;
}

// The list is emptied first because GenerateTasks appends. The chest flag is cleared before
// saving, so the new tasks and the unpaid chest are written together; finished tasks not collected
// by now are lost.
void TaskManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    ClearTasks();
    GenerateTasks();
    rewarded = false;
    SaveInfo(true);
    LogStep("New tasks for a new day");
    TasksChanged.Emit();
}

void TaskManager::OnTaskCounted() {
    SaveInfo(true);
    TasksChanged.Emit();
}

void TaskManager::InitData(Done done) {
    taskTable.clear();
    tableOrder_.clear();
    if (Client::Inst != nullptr && Client::Inst->Data().IsOpen()) {
        for (auto& row : Client::Inst->Data().All<TaskData>()) {
            // Accepts stages 1 to 3 with a positive goal. When two rows share an id the first one
            // stays and the later one is logged and skipped.
            if (row.Stage < 1 || row.Stage > StageCount || row.Goal <= 0 || taskTable.count(row.Id)) {
                Client::LogError(TextFormat::FormatValues(
                    "[ModTask] Task row {0} (stage {1}, goal {2}) is left out", row.Id, row.Stage, row.Goal));
                continue;
            }
            tableOrder_.push_back(row.Id);
            taskTable.emplace(row.Id, std::move(row));
        }
    }
    ClientModule::InitData(std::move(done));
}

void TaskManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    ClearTasks();
    const JObjectPtr info = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    rewarded = info->OptBool("Rewarded", false);
    const JObjectPtr saved = info->OptObject("Tasks");
    // With nothing saved, a whole new set is drawn; otherwise the saved entries are rebuilt one by
    // one.
    if (saved->Count() == 0) {
        GenerateTasks();
    } else {
        bool refused = false;
        for (auto it = saved->begin(); it != saved->end(); ++it) {
            int32_t id = 0;
            // A key that is not a number and an id that has left the table both end as null, and
            // the entry is dropped.
            const TaskData* row = JsonText::ParseInt32(it.Key(), id) ? GetTaskData(id) : nullptr;
            if (row == nullptr) {
                Client::LogError("[ModTask] Saved task " + it.Key() + " is no row of the task table; dropped");
                refused = true;
                continue;
            }
            auto task = MakeTask(*row);
            const JObjectPtr entry = (*it)->OptObject(JObjectPtr());
            // Progress is restored before StartTracking subscribes the checker, so counting goes
            // on from the saved value. A negative number is raised to 0, and a missing one reads
            // as 0.
            if (task->checker) task->checker->SetProgress(std::max(0, entry ? entry->OptInt("Progress", 0) : 0));
            task->rewarded = entry != nullptr && entry->OptBool("Rewarded", false);
            tasks.push_back(std::move(task));
        }
        if (refused) RefuseSaved();
        // Stages emptied by dropped entries get a new task here, before tracking starts, so that
        // the new checkers are subscribed too.
        FillMissingStages();
        StartTracking();
    }
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&TaskManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

void TaskManager::ResetInfo() {
    // The checkers' listeners go with them.
    ClearTasks();
    tracking_ = false;
    // Emitted after the list is empty, so whoever shows tasks lets go of the destroyed ones.
    TasksChanged.Emit();
    ClientModule::ResetInfo();
}

std::shared_ptr<JObject> TaskManager::ToJson() {
    auto json = JObject::New();
    json->Add("Rewarded", rewarded);
    auto list = JObject::New();
    // Keyed by row id, which InitInfo looks up again in the table. A row belongs to one stage, so
    // tasks of different stages cannot share a key.
    for (const auto& task : tasks) list->Add(TextFormat::ToText(task->data.Id), JTokenPtr(task->ToJson()));
    json->Add("Tasks", JTokenPtr(list));
    return json;
}
