#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/ClientEvent.h"
#include "client/ClientModule.h"
#include "client/EventManager.h"
#include "json/JToken.h"
#include "platform/AdType.h"

class JObject;

// Hands every analytics event to the SDK ("reportEvent"), and keeps the player's login
// counters (registration, first and last login, consecutive and total login days, runs), which
// it reports as user properties and retention events. Times are the game's local-epoch seconds.
// Saved as "ModAnalytics".
class AnalyticsManager : public ClientModule {
public:
    AnalyticsManager();

    // Null parameters are sent as an empty object. Members that would carry who the player is
    // (e-mail, name, user id, addresses) never leave the game: they are dropped and logged.
    void LogEvent(const std::string& name, const std::shared_ptr<JObject>& parameters);
    // The user property `key` alone.
    void SendUserProperty(std::string_view key, const JScalar& value);
    // Native ads at 1, 5, 10 and 20, rewarded videos at 5 and 6 watched to the end.
    void OnAdImpression(AdType type, int32_t count);
    // The left-over amount of coins (1001), magic wands (3001) and shuffles (3002); other items
    // report nothing.
    void ReportItemLeft(int32_t itemId, int32_t amount);

    int64_t RegisterTime() const { return registerTime_; }
    int64_t FirstLoginTime() const { return firstLoginTime_; }
    int64_t LastLoginTime() const { return lastLoginTime_; }
    int64_t LastLoginDay() const { return lastLoginDay_; }
    int32_t SeriesLoginDays() const { return seriesLoginDays_; }
    int32_t AccLoginDays() const { return accLoginDays_; }
    int32_t AccLoginCount() const { return accLoginCount_; }

    void InitData(Done done) override;
    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    void OnPause(bool paused) override;
    std::shared_ptr<JObject> ToJson() override;

    void OnDailyRefresh(ClientEvent id, const EventArgs& args);

private:
    void UpdateLoginSeries();

    int64_t registerTime_ = 0;
    int64_t firstLoginTime_ = 0;
    int64_t lastLoginTime_ = 0;
    int64_t lastLoginDay_ = 0;
    int32_t seriesLoginDays_ = 0;
    int32_t accLoginDays_ = 0;
    int32_t accLoginCount_ = 0;
};
