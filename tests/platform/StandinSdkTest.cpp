/*
 * Runs a StandinSdk by itself, with no game around it, and reads what it puts into an SdkInbox. A
 * test makes calls, moves the sdk's time on with Advance, which takes a point in time and not a
 * step, then drains the inbox and compares the texts. An answer reads as a callback id, a bar and
 * its content; an event has its name before the bar. Purchases are kept in StandinState.json under
 * the data folder, so a second StandinSdk over the same folder plays the game's next start.
 * Scenario texts set outcomes, faults, ad readiness and the network.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "platform/SdkInbox.h"
#include "platform/ZUVBridgeProxy.h"
#include "platform/standin/StandinScenario.h"
#include "platform/standin/StandinSdk.h"

namespace fs = std::filesystem;

namespace {

// Keys left out keep their defaults, so a test names just what it bends: a bare {} still has the
// network on and the default products.
StandinScenario Scenario(const std::string& json) { return StandinScenario::FromJson(JObject::Parse(json)); }

// Draining empties the inbox, so a second call gives only what has arrived since the first. The
// message kind is dropped; callbacks and events are told apart by what stands before the bar.
std::vector<std::string> Texts(SdkInbox& inbox) {
    std::vector<std::string> texts;
    for (auto& m : inbox.Drain()) texts.push_back(m.text);
    return texts;
}

// The game may rely on a call returning before its answer comes. With the default delay of 0.1, a
// call made at 0 has nothing in the inbox at 0.05 and something at 0.15.
TEST(StandinSdkTest, NothingIsAnsweredInsideTheCall) {
    TempFolder data;
    SdkInbox inbox;
    StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), {}});
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"init", [&] { sdk.Init(1); }},
        {"updatePrice", [&] { sdk.UpdatePrice(R"({"standin.magic.three":0})"); }},
        {"purchases", [&] { sdk.Purchases(R"({"storeID":"standin.magic.three","type":0})", 2); }},
        {"queryPurchases", [&] { sdk.QueryPurchases(R"({"type":1})", 3); }},
        {"showVideoAds", [&] { sdk.ShowVideoAds("RefillProp", 4, 5, -1); }},
        {"signIn", [&] { sdk.SignIn("Google", 6); }},
        {"getCloudFileUrl", [&] { sdk.GetCloudFileUrl("AllModInfo", 7); }},
    };
    // Shared by all rows, since one sdk serves them and its time has to grow. The first row looks
    // at 0.05, 0.15 and 10.15; the second makes its call at 10.15.
    double now = 0;
    for (const auto& [name, call] : calls) {
        call();
        EXPECT_EQ(inbox.Count(), 0u) << name;
        sdk.Advance(now += 0.05);
        EXPECT_EQ(inbox.Count(), 0u) << name;
        sdk.Advance(now += 0.1);
        EXPECT_GT(inbox.Count(), 0u) << name;
        // A video plays on; its end comes later.
        sdk.Advance(now += 10);
        // The next row expects an inbox of zero right after its call, so whatever this one brought
        // has to go.
        inbox.Drain();
    }
}

// The outcome comes from the scenario by store id. A refusal still answers, with nothing after the
// bar, while the outcome "none" leaves the caller waiting for good.
TEST(StandinSdkTest, EachProductAnswersAsItsOutcomeSays) {
    struct Row {
        const char* storeId;
        std::string expected;  // the callback message; empty: none at all
    };
    // The number before the bar is the callback id, which counts up with the rows, so moving a row
    // changes the expected texts: standin.unknown stands fifth and gets 5|. The name holds a bar
    // on purpose, to show that content is passed on as it is and only the first bar parts id from
    // content.
    const std::vector<Row> rows = {
        {"standin.paid", R"(1|{"storeID":"standin.paid","name":"Wand | x3","orderId":"standin-1"})"},
        {"standin.cancelled", "2|"},
        {"standin.failed", "3|"},
        {"standin.silent", ""},
        {"standin.unknown", "5|"},
    };
    TempFolder data;
    SdkInbox inbox;
    StandinSdk sdk(inbox, Scenario(R"({"Products": {
        "standin.paid": {"Outcome": "paid"}, "standin.cancelled": {"Outcome": "cancelled"},
        "standin.failed": {"Outcome": "failed"}, "standin.silent": {"Outcome": "none"}}})"),
                   {data.Path(), {}});
    int id = 0;
    double now = 0;
    for (const Row& row : rows) {
        sdk.Purchases(std::string(R"({"storeID":")") + row.storeId + R"(","name":"Wand | x3","type":0})", ++id);
        // A whole minute for each row, so that the silent product is shown to be silent and not
        // just slow.
        sdk.Advance(now += 60);
        const auto texts = Texts(inbox);
        if (row.expected.empty()) {
            EXPECT_TRUE(texts.empty()) << row.storeId;
        } else {
            // Exactly one: a second answer would fail here, and an empty list must stop the test
            // before texts[0] is read.
            ASSERT_EQ(texts.size(), 1u) << row.storeId;
            EXPECT_EQ(texts[0], row.expected) << row.storeId;
        }
    }
    // Only what was paid can be consumed.
    sdk.Consumable(R"({"storeID":"standin.paid","type":0})", 10);
    // The purchase was used up by the call before, so the same order now gets an empty answer, as
    // does the cancelled one below.
    sdk.Consumable(R"({"storeID":"standin.paid","type":0})", 11);
    sdk.Consumable(R"({"storeID":"standin.cancelled","type":0})", 12);
    sdk.Advance(now += 1);
    EXPECT_EQ(Texts(inbox), (std::vector<std::string>{R"(10|{"storeID":"standin.paid"})", "11|", "12|"}));
}

// Type 2 products are kept under Owned and outlast a consume; type 0 products wait under
// Unconsumed until they are consumed.
TEST(StandinSdkTest, OwnedItemsSurviveARestart) {
    TempFolder data;
    {
        SdkInbox inbox;
        StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), {}});
        // Time is not moved in this block, so no answer goes out. What the file holds afterwards
        // was therefore stored by the calls themselves.
        sdk.Purchases(R"({"storeID":"standin.noads.weekly","type":2})", 1);
        sdk.Purchases(R"({"storeID":"standin.magic.three","type":0})", 2);
        // Consuming a type 2 product must not take it away: the weekly one is still on file below,
        // while the type 0 one consumed next is gone.
        sdk.Consumable(R"({"storeID":"standin.noads.weekly","type":2})", 3);
        sdk.Consumable(R"({"storeID":"standin.magic.three","type":0})", 4);
    }
    // Written whole, nothing left half-done beside it.
    for (const auto& entry : fs::directory_iterator(data.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    auto state = JObject::Parse(*Engine::AtomicFile::ReadAllText(data.Path() / "StandinState.json"));
    // The value beside each store id is its product type, here 2.
    EXPECT_EQ(state->OptObject("Owned")->ToString(), R"({"standin.noads.weekly":2})");
    EXPECT_EQ(state->OptObject("Unconsumed")->ToString(), "{}");

    SdkInbox inbox;
    // This run owns items from two sources: the monthly one from the scenario, the weekly one from
    // the file of the run before. The monthly one is owned but not active, which sets the two
    // kinds of question below apart.
    StandinSdk sdk(inbox, Scenario(R"({"Products": {"standin.noads.monthly": {"Active": false}},
                                      "Owned": ["standin.noads.monthly"]})"),
                   {data.Path(), {}});
    // Asking by type lists what is owned, active or not, and merges both sources, so monthly and
    // weekly both come back.
    sdk.QueryPurchases(R"({"type":2})", 1);
    sdk.QueryPurchases(R"({"type":0})", 2);
    // A subscription check counts only active ones. Weekly is available; monthly is owned but
    // inactive and yearly is not owned, so both are refused. Result names the active subscriptions
    // whichever product was asked about, which is why all three answers list weekly.
    sdk.CheckSubscription(R"({"storeID":"standin.noads.weekly","type":2})", 3);
    sdk.CheckSubscription(R"({"storeID":"standin.noads.monthly","type":2})", 4);
    sdk.CheckSubscription(R"({"storeID":"standin.noads.yearly","type":2})", 5);
    sdk.Advance(1);
    EXPECT_EQ(Texts(inbox), (std::vector<std::string>{
                                R"(1|{"Result":["standin.noads.monthly","standin.noads.weekly"]})",
                                R"(2|{"Result":[]})",
                                R"(3|{"IsAvailable":true,"Result":["standin.noads.weekly"]})",
                                R"(4|{"IsAvailable":false,"Result":["standin.noads.weekly"]})",
                                R"(5|{"IsAvailable":false,"Result":["standin.noads.weekly"]})",
                            }));
}

// A fault is set under the name of one method and changes how its answer is delivered, not what
// the method decides. The failed sign-out gives a fixed content to compare with.
TEST(StandinSdkTest, FaultsBendTheAnswersOfTheirMethod) {
    const std::string answer = R"({"Status":false})";
    struct Row {
        const char* fault;
        double at;                        // when to look
        std::vector<std::string> texts;   // what has arrived by then
    };
    // A late fault's delay replaces the usual one and is not added to it: the answer is missing at
    // 4.9 and there at 5.0, not at 5.1. The plain malformed form cuts the content in half: 16
    // characters become 8, so 1|{"Status arrives. The form nobar sends the id alone, and badid
    // spoils the id but leaves the content whole.
    const std::vector<Row> rows = {
        {R"({"Kind": "late", "Delay": 5})", 4.9, {}},
        {R"({"Kind": "late", "Delay": 5})", 5.0, {"1|" + answer}},
        {R"({"Kind": "none"})", 1000, {}},
        {R"({"Kind": "duplicate"})", 1, {"1|" + answer, "1|" + answer}},
        {R"({"Kind": "malformed"})", 1, {"1|" + answer.substr(0, answer.size() / 2)}},
        {R"({"Kind": "malformed", "Form": "nobar"})", 1, {"1"}},
        {R"({"Kind": "malformed", "Form": "badid"})", 1, {"x1|" + answer}},
    };
    // A new sdk for each row, so that its time starts at zero and "at" can be read as seconds
    // since the call.
    for (const Row& row : rows) {
        TempFolder data;
        SdkInbox inbox;
        StandinSdk sdk(inbox, Scenario(std::string(R"({"SignOut": {"Outcome": "failed"}, "Faults": {"signOut": )") +
                                       row.fault + "}}"),
                       {data.Path(), {}});
        sdk.SignOut(1);
        // Other methods keep their manners.
        sdk.SignIn("Google", 2);
        sdk.Advance(row.at);
        // The sign-in answer is left out by its 2| prefix and is not compared. Filtering on that,
        // and not on 1|, keeps the spoilt forms "1" and "x1|" in the list, which the rows need to
        // see.
        std::vector<std::string> texts;
        for (auto& t : Texts(inbox))
            if (t.rfind("2|", 0) != 0) texts.push_back(t);
        EXPECT_EQ(texts, row.texts) << row.fault << " at " << row.at;
    }
}

// The calls are chosen so that the player's data turns up in different places: in the sign-in
// answer, in cloud file names, in a local path and in a file address. None of them may reach the
// trace.
TEST(StandinSdkTest, TheTraceKeepsEveryCallAndMessageButNoneOfThePlayer) {
    TempFolder data;
    const fs::path trace = data.Path() / "trace.jsonl";
    {
        SdkInbox inbox;
        StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), trace});
        sdk.SetCallback(ZUVBridgeProxy());
        sdk.SignIn("Google", 1);
        Engine::AtomicFile::WriteAllText(data.Path() / "standin_player" / "AllModInfo", "{}");
        sdk.UploadCloudFile("standin_player/AllModInfo", (data.Path() / "standin_player" / "AllModInfo").string(),
                            R"({"Level":3})", 2);
        sdk.GetCloudFileUrl("standin_player/AllModInfo", 3);
        sdk.ReportEvent("Game_Open", "{}");
        // Messages are traced when they go out and not when they are asked for, so the three
        // answers follow all five calls in the trace.
        sdk.Advance(1);
    }
    const std::string text = *Engine::AtomicFile::ReadAllText(trace);
    for (const char* personal : {"player@example.com", "standin_player", "Stand-in Player", "file://"})
        EXPECT_EQ(text.find(personal), std::string::npos) << personal;
    // The local path handed to the upload must not be written down either, whatever folder the
    // test runs in.
    EXPECT_EQ(text.find(data.Path().string()), std::string::npos);

    std::vector<std::string> kinds;
    std::shared_ptr<JObject> signInAnswer;
    size_t start = 0;
    // The trace holds one JSON object to a line, each ended by a newline. Text after the last
    // newline would not be read.
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        auto line = JObject::Parse(text.substr(start, end - start));
        // A line for a call has the key "call"; a message has "head", the part before its bar.
        kinds.push_back(line->Contains("call") ? line->OptString("call", "") : line->OptString("head", ""));
        if (line->OptString("head", "") == "1") signInAnswer = line->OptObject("content");
    }
    // Five calls but three answers: setCallback and reportEvent take no callback id.
    EXPECT_EQ(kinds, (std::vector<std::string>{"setCallback", "signIn", "uploadCloudFile", "getCloudFileUrl",
                                               "reportEvent", "1", "2", "3"}));
    ASSERT_TRUE(signInAnswer);
    // Only the values are hidden. The keys and Status stay, so the trace still shows what kind of
    // answer the game got.
    EXPECT_EQ(signInAnswer->ToString(),
              R"({"Status":true,"UserID":"<redacted>","Email":"<redacted>","Name":"<redacted>"})");
}

// Each bad value is dropped by itself and named in the log by its path, and the rest of the
// scenario still counts.
TEST(StandinSdkTest, AScenarioValueOfTheWrongKindKeepsTheDefault) {
    // Has to stand before the scenario is read, since the warnings are logged during the reading.
    Engine::LogCapture log;
    auto s = Scenario(R"({"Delay": "soon", "Channel": 7, "Ads": {"Video": {"Outcome": "maybe", "Ready": "yes"}},
                          "Products": {"standin.odd": 5, "standin.magic.three": {"Type": 9, "Price": "$1.49"}},
                          "Faults": {"init": {"Kind": "sometimes"}}})");
    EXPECT_EQ(s.delay, 0.1);
    EXPECT_EQ(s.channel, "standin");
    EXPECT_EQ(s.video.outcome, StandinScenario::AdOutcome::Finish);
    EXPECT_TRUE(s.video.ready);
    // The number 5 is no product description, so there is no such product at all, not one filled
    // with defaults.
    EXPECT_EQ(s.products.count("standin.odd"), 0u);
    // Type 9 is refused and the product keeps type 0, yet the price given beside it is taken.
    EXPECT_EQ(s.products.at("standin.magic.three").type, 0);
    EXPECT_EQ(s.products.at("standin.magic.three").price, "$1.49");
    // An unknown kind does not remove the fault: init still has one, of the kind a fault starts
    // with.
    EXPECT_EQ(s.FaultOf("init")->kind, StandinScenario::FaultKind::Late);
    for (const char* what : {"Scenario Delay", "Scenario Channel", "Ads.Video.Outcome", "Ads.Video.Ready",
                             "Products.standin.odd", "Products.standin.magic.three.Type", "Faults.init.Kind"})
        EXPECT_TRUE(log.Contains(what)) << what;

    TempFolder data;
    Engine::AtomicFile::WriteAllText(data.Path() / "bad.json", "{not json");
    auto fallback = StandinScenario::Load((data.Path() / "bad.json").string());
    EXPECT_TRUE(log.Contains("the default scenario is used"));
    EXPECT_EQ(fallback.products.size(), StandinScenario::Default().products.size());
}


// Reads the file and not the sdk's memory, so it shows what would be left if the game were killed
// at that moment. With no file yet it gives an empty object.
std::shared_ptr<JObject> StateFile(const fs::path& data) {
    auto text = Engine::AtomicFile::ReadAllText(data / "StandinState.json");
    return text ? JObject::Parse(*text) : JObject::New();
}

// The purchase goes through three runs over one folder: paid in the first, found and consumed in
// the second, gone in the third.
TEST(StandinSdkTest, APaidPurchaseOutlivesAKillUntilItIsConsumed) {
    const std::string order = R"({"storeID":"standin.bank.small","name":"Coins","type":0})";
    TempFolder data;
    {
        SdkInbox inbox;
        StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), {}});
        sdk.Purchases(order, 1);
        // On file before the answer has gone out.
        EXPECT_EQ(inbox.Count(), 0u);
        EXPECT_EQ(StateFile(data.Path())->OptObject("Unconsumed")->ToString(), R"({"standin.bank.small":0})");
        sdk.Advance(1);
        EXPECT_EQ(Texts(inbox).size(), 1u);
        // Killed here: the game never got to consume it.
    }

    SdkInbox inbox;
    StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), {}});
    // The waiting purchase is listed under its own type, 0, and not under type 1. This is how the
    // game finds what it was paid for but has not handed out.
    sdk.QueryPurchases(R"({"type":0})", 1);
    sdk.QueryPurchases(R"({"type":1})", 2);
    // No second payment while the first one waits.
    sdk.Purchases(order, 3);
    sdk.Advance(1);
    EXPECT_EQ(Texts(inbox), (std::vector<std::string>{R"(1|{"Result":["standin.bank.small"]})", R"(2|{"Result":[]})",
                                                      "3|"}));

    sdk.Consumable(order, 4);
    // Checked before time moves on: like the payment, the consumption is on file before its answer
    // goes out.
    EXPECT_EQ(StateFile(data.Path())->OptObject("Unconsumed")->ToString(), "{}");
    sdk.QueryPurchases(R"({"type":0})", 5);
    // Time goes on from 1 in this sdk, so 2 is one second later.
    sdk.Advance(2);
    EXPECT_EQ(Texts(inbox), (std::vector<std::string>{R"(4|{"storeID":"standin.bank.small"})", R"(5|{"Result":[]})"}));

    // A third start, to show that the consumed purchase does not come back from the file.
    SdkInbox nextInbox;
    StandinSdk next(nextInbox, StandinScenario::Default(), {data.Path(), {}});
    next.QueryPurchases(R"({"type":0})", 1);
    next.Advance(1);
    EXPECT_EQ(Texts(nextInbox), (std::vector<std::string>{R"(1|{"Result":[]})"}));
}

// Each list takes only the types that belong in it. Weekly is dropped because type 0 has no place
// under Owned, large because 7 is no type, and medium because its value is no number. The good
// entries beside them are kept.
TEST(StandinSdkTest, AStateFileEntryOfNoProductTypeIsDropped) {
    TempFolder data;
    Engine::AtomicFile::WriteAllText(data.Path() / "StandinState.json",
                                     R"({"Owned": {"standin.noads.weekly": 0, "standin.noads.yearly": 2},
                                         "Unconsumed": {"standin.bank.small": 0, "standin.bank.large": 7,
                                                        "standin.bank.medium": "some"}})");
    SdkInbox inbox;
    StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), {}});
    // Weekly would show up here if its entry with type 0 had been let in.
    sdk.QueryPurchases(R"({"type":0})", 1);
    sdk.QueryPurchases(R"({"type":2})", 2);
    sdk.Advance(1);
    EXPECT_EQ(Texts(inbox), (std::vector<std::string>{R"(1|{"Result":["standin.bank.small"]})",
                                                      R"(2|{"Result":["standin.noads.yearly"]})"}));
}

// Each call that needs the network, and what it answers without one.
struct OfflineRow {
    // Used only in the failure messages.
    const char* name;
    // Given a new sdk on each run, once with the network and once without, so it must bring about
    // whatever it needs by itself.
    std::function<void(StandinSdk&)> call;
    // The complete list of answers expected, without the ones the test filters out. Empty means
    // that the call stays silent, as for banners and prices.
    std::vector<std::string> offline;
};

// The path is that of a local file which must exist before the rows are called. The lambdas
// capture it by value, so the rows do not depend on the argument living on.
std::vector<OfflineRow> OfflineRows(const fs::path& copy) {
    return {
        {"showInterAds", [](StandinSdk& s) { s.ShowInterAds("NewGame", 1, 2, 3); }, {"1|"}},
        {"showVideoAds", [](StandinSdk& s) { s.ShowVideoAds("RefillProp", 1, 2, 3); }, {"1|"}},
        {"showBannerAds", [](StandinSdk& s) { s.ShowBannerAds("Main", 1, 2, 3); }, {}},
        {"purchases", [](StandinSdk& s) { s.Purchases(R"({"storeID":"standin.magic.three","type":0})", 1); }, {"1|"}},
        {"consumable",
         [](StandinSdk& s) {
             // Paid while the network was on.
             if (s.NetworkOn()) {
                 // Id 9 marks this answer as preparation, and the test leaves it out.
                 s.Purchases(R"({"storeID":"standin.magic.three","type":0})", 9);
             } else {
                 // Purchases would be refused without a network, so the payment is entered
                 // directly. With nothing paid, consuming would answer 1| anyway and the row would
                 // prove nothing.
                 s.Owned().AddPaid("standin.magic.three", 0);
             }
             s.Consumable(R"({"storeID":"standin.magic.three","type":0})", 1);
         },
         {"1|"}},
        {"queryPurchases", [](StandinSdk& s) { s.QueryPurchases(R"({"type":1})", 1); }, {"1|"}},
        {"checkSubscription",
         [](StandinSdk& s) { s.CheckSubscription(R"({"storeID":"standin.noads.weekly","type":2})", 1); }, {"1|"}},
        {"updatePrice", [](StandinSdk& s) { s.UpdatePrice(R"({"standin.magic.three":0})"); }, {}},
        {"signIn", [](StandinSdk& s) { s.SignIn("Google", 1); }, {R"(1|{"Status":false})"}},
        {"signOut", [](StandinSdk& s) { s.SignOut(1); }, {R"(1|{"Status":false})"}},
        {"getCloudFileUrl", [](StandinSdk& s) { s.GetCloudFileUrl("p/AllModInfo", 1); }, {"1|"}},
        {"getCloudFileMetadata",
         [copy](StandinSdk& s) {
             // Put straight into the cloud store, because UploadCloudFile fails without a network
             // and there would be no file to ask about.
             s.Cloud().Upload("p/AllModInfo", copy, R"({"Level":3})");
             s.GetCloudFileMetadata("p/AllModInfo", 1);
         },
         {"1|"}},
        {"uploadCloudFile",
         [copy](StandinSdk& s) { s.UploadCloudFile("p/AllModInfo", copy.string(), R"({"Level":3})", 1); },
         {R"(1|{"Status":false})"}},
        {"deleteCloudFile",
         [copy](StandinSdk& s) {
             s.Cloud().Upload("p/AllModInfo", copy, R"({"Level":3})");
             s.DeleteCloudFile("p/AllModInfo", 1);
         },
         {R"(1|{"Status":false})"}},
    };
}

// Each row is also run with the network on and must then answer differently. Otherwise a call that
// gave the same answer either way, or a banner that never said anything, would pass unnoticed.
TEST(StandinSdkTest, WithoutANetworkEveryCallThatNeedsOneFails) {
    TempFolder files;
    const fs::path copy = files.Path() / "AllModInfo";
    Engine::AtomicFile::WriteAllText(copy, "{}");
    for (const OfflineRow& row : OfflineRows(copy)) {
        for (const bool on : {true, false}) {
            TempFolder data;
            SdkInbox inbox;
            StandinSdk sdk(inbox, Scenario(on ? "{}" : R"({"Network": false})"), {data.Path(), {}});
            EXPECT_EQ(sdk.NetworkOn(), on);
            row.call(sdk);
            sdk.Advance(10);
            std::vector<std::string> texts;
            // Ad events and the preparing purchase with id 9 are not answers to the call under
            // test.
            for (auto& t : Texts(inbox))
                if (t.rfind("9|", 0) != 0 && t.rfind("Ad.", 0) != 0) texts.push_back(t);
            if (on) {
                EXPECT_NE(texts, row.offline) << row.name << " answers so with the network on too";
            } else {
                EXPECT_EQ(texts, row.offline) << row.name;
            }
        }
    }
}

// A failed answer is not enough: the call must not have done its work behind it either.
TEST(StandinSdkTest, WithoutANetworkNothingIsChangedInTheStoreOrTheCloud) {
    TempFolder data;
    const fs::path copy = data.Path() / "AllModInfo";
    Engine::AtomicFile::WriteAllText(copy, "{}");
    SdkInbox inbox;
    StandinSdk sdk(inbox, Scenario(R"({"Network": false})"), {data.Path(), {}});
    // Owned and Cloud are reached directly, past the network switch, to give the calls below
    // something they could wrongly change.
    sdk.Owned().AddPaid("standin.bank.small", 0);
    sdk.Cloud().Upload("p/Kept", copy, R"({"Level":1})");
    sdk.Purchases(R"({"storeID":"standin.magic.three","type":0})", 1);
    sdk.Consumable(R"({"storeID":"standin.bank.small","type":0})", 2);
    sdk.UploadCloudFile("p/New", copy.string(), R"({"Level":2})", 3);
    sdk.DeleteCloudFile("p/Kept", 4);
    // One comparison covers two calls: the refused purchase added nothing, and the refused consume
    // took nothing away.
    EXPECT_EQ(StateFile(data.Path())->OptObject("Unconsumed")->ToString(), R"({"standin.bank.small":0})");
    EXPECT_FALSE(sdk.Cloud().Metadata("p/New"));
    EXPECT_TRUE(sdk.Cloud().Metadata("p/Kept"));
}

// Prices have no callback id that could carry a failure, so a request made without a network is
// held until it is back.
TEST(StandinSdkTest, TheNetworkSwitchIsTracedLoggedAndBringsThePricesAskedMeanwhile) {
    Engine::LogCapture log;
    TempFolder data;
    SdkInbox inbox;
    StandinSdk sdk(inbox, StandinScenario::Default(), {data.Path(), {}});
    EXPECT_TRUE(sdk.IsInterAdsReady("NewGame"));
    sdk.SetNetwork(false);
    // Switching to the state it is already in does nothing. Of the three calls that turn the
    // network off in this test, only two are logged and traced.
    sdk.SetNetwork(false);
    EXPECT_FALSE(sdk.IsInterAdsReady("NewGame"));
    EXPECT_FALSE(sdk.IsVideoAdsReady("RefillProp"));
    // The unknown product is left out of the later update, and the known one is still priced.
    sdk.UpdatePrice(R"({"standin.magic.three":0,"standin.unknown":0})");
    sdk.Advance(5);
    EXPECT_EQ(inbox.Count(), 0u);

    sdk.SetNetwork(true);
    EXPECT_TRUE(sdk.IsVideoAdsReady("RefillProp"));
    // Even a held request is not answered inside the call that brings the network back; it waits
    // for Advance.
    EXPECT_EQ(inbox.Count(), 0u);
    sdk.Advance(6);
    EXPECT_EQ(Texts(inbox), (std::vector<std::string>{R"(IAP.Update|{"standin.magic.three":"$0.99"})"}));
    // Asked once, answered once.
    sdk.SetNetwork(false);
    sdk.SetNetwork(true);
    sdk.Advance(7);
    EXPECT_EQ(inbox.Count(), 0u);

    EXPECT_EQ(log.Count("[Standin] Network off"), 2u);
    EXPECT_EQ(log.Count("[Standin] Network on"), 2u);
    std::vector<bool> switches;
    // The trace lines can be read from memory although no trace file was given.
    for (const auto& line : sdk.Trace().Lines()) {
        auto json = JObject::Parse(line);
        // The default of true means that an "off" note lacking its "on" value would read as true
        // and break the expected order.
        if (json->OptString("note", "") == "network") switches.push_back(json->OptBool("on", true));
    }
    EXPECT_EQ(switches, (std::vector<bool>{false, true, false, true}));
}

// A placement's own entry wins over the Ready of its kind, in both directions: NewGame is off
// while Inter is on, and RefillProp is on while Video is off. Placements without an entry follow
// their kind. "Odd" has a value that is no boolean, so it is logged and treated as if it had none.
TEST(StandinSdkTest, AdsAreReadyPerPlacementOverTheirKind) {
    Engine::LogCapture log;
    TempFolder data;
    SdkInbox inbox;
    StandinSdk sdk(inbox, Scenario(R"({"Ads": {
        "Inter": {"Ready": true, "Placements": {"NewGame": false, "Odd": "no"}},
        "Video": {"Ready": false, "Placements": {"RefillProp": true}}}})"),
                   {data.Path(), {}});
    struct Row {
        bool video;
        const char* placement;
        bool ready;
    };
    const std::vector<Row> rows = {
        {false, "NewGame", false}, {false, "Resume", true}, {false, "Odd", true},
        {true, "RefillProp", true}, {true, "DailyGift", false},
    };
    int32_t id = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(row.video ? sdk.IsVideoAdsReady(row.placement) : sdk.IsInterAdsReady(row.placement), row.ready)
            << row.placement;
        // Each ad takes three callback ids in a row: the first gets 1 to 3, the second 4 to 6. No
        // id comes back, so a late message cannot pass for a later row's answer.
        const int32_t start = id + 1;
        id += 3;
        if (row.video)
            sdk.ShowVideoAds(row.placement, start, start + 1, start + 2);
        else
            sdk.ShowInterAds(row.placement, start, start + 1, start + 2);
        sdk.Advance(sdk.Now() + 0.5);
        const auto texts = Texts(inbox);
        // An ad that starts answers with an empty object, one that is not ready with nothing after
        // the bar: 1| for NewGame and 4|{} for Resume.
        const std::string startAnswer = std::to_string(start) + (row.ready ? "|{}" : "|");
        // Searched for and not compared as a whole, since the ad may bring other messages in the
        // same half second.
        EXPECT_NE(std::find(texts.begin(), texts.end(), startAnswer), texts.end()) << row.placement;
        // Lets a running ad come to its end before the next one is shown, then clears away what it
        // sent.
        sdk.Advance(sdk.Now() + 10);
        inbox.Drain();
    }
    EXPECT_TRUE(log.Contains("Ads.Inter.Placements.Odd"));
}

}  // namespace
