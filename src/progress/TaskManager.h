#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "client/ClientModule.h"
#include "client/EventManager.h"
#include "client/TaskData.h"
#include "engine/core/Signal.h"
#include "progress/TaskInfo.h"

// Daily tasks, their progress and their rewards: one task drawn from each stage of the task
// table every day, counted by its checker once tasks are unlocked, collected by hand, and a
// chest of one magic wand and one shuffle once all are collected. Saved as "ModTask":
// {"Rewarded": chest paid, "Tasks": {id: {"Progress", "Rewarded"}, ...}} in list order.
class TaskManager : public ClientModule {
public:
    static constexpr int StageCount = 3;
    static constexpr const char* ChestReason = "DailyTask";

    TaskManager();
    ~TaskManager() override;

    // Every row of the task table by id.
    std::map<int32_t, TaskData> taskTable;
    // The day's tasks in stage order.
    std::vector<std::unique_ptr<TaskInfo>> tasks;
    // The day's chest has been paid.
    bool rewarded = false;

    // Raised after a checker counted, a task was collected, the chest paid, the day renewed, the
    // tasks unlocked or dropped for a reload, so whatever shows them reads them again.
    Engine::Signal<> TasksChanged;

    // Tasks open once the player has won as many games as the configuration's "unlock_task".
    static int UnlockWinCount();
    bool IsUnlocked() const;
    // Null for an id that is no row of the table.
    const TaskData* GetTaskData(int32_t id) const;
    // Appends one task for each stage (callers empty the list first), then tracks them.
    void GenerateTasks();
    // Lets every task listen for the games that count towards it, once tasks are open; a
    // checker already listening is left as it is.
    void StartTracking();
    int CollectedCount() const;
    bool HasCollectable() const;
    // Marks a finished task collected and saves; false when it cannot be collected.
    bool Collect(TaskInfo& task);
    // Every task collected and the chest not paid yet.
    bool CanClaimChest() const;
    // Pays the chest once: marked paid and written before the grant; false when it is not due.
    bool ClaimChest();
    void OnDailyRefresh(ClientEvent id, const EventArgs& args);
    // A checker counted: saved at once, and shown.
    void OnTaskCounted();
    // Changes each time the list is replaced (a new day, a reload), so whoever keeps pointers to
    // the day's tasks knows they went.
    uint32_t TasksGeneration() const { return generation_; }

    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void ResetInfo() override;
    std::shared_ptr<JObject> ToJson() override;

private:
    // One task of the stage, drawn at random from its rows; false when the stage has none.
    bool AddTaskOfStage(int32_t stage);
    std::unique_ptr<TaskInfo> MakeTask(const TaskData& row) const;
    // Tasks for the stages the list lacks, then the list in stage order.
    void FillMissingStages();
    // Drops the day's tasks (their checkers stop listening).
    void ClearTasks();

    // Table ids in table order.
    std::vector<int32_t> tableOrder_;
    // The checkers listen.
    bool tracking_ = false;
    uint32_t generation_ = 0;
};
