/*
 * Creates task checkers by kind name and gives them their shared progress, goal and event
 * handling. Create picks a factory and fills in the new checker; Subscribe then ties it to the
 * events that ListenedEvents names, and OnEvent tells the TaskManager about each one.
 */
#include "progress/TaskChecker.h"

#include <algorithm>

#include "client/Client.h"
#include "client/TextFormat.h"
#include "engine/core/Log.h"
#include "platform/NetworkReachability.h"
#include "progress/PlayerManager.h"
#include "progress/TaskManager.h"
#include "progress/WinChecker.h"
#include "progress/WinDailyChecker.h"
#include "progress/WinNoHintChecker.h"
#include "progress/WinStreakChecker.h"

namespace {

template <class T>
std::unique_ptr<TaskChecker> Make() {
    return std::make_unique<T>();
}

const std::map<std::string, TaskChecker::Factory>& BuiltinKinds() {
    static const std::map<std::string, TaskChecker::Factory> kinds{
        {"Win", &Make<WinChecker>},
        {"WinDaily", &Make<WinDailyChecker>},
        {"WinNoHint", &Make<WinNoHintChecker>},
        {"WinStreak", &Make<WinStreakChecker>},
    };
    return kinds;
}

}  // namespace

TaskChecker::~TaskChecker() = default;

// A static inside the function is built on first use, so factories can be registered during static
// initialization whatever the order of the source files.
std::map<std::string, TaskChecker::Factory>& TaskChecker::factories() {
    static std::map<std::string, Factory> table;
    return table;
}

// A registered factory wins over a built-in one of the same name; an empty registered factory
// falls back to the built-in. goal and unclamped are set before SetParam, so they can be read
// there. An unknown kind gives null.
std::unique_ptr<TaskChecker> TaskChecker::Create(const std::string& kind, const std::string& param, int32_t goal,
                                                 bool unclamped) {
    std::unique_ptr<TaskChecker> checker;
    if (auto own = factories().find(kind); own != factories().end() && own->second) {
        checker = own->second();
    } else if (!kind.empty()) {
        if (auto builtin = BuiltinKinds().find(kind); builtin != BuiltinKinds().end()) checker = builtin->second();
    }
    if (!checker) {
        Engine::Log::Warning("TaskChecker " + kind + " not found!");
        return nullptr;
    }
    checker->goal = goal;
    checker->unclamped = unclamped;
    checker->SetParam(param);
    return checker;
}

int32_t TaskChecker::GetProgress() const { return progress; }

// With goal 5, a value of 8 is stored as 5, or as 8 when unclamped. Values below zero are stored
// as they are.
void TaskChecker::SetProgress(int32_t value) {
    progress = value;
    if (!unclamped && value > goal) progress = goal;
}

int32_t TaskChecker::GetGoal() const { return goal; }

// The minimum matters for unclamped checkers: progress 8 of goal 5 still reads 5/5.
std::string TaskChecker::ProgressText() const {
    return TextFormat::ToText(std::min(progress, goal)) + "/" + TextFormat::ToText(goal);
}

// A goal of zero or less gives 0 instead of a division by zero.
float TaskChecker::ProgressRatio() const {
    if (goal <= 0) return 0;
    return static_cast<float>(std::min(progress, goal)) / static_cast<float>(goal);
}

void TaskChecker::SetParam(const std::string& value) { param = value; }

void TaskChecker::OnEvent(ClientEvent, const EventArgs&) {
    if (TaskManager* tasks = Client::Inst != nullptr ? Client::Inst->Task : nullptr) tasks->OnTaskCounted();
}

// The early return keeps one event from being counted twice. The handlers capture this, so the
// checker must not move while its subscriptions live.
void TaskChecker::Subscribe() {
    if (IsSubscribed()) return;
    EventManager* hub = Client::Inst != nullptr ? Client::Inst->Event : nullptr;
    if (hub == nullptr) return;
    for (ClientEvent id : ListenedEvents())
        subscriptions_.push_back(hub->Subscribe(id, [this](ClientEvent e, const EventArgs& a) { OnEvent(e, a); }));
}

std::vector<ClientEvent> TaskChecker::ListenedEvents() const { return {}; }

bool TaskChecker::IsOnline() {
    const PlayerManager* player = Client::Inst != nullptr ? Client::Inst->Player : nullptr;
    return player != nullptr ? player->IsNetworkAvailable() : NetworkReachability::IsReachable();
}

// An index past the end gives def, and a bool is read as 1 or 0.
int32_t TaskChecker::ArgInt(const EventArgs& args, size_t i, int32_t def) {
    if (i >= args.size()) return def;
    if (const auto* n = std::get_if<int32_t>(&args[i])) return *n;
    return std::get<bool>(args[i]) ? 1 : 0;
}
