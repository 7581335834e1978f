/*
 * Plays the client without a screen and checks what it reports to analytics, reading the harness's
 * record of "reportEvent" calls as name and parameter object. Some tests run the client as the
 * harness starts it, others just the modules analytics needs, which keeps the daily refresh in the
 * test's hands. Time comes from two sources: WallClock moves the date that login days are counted
 * by, while the harness clock runs the frames. The record grows from start-up on, so tests that
 * care about later events note its size first and read from there.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "foundation/scene/ShowFPS.h"
#include "foundation/util/WallClock.h"
#include "platform/AnalyticsEvent.h"
#include "platform/AnalyticsManager.h"
#include "platform/ZUVManager.h"

namespace {

// In seconds, 86400, the unit WallClock::Advance is given here.
constexpr int64_t Day = 24 * 60 * 60;

// The client with only what analytics needs, so that nobody else raises the daily refresh.
void AnalyticsModules(Client& c) {
    c.AddModule(c.Config, std::make_unique<ConfigManager>());
    c.AddModule(c.ZUV, std::make_unique<ZUVManager>());
    c.AddModule(c.Event, std::make_unique<EventManager>());
    c.AddModule(c.Analytics, std::make_unique<AnalyticsManager>());
}

// One recorded call. Null parameters mean that the second argument was no object, which Check
// reports as an error of its own.
struct Reported {
    std::string name;
    std::shared_ptr<JObject> parameters;
};

// Builds the list anew from the whole record, in call order, so an index taken from an earlier
// result still points at the same event in a later one.
std::vector<Reported> Reports(PlatformHarness& h) {
    std::vector<Reported> reports;
    for (auto& call : h.Calls("reportEvent")) {
        auto args = call->OptArray("args");
        reports.push_back({args->At(0)->AsString(), args->At(1)->GetObject()});
    }
    return reports;
}

// The user property values of one key, in the order sent.
std::vector<std::string> Property(const std::vector<Reported>& reports, const std::string& key) {
    // Values are kept as JSON text, so a number 250 is compared as "250" and one list type serves
    // integers, fractions and booleans. Events of other names, or without the key, are passed
    // over.
    std::vector<std::string> values;
    for (const auto& r : reports)
        if (r.name == "UserProperty" && r.parameters && r.parameters->Contains(key))
            values.push_back(r.parameters->At(key)->ToString());
    return values;
}

std::vector<std::string> Retention(const std::vector<Reported>& reports) {
    std::vector<std::string> names;
    // rfind with position 0 is a prefix test. It takes both "login_day2" and "login_2days"; a
    // property such as "last_login_time" is a key under "UserProperty" and so does not show up
    // here.
    for (const auto& r : reports)
        if (r.name.rfind("login_", 0) == 0) names.push_back(r.name);
    return names;
}

// The names, keys and value kinds every analytics event must have.
enum class KindOf { Bool, Integer, Number, Text };
using Keys = std::map<std::string, KindOf>;

// The table Check looks events up in. An entry holds the keys an event may carry: a key outside it
// is an error, while a listed key that was not sent passes. An empty entry, as for "Game_Open",
// therefore allows no parameters at all. The shared key sets are function statics, built in order
// on the first call, so they must stand above the entries that copy them.
const std::map<std::string, Keys>& Events() {
    using K = KindOf;
    static const Keys level = {{"level_model", K::Text}, {"card_set", K::Integer}, {"u_level", K::Integer}};
    static const Keys ad = {{"ad_adtype", K::Text}, {"ad_reason", K::Text}};
    static const Keys iap = {{"iap_good_id", K::Text}, {"iap_order_name", K::Text}, {"order_entrance", K::Text},
                             {"pay_amount", K::Number}};
    // Copies the purchase keys and adds one, so a key added to the base set reaches the result
    // events too.
    static const Keys iapResult = [] {
        Keys k = iap;
        k["if_first"] = K::Bool;
        return k;
    }();
    static const Keys counts = {{"count_before", K::Integer}, {"count_after", K::Integer}};
    static const std::map<std::string, Keys> events = {
        {"Game_Open", {}},
        {"Level_Start", [] {
             Keys k = level;
             k["start_type"] = K::Text;
             return k;
         }()},
        {"Level_Success", [] {
             Keys k = level;
             k["u_time"] = K::Integer;
             return k;
         }()},
        {"Level_Replay", level},
        {"Ad_View", ad},
        {"Ad_Show", ad},
        {"Ad_Finish", ad},
        {"Ad_Click", ad},
        {"IAP_Any_Click", iap},
        {"IAP_Any_Success", iapResult},
        {"IAP_Any_Failed", iapResult},
        {"IAP_Page_Close", {{"page_name", K::Text}, {"if_pay", K::Bool}, {"duration", K::Integer}}},
        {"Coin_Add", [] {
             Keys k = counts;
             k["add_reason"] = K::Text;
             k["add_count"] = K::Integer;
             return k;
         }()},
        {"Coin_Use", {}},
        {"Tool_Add", [] {
             Keys k = counts;
             k["tool_name"] = K::Text;
             k["add_reason"] = K::Text;
             k["add_count"] = K::Integer;
             return k;
         }()},
        {"Tool_Use", [] {
             Keys k = counts;
             k["tool_name"] = K::Text;
             k["use_count"] = K::Integer;
             return k;
         }()},
        {"Feedback_Rate", {{"result", K::Text}, {"feedback", K::Text}}},
    };
    return events;
}

// The keys a "UserProperty" event may carry, one to an event. Kept apart from Events() because
// here the key, not the event name, decides the kind.
const Keys& UserProperties() {
    using K = KindOf;
    static const Keys keys = {
        {"if_no_ads", K::Bool},          {"register_time", K::Integer},  {"first_login_time", K::Integer},
        {"last_login_time", K::Integer}, {"series_login_days", K::Integer}, {"acc_login_days", K::Integer},
        {"acc_login_count", K::Integer}, {"FPS", K::Number},             {"coin_left", K::Integer},
        {"magic_left", K::Integer},      {"shuffle_left", K::Integer},   {"first_pay_time", K::Integer},
        {"acc_pay", K::Number},
    };
    return keys;
}

// Integer is judged by the printed text, since JSON has one number type: 3 prints as "3" and
// passes, while 2.5 or a number printed with an exponent fails. Number takes both, so a whole
// amount is still a valid "pay_amount".
bool IsKind(const std::shared_ptr<JToken>& value, KindOf kind) {
    switch (kind) {
        case KindOf::Bool: return value->IsBool();
        case KindOf::Text: return value->IsString();
        case KindOf::Number: return value->IsNumber();
        case KindOf::Integer: return value->IsNumber() && value->ToString().find_first_of(".eE") == std::string::npos;
    }
    return false;
}

// Empty when the event is one the game may send, else what is wrong with it.
std::string Check(const Reported& r) {
    // These names have their count built in, so they are matched as patterns and must carry no
    // parameters. regex_match needs the whole name to fit: "login_day2" passes, "login_day23" does
    // not and ends as an unknown event.
    static const std::regex patterns(
        "ad_native_impression_(1|5|10|20)|ad_reward_impression_(5|6)|login_day(2|3)|login_(2|3)days");
    if (!r.parameters) return "parameters are no object";
    if (std::regex_match(r.name, patterns)) return r.parameters->Count() == 0 ? "" : "parameters on " + r.name;
    if (r.name == "UserProperty") {
        // The count is tested before the key is read, because front() needs at least one key and a
        // second one would go unchecked.
        if (r.parameters->Count() != 1) return "a user property with " + std::to_string(r.parameters->Count()) + " keys";
        const std::string key = r.parameters->Keys().front();
        auto it = UserProperties().find(key);
        if (it == UserProperties().end()) return "unknown user property " + key;
        return IsKind(r.parameters->At(key), it->second) ? "" : "user property " + key + " of the wrong kind";
    }
    auto event = Events().find(r.name);
    if (event == Events().end()) return "unknown event " + r.name;
    // Stops at the first bad key, so a failure message names one key even when several are wrong.
    for (const std::string& key : r.parameters->Keys()) {
        auto k = event->second.find(key);
        if (k == event->second.end()) return r.name + " with unknown key " + key;
        if (!IsKind(r.parameters->At(key), k->second)) return r.name + "." + key + " of the wrong kind";
    }
    return "";
}

TEST(AnalyticsTest, EveryEventOfAHeadlessRunHasItsNamesKeysAndKinds) {
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    // The FPS property is expected an exact number of times further down, so a second component
    // beside one already there must be avoided.
    if (h.client().GetNode().Get<ShowFPS>() == nullptr) h.client().GetNode().Add<ShowFPS>();
    h.clock().Step(30);
    // Three days of play, an ad, a pause for the FPS, the bag's counts. The system module raises
    // the daily refresh on its own; where it did not, the test does.
    auto& analytics = *h.client().Analytics;
    // The first round moves no time. If the start already counted its login day, before is above 0
    // and nothing is dispatched; otherwise the test raises the refresh. Later rounds move the date
    // by a day, give the game a little time to notice, and dispatch only if the counter has not
    // moved. Each day is thus counted once, which the total of 3 relies on.
    for (int day = 0; day < 3; ++day) {
        const int32_t before = analytics.AccLoginDays();
        if (day > 0) {
            WallClock::Advance(Day);
            h.clock().Advance(3);
        }
        if (analytics.AccLoginDays() == before && !(day == 0 && before > 0))
            h.client().Event->Dispatch(ClientEvent::DailyRefresh);
    }
    EXPECT_EQ(analytics.AccLoginDays(), 3);
    h.client().ZUV->ShowVideoAds("RefillProp", nullptr, nullptr, nullptr);
    // The ad's answers must have arrived before the test pauses the world, or the two pauses would
    // overlap and the FPS count would be off.
    h.StepUntil([&] { return h.sdk().PendingCount() == 0; });
    h.world().ApplicationPause(true);
    h.world().ApplicationPause(false);
    // Goes one below and one above the reported counts: of 1 to 7, rewarded video reports 5 and 6.
    for (int count = 1; count <= 7; ++count) analytics.OnAdImpression(AdType::Video, count);
    analytics.ReportItemLeft(1001, 250);
    analytics.ReportItemLeft(3001, 2);
    analytics.ReportItemLeft(5001, 1);
    AnalyticsEvent::GameOpen.Send();

    const auto reports = Reports(h);
    std::set<std::string> names;
    for (const auto& r : reports) {
        EXPECT_EQ(Check(r), "") << r.name << " " << (r.parameters ? r.parameters->ToString() : "");
        names.insert(r.name);
    }
    // The names are in a set, so a count of 1 says that the event was sent at least once, not
    // exactly once.
    for (const char* expected : {"UserProperty", "Game_Open", "login_day2", "login_2days", "login_day3",
                                 "login_3days", "ad_reward_impression_5", "ad_reward_impression_6"})
        EXPECT_EQ(names.count(expected), 1u) << expected;
    // The ad's pause and resume, and the test's.
    EXPECT_EQ(Property(reports, "FPS").size(), 4u);
    EXPECT_EQ(Property(reports, "coin_left"), std::vector<std::string>{"250"});
    EXPECT_EQ(Property(reports, "magic_left"), std::vector<std::string>{"2"});
}

// Two kinds of retention event are told apart. "login_day3" depends on the days since registering,
// "login_3days" on an unbroken run. With refreshes on days 0 and 2 the first is sent, but the
// missed day puts the run back to 1, so the second is not.
TEST(AnalyticsTest, LoginCountersFollowTheDaysOfPlay) {
    struct Row {
        const char* name;
        // Must ascend, as the loop advances the clock by the difference to the previous entry: 0,
        // 1, 2, 5 become steps of 0, 1, 1 and 3 days.
        std::vector<int> days;  // days after registering with a daily refresh
        std::vector<std::string> retention;
        std::vector<std::string> series;  // "series_login_days", the load's value first
    };
    const std::vector<Row> rows = {
        {"three days in a row, then a gap", {0, 1, 2, 5},
         {"login_day2", "login_2days", "login_day3", "login_3days"}, {"0", "1", "2", "3", "1"}},
        {"a day missed", {0, 2}, {"login_day3"}, {"0", "1", "1"}},
        {"the first day only", {0}, {}, {"0", "1"}},
    };
    for (const Row& row : rows) {
        // A new harness for each row, so counters and recorded events start afresh.
        PlatformHarness h({}, &AnalyticsModules);
        ASSERT_TRUE(h.StartUp()) << row.name;
        auto& analytics = *h.client().Analytics;
        EXPECT_EQ(analytics.AccLoginCount(), 1) << row.name;
        EXPECT_EQ(analytics.RegisterTime(), analytics.FirstLoginTime()) << row.name;
        int today = 0;
        for (int day : row.days) {
            WallClock::Advance((day - today) * Day);
            today = day;
            h.client().Event->Dispatch(ClientEvent::DailyRefresh);
        }
        const auto reports = Reports(h);
        EXPECT_EQ(Retention(reports), row.retention) << row.name;
        EXPECT_EQ(Property(reports, "series_login_days"), row.series) << row.name;
        EXPECT_EQ(analytics.AccLoginDays(), static_cast<int32_t>(row.days.size())) << row.name;
        // The property is sent repeatedly; the last value has to agree with the counter.
        EXPECT_EQ(Property(reports, "acc_login_days").back(), std::to_string(row.days.size())) << row.name;
    }
}

TEST(AnalyticsTest, ALoadCountsTheRunAndKeepsTheFirstTimes) {
    PlatformHarness h({}, &AnalyticsModules);
    ASSERT_TRUE(h.StartUp());
    const size_t before = Reports(h).size();
    // A second manager beside the client's own, loaded by hand from a document with known numbers.
    // Its events go into the same record, which is why the size was noted before.
    AnalyticsManager again;
    auto doc = JObject::Parse(R"({"ModAnalytics": {"RegisterTime": 1000, "FirstLoginTime": 1001,
        "LastLoginTime": 5, "LastLoginDay": 900, "SeriesLoginDays": 4, "AccLoginDays": 9, "AccLoginCount": 11}})");
    int done = 0;
    again.InitInfo(doc, [&] { ++done; });
    // The object is a local declared after the harness and so is destroyed first. Its listener has
    // to go, or a later refresh would call into a destroyed object.
    h.client().Event->RemoveListener<&AnalyticsManager::OnDailyRefresh>(ClientEvent::DailyRefresh, &again);
    EXPECT_EQ(done, 1);
    // The load itself counts as a login: 11 becomes 12. The last login time is replaced by the
    // present, while the day counters wait for a refresh and keep 900, 4 and 9.
    EXPECT_EQ(again.AccLoginCount(), 12);
    EXPECT_EQ(again.LastLoginTime(), h.client().Analytics->LastLoginTime());
    EXPECT_EQ(again.ToJson()->ToString(),
              R"({"RegisterTime":1000,"FirstLoginTime":1001,"LastLoginTime":)" +
                  std::to_string(again.LastLoginTime()) +
                  R"(,"LastLoginDay":900,"SeriesLoginDays":4,"AccLoginDays":9,"AccLoginCount":12})");
    auto reports = Reports(h);
    std::vector<std::string> sent;
    for (size_t i = before; i < reports.size(); ++i) sent.push_back(reports[i].parameters->ToString());
    // The order is part of the check: the load sends six properties, with the values after
    // counting, hence 12 and not the stored 11.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"register_time":1000})", R"({"first_login_time":1001})",
                        R"({"last_login_time":)" + std::to_string(again.LastLoginTime()) + "}",
                        R"({"series_login_days":4})", R"({"acc_login_days":9})", R"({"acc_login_count":12})"}));
}

TEST(AnalyticsTest, PairsBecomeOneFlatObject) {
    Engine::LogCapture log;
    struct Row {
        const char* name;
        // Keys and values alternate. A later value replaces an earlier one under the same key, a
        // key that is a number becomes its text, and an odd number of elements gives an empty
        // object and an error line. 5000000000 does not fit 32 bits, so it shows that wide
        // integers keep their value.
        std::vector<JScalar> pairs;
        std::string json;
        bool error;
    };
    const std::vector<Row> rows = {
        {"nothing", {}, "{}", false},
        {"every kind", {"b", true, "i", 3, "l", int64_t(5000000000), "f", 1.5f, "d", 2.25, "t", "Main"},
         R"({"b":true,"i":3,"l":5000000000,"f":1.5,"d":2.25,"t":"Main"})", false},
        {"a key twice", {"k", 1, "k", 2}, R"({"k":2})", false},
        {"a key that is no text", {5, "five"}, R"({"5":"five"})", false},
        {"three elements", {"a", 1, "b"}, "{}", true},
    };
    for (const Row& row : rows) {
        // The capture outlives the row, so an error left by one row would count against the next.
        log.Clear();
        EXPECT_EQ(AnalyticsEvent::PairsToJson(row.pairs)->ToString(), row.json) << row.name;
        EXPECT_EQ(log.Contains("参数必须成对！"), row.error) << row.name;
    }
}

TEST(AnalyticsTest, NoPersonalMemberLeavesTheGame) {
    Engine::LogCapture log;
    PlatformHarness h({}, &AnalyticsModules);
    ASSERT_TRUE(h.StartUp());
    // "Email" and "user_id" are dropped together with their values, and the other pairs keep their
    // order. "iap_order_name" stays although it is no key of this event's table entry, so the
    // filter goes by personal keys and not by that table.
    AnalyticsEvent::FeedbackRate.Send(
        {"result", "not5-star", "Email", "player@example.com", "user_id", "abc", "iap_order_name", "No Ads"});
    auto reports = Reports(h);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().parameters->ToString(), R"({"result":"not5-star","iap_order_name":"No Ads"})");
    // The log is a second way out for the value, so it is searched as well.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("player@example.com"), std::string::npos) << line;
}

TEST(AnalyticsTest, AdImpressionsAtTheirCountsOnly) {
    PlatformHarness h({}, &AnalyticsModules);
    ASSERT_TRUE(h.StartUp());
    const size_t before = Reports(h).size();
    auto& analytics = *h.client().Analytics;
    // Holds the reported counts and their neighbours. Each count goes to video, native and inter
    // in turn, which fixes the expected order: 1 gives a native event, 5 a reward and then a
    // native one, 6 a reward one, 10 and 20 a native one each. Inter adds nothing at any of them.
    for (int count : {0, 1, 2, 5, 6, 7, 10, 20, 21}) {
        analytics.OnAdImpression(AdType::Video, count);
        analytics.OnAdImpression(AdType::Native, count);
        analytics.OnAdImpression(AdType::Inter, count);
    }
    auto reports = Reports(h);
    std::vector<std::string> names;
    for (size_t i = before; i < reports.size(); ++i) names.push_back(reports[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_native_impression_1", "ad_reward_impression_5",
                                               "ad_native_impression_5", "ad_reward_impression_6",
                                               "ad_native_impression_10", "ad_native_impression_20"}));
}

}  // namespace
