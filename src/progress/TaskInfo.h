#pragma once

#include <memory>
#include <string>

#include "client/TaskData.h"
#include "progress/TaskChecker.h"

class JObject;

// One of the day's tasks: its table row, the checker that counts it, and whether the player
// collected it.
class TaskInfo {
public:
    explicit TaskInfo(TaskData row);
    virtual ~TaskInfo();

    TaskData data;
    // Null when the row's kind names no checker: the task then never counts.
    std::unique_ptr<TaskChecker> checker;
    bool rewarded = false;

    virtual void CreateChecker();
    // The share of the goal reached, 0 to 1.
    virtual float Progress() const;
    std::string ProgressText() const;
    bool CanCollect() const;
    // Marks the task collected; false (nothing changes) when it cannot be collected.
    bool Collect();
    // {"Progress", "Rewarded"}.
    std::shared_ptr<JObject> ToJson() const;
};
