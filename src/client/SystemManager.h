#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "client/ClientModule.h"
#include "client/MemberListener.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

class ShowFPS;

// The game's clock services: the start of a new local day (DailyRefresh on the event hub),
// repeating interval timers on a 1-second tick of unscaled time, the frame-rate meter and the
// render interval. Saved as "ModSystem": {"DailyGapTime": 23:59:59 of the day last refreshed,
// or of today once the clock went back behind it; "RefreshedDay": 23:59:59 of the day
// DailyRefresh was last raised for}, in local-epoch seconds. A save without "RefreshedDay"
// (from before it was kept) does not know that day until the next check settles it.
//
// Intervals run on ticks only: an interval fires on the first tick after it has elapsed, so the
// 2-second daily check runs about every second tick; a new interval fires on the first tick.
class SystemManager : public ClientModule {
public:
    static constexpr double TickPeriod = 1.0;
    static constexpr double DailyCheckInterval = 2.0;

    SystemManager();
    ~SystemManager() override;

    // Runs the member function about every `seconds`; actions of the same interval share one
    // timer and run in the order added. A behaviour's action also ends with the behaviour.
    template <auto Method, class T>
    void AddInterval(double seconds, T* object) {
        AddAction(seconds, [object] { (object->*Method)(); }, MemberListenerKey<Method>(object),
                  MemberListenerOwner(object))
            .Release();
    }
    // Removes the most recently added registration of that pair; a timer left without actions
    // goes with it.
    template <auto Method, class T>
    void RemoveInterval(double seconds, T* object) {
        RemoveAction(seconds, MemberListenerKey<Method>(object));
    }
    // An action that lives as long as its token and its owner.
    [[nodiscard]] Engine::Subscription AddInterval(double seconds, std::function<void()> action,
                                                   Engine::Owner owner = {});
    // Timers with at least one action.
    size_t IntervalCount() const;

    // Runs once at the first tick at or after `due` (local-epoch seconds).
    void AddTimedAction(int64_t due, std::function<void()> action);
    size_t TimedActionCount() const { return timedActions_.size(); }

    // The engine draws every `interval`-th frame from now on (1 draws every frame); the hold
    // seconds are kept for the effects that ask for them.
    void SetRenderFrameInterval(int interval, float holdSeconds);
    float RenderHoldSeconds() const { return renderHold_; }
    float RenderHoldElapsed() const { return renderElapsed_; }
    bool RenderHoldFlag() const { return renderHoldFlag_; }

    // Today's midnight is later than the end of the day last refreshed, and than the end of
    // the day DailyRefresh was last raised for, so a day is never refreshed twice however the
    // clock is set.
    bool IsNewDay() const;
    // Raises DailyRefresh and saves when a new day has begun. A stored day more than a day
    // ahead of the clock (the clock was set back) becomes today, without a refresh.
    void DailyCheck();
    int64_t NextDailyTime() const { return nextDailyTime_; }
    // Empty while a save from before the day was kept has not been settled by a check.
    std::optional<int64_t> RefreshedDay() const { return refreshedDay_; }

    // The meter put on the client's node at PreLoad; null before.
    ShowFPS* FpsMeter() const;

    void PreLoad(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void InitEnd() override;
    void ResetInfo() override;
    void OnUpdate() override;
    std::shared_ptr<JObject> ToJson() override;

private:
    struct IntervalTimer {
        double lastFire = 0;
        Engine::Signal<> action;
    };

    Engine::Subscription AddAction(double seconds, std::function<void()> action, Engine::ListenerKey key,
                                   Engine::Owner owner);
    void RemoveAction(double seconds, Engine::ListenerKey key);
    void RunTimedActions();
    void RunIntervals(double now);
    void DropIdleIntervals();

    int64_t nextDailyTime_ = 0;
    std::optional<int64_t> refreshedDay_;
    std::map<double, std::shared_ptr<IntervalTimer>> intervals_;
    std::multimap<int64_t, std::function<void()>> timedActions_;
    double lastTick_ = 0;
    Engine::Handle<ShowFPS> fpsMeter_;
    float renderHold_ = 0;
    float renderElapsed_ = 0;
    bool renderHoldFlag_ = false;
};
