/*
 * Passes events to the SDK bridge after dropping personal members, and maintains the login
 * counters behind the retention events. InitInfo restores the counters, counts this start and
 * subscribes to the daily refresh; each refresh then advances the day counters through
 * UpdateLoginSeries. SendUserProperty also ends in LogEvent, by way of AnalyticsEvent::Send, so
 * the filter there covers user properties too. ToJson writes the member names InitInfo reads, and
 * the two must change together.
 */
#include "platform/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "client/Client.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Node.h"
#include "json/JObject.h"
#include "foundation/scene/ShowFPS.h"
#include "platform/AnalyticsEvent.h"
#include "platform/ZUVManager.h"

namespace {

constexpr int64_t DaySeconds = 24 * 60 * 60;

constexpr int32_t CoinId = 1001;
constexpr int32_t MagicId = 3001;
constexpr int32_t ShuffleId = 3002;

bool IsPersonalKey(std::string_view key) {
    static constexpr std::array<std::string_view, 8> Personal = {"email",    "name", "nickname", "nick_name",
                                                                 "userid",   "user_id", "url", "address"};
    // The whole key is compared without regard to case: "URL" matches "url", while "url_count"
    // does not.
    std::string lower(key);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(Personal.begin(), Personal.end(), lower) != Personal.end();
}


}  // namespace

AnalyticsManager::AnalyticsManager() : ClientModule("ModAnalytics") {}

void AnalyticsManager::LogEvent(const std::string& name, const std::shared_ptr<JObject>& parameters) {
    auto json = parameters ? parameters : JObject::New();
    for (const std::string& key : json->Keys()) {
        if (!IsPersonalKey(key)) continue;
        Client::LogError("[ModAnalytics] " + name + ": personal member " + key + " left out");
        // This edits the caller's own object, which has lost the member once the call returns.
        json->Remove(key);
    }
    if (Client::Inst != nullptr && Client::Inst->ZUV != nullptr) Client::Inst->ZUV->ReportEvent(name, json);
}

void AnalyticsManager::SendUserProperty(std::string_view key, const JScalar& value) {
    AnalyticsEvent::UserProperty.Send({std::string(key), value});
}

void AnalyticsManager::OnAdImpression(AdType type, int32_t count) {
    // Counts are matched exactly, so a caller has to report each one as it is reached: the fifth
    // native ad gives ad_native_impression_5, the sixth nothing.
    if (type == AdType::Native && (count == 1 || count == 5 || count == 10 || count == 20))
        LogEvent(TextFormat::FormatValues("ad_native_impression_{0}", count), nullptr);
    else if (type == AdType::Video && (count == 5 || count == 6))
        LogEvent(TextFormat::FormatValues("ad_reward_impression_{0}", count), nullptr);
}

void AnalyticsManager::ReportItemLeft(int32_t itemId, int32_t amount) {
    switch (itemId) {
        case CoinId: SendUserProperty("coin_left", amount); break;
        case MagicId: SendUserProperty("magic_left", amount); break;
        case ShuffleId: SendUserProperty("shuffle_left", amount); break;
        default: break;
    }
}

void AnalyticsManager::InitData(Done done) {
    if (Client::Inst != nullptr && Client::Inst->ZUV != nullptr) Client::Inst->ZUV->ReplyStatusTrue(nullptr);
    ClientModule::InitData(std::move(done));
}

void AnalyticsManager::InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) {
    const int64_t now = GameUtil::NowSeconds();
    auto saved = allModInfo ? allModInfo->OptObject(Name()) : JObject::New();
    // A player without saved state gets the present moment for both times; later starts read the
    // stored value back.
    registerTime_ = saved->OptLong("RegisterTime", now);
    firstLoginTime_ = saved->OptLong("FirstLoginTime", now);
    lastLoginTime_ = now;
    lastLoginDay_ = saved->OptLong("LastLoginDay", 0);
    seriesLoginDays_ = saved->OptInt("SeriesLoginDays", 0);
    accLoginDays_ = saved->OptInt("AccLoginDays", 0);
    accLoginCount_ = saved->OptInt("AccLoginCount", 0) + 1;
    SaveInfo(true);
    if (Client::Inst != nullptr && Client::Inst->Event != nullptr)
        Client::Inst->Event->AddListener<&AnalyticsManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
    SendUserProperty("register_time", registerTime_);
    SendUserProperty("first_login_time", firstLoginTime_);
    SendUserProperty("last_login_time", lastLoginTime_);
    SendUserProperty("series_login_days", seriesLoginDays_);
    SendUserProperty("acc_login_days", accLoginDays_);
    SendUserProperty("acc_login_count", accLoginCount_);
    ClientModule::InitInfo(allModInfo, std::move(done));
}

void AnalyticsManager::OnDailyRefresh(ClientEvent, const EventArgs&) {
    // The total is raised before UpdateLoginSeries runs, because that method compares it with the
    // day number.
    ++accLoginDays_;
    UpdateLoginSeries();
    SendUserProperty("acc_login_days", accLoginDays_);
    SaveInfo(true);
}

void AnalyticsManager::UpdateLoginSeries() {
    const int64_t todayEnd = GameUtil::TodayEndSeconds();
    // Whole days from registration to the end of today. Registered at 10:00, the same day gives 14
    // h / 24 = 0 and the next day 38 h / 24 = 1, so n is 2 and login_day2 is sent.
    const int64_t days = (todayEnd - registerTime_) / DaySeconds;
    if (days == 1 || days == 2) {
        const int32_t n = static_cast<int32_t>(days) + 1;
        LogEvent(TextFormat::FormatValues("login_day{0}", n), nullptr);
        // Sent as well when no day was missed: on day 3 the total of login days must also be 3.
        if (n == accLoginDays_) LogEvent(TextFormat::FormatValues("login_{0}days", n), nullptr);
    }
    // 0 means no day was recorded yet. A quotient of 1 puts the last recorded day right before
    // today and extends the series; a gap of two days or more starts it again at 1.
    if (lastLoginDay_ == 0 || (todayEnd - lastLoginDay_) / DaySeconds == 1)
        ++seriesLoginDays_;
    else
        seriesLoginDays_ = 1;
    SendUserProperty("series_login_days", seriesLoginDays_);
    lastLoginDay_ = GameUtil::NowSeconds();
}

void AnalyticsManager::OnPause(bool paused) {
    // The flag is not tested, so the average goes out on pausing and on resuming alike.
    ShowFPS* meter = Client::Inst != nullptr ? Client::Inst->GetNode().Get<ShowFPS>() : nullptr;
    if (meter != nullptr) SendUserProperty("FPS", meter->AvgValue());
    ClientModule::OnPause(paused);
}

std::shared_ptr<JObject> AnalyticsManager::ToJson() {
    auto json = JObject::New();
    json->Set("RegisterTime", registerTime_);
    json->Set("FirstLoginTime", firstLoginTime_);
    // InitInfo does not read this one back; it sets the last login to the current time.
    json->Set("LastLoginTime", lastLoginTime_);
    json->Set("LastLoginDay", lastLoginDay_);
    json->Set("SeriesLoginDays", seriesLoginDays_);
    json->Set("AccLoginDays", accLoginDays_);
    json->Set("AccLoginCount", accLoginCount_);
    return json;
}
