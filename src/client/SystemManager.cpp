/*
 * Drives timers from the frame update and keeps track of which local day was last refreshed.
 * OnUpdate lets a tick through when more than a second has passed, then runs the due one-off
 * actions before the repeating intervals. InitInfo restores the saved day and registers the daily
 * check as an ordinary interval, InitEnd makes the first check at once, and ResetInfo drops all
 * timers. Both day values are written back by ToJson.
 */
#include "client/SystemManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "client/ClientEvent.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "foundation/scene/ShowFPS.h"

namespace {

constexpr int64_t DaySeconds = 24 * 60 * 60;

}  // namespace

SystemManager::SystemManager() : ClientModule("ModSystem") {}

SystemManager::~SystemManager() = default;

Engine::Subscription SystemManager::AddAction(double seconds, std::function<void()> action, Engine::ListenerKey key,
                                              Engine::Owner owner) {
    // Timers are shared by exact interval value. An action that joins an existing timer also takes
    // over its last firing time, so its first wait may be shorter than the interval.
    auto& timer = intervals_[seconds];
    if (!timer) timer = std::make_shared<IntervalTimer>();
    return timer->action.Connect(std::move(owner), std::move(action), key);
}

Engine::Subscription SystemManager::AddInterval(double seconds, std::function<void()> action, Engine::Owner owner) {
    // The default key names no member function, so this registration is ended through its token or
    // owner, not through RemoveInterval.
    return AddAction(seconds, std::move(action), Engine::ListenerKey{}, std::move(owner));
}

void SystemManager::RemoveAction(double seconds, Engine::ListenerKey key) {
    auto found = intervals_.find(seconds);
    if (found == intervals_.end()) return;
    found->second->action.DisconnectLast(key);
    if (found->second->action.ListenerCount() == 0) intervals_.erase(found);
}

size_t SystemManager::IntervalCount() const {
    size_t count = 0;
    // Listeners can end with their owners between ticks, leaving an empty timer in the map until
    // the next clean-up, so the map's size would count too many.
    for (const auto& [seconds, timer] : intervals_)
        if (timer->action.ListenerCount() > 0) ++count;
    return count;
}

void SystemManager::DropIdleIntervals() {
    std::erase_if(intervals_, [](const auto& entry) { return entry.second->action.ListenerCount() == 0; });
}

void SystemManager::AddTimedAction(int64_t due, std::function<void()> action) {
    // An empty function is dropped here, because calling it later would throw.
    if (action) timedActions_.emplace(due, std::move(action));
}

void SystemManager::RunTimedActions() {
    const int64_t now = GameUtil::NowSeconds();
    std::vector<std::function<void()>> due;
    // An action due exactly now is included: with dues 100, 100 and 101 at time 100, the first two
    // run, in the order added.
    auto end = timedActions_.upper_bound(now);
    for (auto it = timedActions_.begin(); it != end; ++it) due.push_back(std::move(it->second));
    // The due entries leave the map before any of them runs, so an action may add timed actions or
    // reset the module. One added now waits for a later tick, even if already due.
    timedActions_.erase(timedActions_.begin(), end);
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Client::LogError(std::string("[ModSystem] A timed action failed: ") + e.what());
        } catch (...) {
            Client::LogError("[ModSystem] A timed action failed");
        }
    }
}

void SystemManager::RunIntervals(double now) {
    // Actions may add or remove intervals, or reset the module: walk a copy, and skip a timer
    // that left the map meanwhile.
    const std::vector<std::pair<double, std::shared_ptr<IntervalTimer>>> timers(intervals_.begin(), intervals_.end());
    for (const auto& [seconds, timer] : timers) {
        auto current = intervals_.find(seconds);
        if (current == intervals_.end() || current->second != timer) continue;
        // The comparison is strict. With an interval of 2 last fired at 10.0, a tick at 11.01 does
        // nothing and one at 12.02 fires. After a long stall it fires once, without catching up.
        if (seconds < now - timer->lastFire) {
            timer->lastFire = now;
            timer->action.Emit();
        }
    }
    DropIdleIntervals();
}

