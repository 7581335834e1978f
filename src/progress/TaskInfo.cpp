/*
 * Joins a task's table row to the checker that counts it: progress is read from the checker, while
 * the collected flag is kept here and saved beside it.
 */
#include "progress/TaskInfo.h"

#include <utility>

#include "client/TextFormat.h"
#include "json/JObject.h"

TaskInfo::TaskInfo(TaskData row) : data(std::move(row)) {}

TaskInfo::~TaskInfo() = default;

void TaskInfo::CreateChecker() { checker = TaskChecker::Create(data.Checker, data.Param, data.Goal, true); }

float TaskInfo::Progress() const { return checker ? checker->ProgressRatio() : 0.0f; }

std::string TaskInfo::ProgressText() const {
    // Without a checker a goal of 3 still reads "0/3", and Progress stays at 0, so CanCollect is
    // false.
    return checker ? checker->ProgressText() : "0/" + TextFormat::ToText(data.Goal);
}

bool TaskInfo::CanCollect() const { return !rewarded && Progress() >= 1.0f; }

bool TaskInfo::Collect() {
    if (!CanCollect()) return false;
    rewarded = true;
    return true;
}

std::shared_ptr<JObject> TaskInfo::ToJson() const {
    auto json = JObject::New();
    json->Add("Progress", checker ? checker->GetProgress() : 0);
    json->Add("Rewarded", rewarded);
    return json;
}
