#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "json/JToken.h"

class JObject;

// One named analytics event. Senders pass key/value pairs as one flat list, keys first:
//   AnalyticsEvent::LevelStart.Send({"level_model", "Main", "start_type", "New", "card_set", 1, "u_level", 3});
// A user property is the event "UserProperty" with exactly one pair.
class AnalyticsEvent {
public:
    constexpr explicit AnalyticsEvent(std::string_view name) : eventName(name) {}

    std::string_view EventName() const { return eventName; }
    void Send(const std::vector<JScalar>& pairs = {}) const;

    // The pairs as a flat object: a key's text form names the member, a later pair with the same
    // key wins. An odd-length list is logged and gives an empty object.
    static std::shared_ptr<JObject> PairsToJson(const std::vector<JScalar>& pairs);

    static const AnalyticsEvent UserProperty;
    static const AnalyticsEvent GameOpen;
    static const AnalyticsEvent LevelStart;
    static const AnalyticsEvent LevelSuccess;
    static const AnalyticsEvent LevelReplay;
    static const AnalyticsEvent AdView;
    static const AnalyticsEvent AdShow;
    static const AnalyticsEvent AdFinish;
    static const AnalyticsEvent AdClick;
    static const AnalyticsEvent IapAnyClick;
    static const AnalyticsEvent IapAnySuccess;
    static const AnalyticsEvent IapAnyFailed;
    static const AnalyticsEvent IapPageClose;
    static const AnalyticsEvent CoinAdd;
    static const AnalyticsEvent CoinUse;
    static const AnalyticsEvent ToolAdd;
    static const AnalyticsEvent ToolUse;
    static const AnalyticsEvent FeedbackRate;

private:
    std::string_view eventName;
};

inline constexpr AnalyticsEvent AnalyticsEvent::UserProperty{"UserProperty"};
inline constexpr AnalyticsEvent AnalyticsEvent::GameOpen{"Game_Open"};
inline constexpr AnalyticsEvent AnalyticsEvent::LevelStart{"Level_Start"};
inline constexpr AnalyticsEvent AnalyticsEvent::LevelSuccess{"Level_Success"};
inline constexpr AnalyticsEvent AnalyticsEvent::LevelReplay{"Level_Replay"};
inline constexpr AnalyticsEvent AnalyticsEvent::AdView{"Ad_View"};
inline constexpr AnalyticsEvent AnalyticsEvent::AdShow{"Ad_Show"};
inline constexpr AnalyticsEvent AnalyticsEvent::AdFinish{"Ad_Finish"};
inline constexpr AnalyticsEvent AnalyticsEvent::AdClick{"Ad_Click"};
inline constexpr AnalyticsEvent AnalyticsEvent::IapAnyClick{"IAP_Any_Click"};
inline constexpr AnalyticsEvent AnalyticsEvent::IapAnySuccess{"IAP_Any_Success"};
inline constexpr AnalyticsEvent AnalyticsEvent::IapAnyFailed{"IAP_Any_Failed"};
inline constexpr AnalyticsEvent AnalyticsEvent::IapPageClose{"IAP_Page_Close"};
inline constexpr AnalyticsEvent AnalyticsEvent::CoinAdd{"Coin_Add"};
inline constexpr AnalyticsEvent AnalyticsEvent::CoinUse{"Coin_Use"};
inline constexpr AnalyticsEvent AnalyticsEvent::ToolAdd{"Tool_Add"};
inline constexpr AnalyticsEvent AnalyticsEvent::ToolUse{"Tool_Use"};
inline constexpr AnalyticsEvent AnalyticsEvent::FeedbackRate{"Feedback_Rate"};
