#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/EventManager.h"
#include "engine/core/Subscription.h"

// Counts one daily task's progress from the game events its kind listens to. The listeners are
// tokens the checker owns: subscribing again adds nothing, and a checker that goes stops
// counting, whoever else still listens.
class TaskChecker {
public:
    using Factory = std::function<std::unique_ptr<TaskChecker>()>;

    virtual ~TaskChecker();

    // Kinds made by a function of the game's own before the built-in ones; empty in this game.
    static std::map<std::string, Factory>& factories();
    // Null (logged) for a kind that names no checker.
    static std::unique_ptr<TaskChecker> Create(const std::string& kind, const std::string& param, int32_t goal,
                                               bool unclamped);

    virtual int32_t GetProgress() const;
    // A clamped checker stops at its goal.
    virtual void SetProgress(int32_t value);
    virtual int32_t GetGoal() const;
    // "2/3", never past the goal.
    virtual std::string ProgressText() const;
    virtual float ProgressRatio() const;
    virtual void SetParam(const std::string& value);
    // What every kind does once it counted: the task module saves and tells who shows tasks.
    virtual void OnEvent(ClientEvent id, const EventArgs& args);
    // Listens to ListenedEvents on the event hub, once.
    virtual void Subscribe();
    virtual std::vector<ClientEvent> ListenedEvents() const;

    bool IsSubscribed() const { return !subscriptions_.empty(); }
    const std::string& Param() const { return param; }

protected:
    // The internet is reachable: only then does a win count.
    static bool IsOnline();
    // Argument i of an event as a number (a flag reads 1 or 0); def when there is none.
    static int32_t ArgInt(const EventArgs& args, size_t i, int32_t def);

    bool unclamped = false;
    std::string param;
    int32_t progress = 0;
    int32_t goal = 0;

private:
    std::vector<Engine::Subscription> subscriptions_;
};