void SystemManager::OnUpdate() {
    if (Client::Inst == nullptr) return;
    const double now = Client::Inst->GetWorld().Clock().UnscaledTime();
    if (now - lastTick_ <= TickPeriod) return;
    lastTick_ = now;
    RunTimedActions();
    RunIntervals(now);
}

void SystemManager::SetRenderFrameInterval(int interval, float holdSeconds) {
    // The engine carries out the hold; the module keeps the request as it was made.
    if (Client::Inst) Client::Inst->GetWorld().App().SetRenderFrameInterval(interval, holdSeconds);
    renderHold_ = holdSeconds;
    renderElapsed_ = 0;
    renderHoldFlag_ = false;
}

ShowFPS* SystemManager::FpsMeter() const { return fpsMeter_.Get(); }

bool SystemManager::IsNewDay() const {
    const int64_t todayStart = GameUtil::TodayStartSeconds();
    // If day 10 was refreshed and the clock goes back to day 5, the first test passes again on day
    // 6, but the second holds the refresh off until day 11.
    return todayStart >= nextDailyTime_ && (!refreshedDay_ || todayStart > *refreshedDay_);
}

void SystemManager::DailyCheck() {
    // Just after a refresh the stored day end is less than 24 hours away, so a larger gap means
    // the clock went back.
    if (nextDailyTime_ - GameUtil::NowSeconds() > DaySeconds) {
        nextDailyTime_ = GameUtil::TodayEndSeconds();
        // An older save cannot tell whether today was refreshed; as it always did, it counts as
        // refreshed.
        if (!refreshedDay_) refreshedDay_ = nextDailyTime_;
        Client::Log("[ModSystem] The day last refreshed lies ahead of the clock; no refresh until a later day");
        SaveInfo(true);
        return;
    }
    if (!IsNewDay()) return;
    // Both values are set before the dispatch, so a listener that calls DailyCheck again finds the
    // day already done.
    nextDailyTime_ = GameUtil::TodayEndSeconds();
    refreshedDay_ = nextDailyTime_;
    Client::Log("[ModSystem] Daily refresh for a new day");
    if (Client::Inst && Client::Inst->Event) Client::Inst->Event->Dispatch(ClientEvent::DailyRefresh);
    SaveInfo(true);
}

void SystemManager::PreLoad(Done done) {
    if (Client::Inst && !fpsMeter_) {
        Engine::Node& node = Client::Inst->GetNode();
        ShowFPS* meter = node.Get<ShowFPS>();
        if (meter == nullptr) {
            meter = node.Add<ShowFPS>();
            // Only a meter added here takes its visibility from the configuration; one already on
            // the node keeps its own setting.
            meter->IsShow = Client::Inst->Config != nullptr && Client::Inst->Config->ShowFPS();
        }
        fpsMeter_ = Engine::Handle<ShowFPS>(meter);
    }
    ClientModule::PreLoad(std::move(done));
}

void SystemManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const std::shared_ptr<JObject> saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    nextDailyTime_ = saved->OptLong("DailyGapTime", 0);
    refreshedDay_.reset();
    // A missing value must stay distinct from a stored zero, since IsNewDay skips its second test
    // when the day is unknown.
    if (saved->Contains("RefreshedDay")) refreshedDay_ = saved->OptLong("RefreshedDay", 0);
    AddInterval<&SystemManager::DailyCheck>(DailyCheckInterval, this);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

void SystemManager::InitEnd() {
    DailyCheck();
    ClientModule::InitEnd();
}

void SystemManager::ResetInfo() {
    timedActions_.clear();
    // This drops every module's intervals, including the daily check, which InitInfo adds again.
    intervals_.clear();
    ClientModule::ResetInfo();
}

std::shared_ptr<JObject> SystemManager::ToJson() {
    auto json = JObject::New();
    json->Set("DailyGapTime", nextDailyTime_);
    if (refreshedDay_) json->Set("RefreshedDay", *refreshedDay_);
    return json;
}
