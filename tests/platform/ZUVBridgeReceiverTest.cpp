/*
 * Hands raw message texts to a ZUVBridgeReceiver and checks which callback or listener gets them,
 * with what content, and what is logged when one is dropped. PlatformHarness starts the client,
 * whose ZUV holds the registry that callbacks and listeners are entered in. Events are heard
 * within the delivering call, while callbacks run only once the clock is stepped. The last test
 * sends its messages through an SdkInbox filled by another thread, which the receiver empties as
 * the frames go by.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PlatformHarness.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "json/JObject.h"
#include "platform/SdkInbox.h"
#include "platform/ZUVBridgeReceiver.h"
#include "platform/ZUVCallbackRegistry.h"
#include "platform/ZUVManager.h"

namespace {

using Kind = SdkMessage::Kind;

// The search starts from the front after each replacement, so the id must not itself contain
// "{id}" or the loop would not end. The ids used here are digits, or empty for events, whose texts
// have no placeholder.
std::string Replace(std::string text, const std::string& id) {
    for (size_t at = text.find("{id}"); at != std::string::npos; at = text.find("{id}")) text.replace(at, 4, id);
    return text;
}

// What a callback or listener received: nothing, null, or the object's text.
struct Seen {
    // The count tells a receiver that got null from one that was never called; the text alone
    // would not show how often it was called.
    int calls = 0;
    std::string last;
    void Take(const std::shared_ptr<JObject>& content) {
        ++calls;
        last = content ? content->ToString() : "null";
    }
};

// A callback answers once and is then forgotten, so a duplicate counts as an unknown id. Content
// that is no JSON object still ends a callback's wait, with null. For an event it also reaches the
// listeners as null, but is logged as well.
TEST(ZUVBridgeReceiverTest, EachMessageReachesItsReceiverOrNothing) {
    struct Row {
        const char* name;
        Kind kind;
        std::vector<std::string> messages;  // "{id}" stands for the row's own callback id
        int calls;                          // of the row's callback, or of a "Test.Price" listener
        std::string content;                // what it received
        std::string logged = "";            // the one line it gives; "" for none
    };
    // The number that follows is the id as it was read. The whole text before the bar must be a
    // number: both "abc" and an id with an x after it come out as 0, which is no callback's id.
    const std::string unknown = "[ZUVManager] An SDK answer to unknown callback id ";
    const std::vector<Row> rows = {
        {"an object answer", Kind::Callback, {"{id}|{\"a\":1}"}, 1, "{\"a\":1}"},
        {"a duplicate answer", Kind::Callback, {"{id}|{\"a\":1}", "{id}|{\"a\":2}"}, 1, "{\"a\":1}",
         unknown + "{id} is dropped"},
        {"an id that is no number", Kind::Callback, {"abc|{\"a\":1}"}, 0, "", unknown + "0 is dropped"},
        {"an id with more after it", Kind::Callback, {"{id}x|{\"a\":1}"}, 0, "", unknown + "0 is dropped"},
        {"an id never given", Kind::Callback, {"99999|{}"}, 0, "", unknown + "99999 is dropped"},
        {"no bar", Kind::Callback, {"{id}"}, 1, "null"},
        {"content holding a bar", Kind::Callback, {"{id}|{\"price\":\"1|99\",\"n\":2}"}, 1,
         "{\"price\":\"1|99\",\"n\":2}"},
        {"content that is no JSON", Kind::Callback, {"{id}|not json"}, 1, "null"},
        {"an array", Kind::Callback, {"{id}|[1,2]"}, 1, "null"},
        {"an empty message", Kind::Callback, {""}, 0, ""},
        {"an event", Kind::Event, {"Test.Price|{\"standin.x\":\"$1|99\"}"}, 1, "{\"standin.x\":\"$1|99\"}"},
        {"an event without a bar", Kind::Event, {"Test.Price"}, 1, "null"},
        {"an event nobody listens to", Kind::Event, {"Nobody.Listens|{}"}, 0, ""},
        {"an empty event", Kind::Event, {""}, 0, ""},
        {"a torn event", Kind::Event, {"Test.Price|{\"standin.x\":"}, 1, "null",
         "[ZUVManager] The SDK event \"Test.Price\" carries no JSON object; its listeners hear none"},
        {"a malformed configuration update", Kind::Event, {"Config.Update|[1,2]"}, 0, "",
         "[ZUVManager] The SDK event \"Config.Update\" carries no JSON object"},
        {"a malformed splash", Kind::Event, {"Ad.Splash|splash"}, 0, "",
         "[ZUVManager] The SDK event \"Ad.Splash\" carries no JSON object"},
    };

    // One harness serves all rows, so callback ids go on counting from row to row; the id 99999 is
    // far beyond what they reach.
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    ZUVCallbackRegistry& registry = *h.client().ZUV->Registry();
    auto* receiver = h.world().CreateNode("Receiver").Add<ZUVBridgeReceiver>();

    for (const Row& row : rows) {
        // A new capture for each row, so the counts below cover only its own messages.
        Engine::LogCapture log;
        // Listeners stay for the run, so every row gets its own record.
        auto seen = std::make_shared<Seen>();
        // Stays empty for an event row, which has a listener and no id.
        std::string id;
        if (row.kind == Kind::Callback)
            id = std::to_string(registry.RegisterCallback([seen](const auto& content) { seen->Take(content); }));
        else
            registry.AddListener("Test.Price", [seen](const auto& content) { seen->Take(content); });
        for (const auto& m : row.messages) {
            const std::string text = Replace(m, id);
            if (row.kind == Kind::Callback)
                receiver->OnSendCallback(text);
            else
                receiver->OnSendEvent(text);
        }
        // Events within the delivery, callbacks a frame later.
        EXPECT_EQ(seen->calls, row.kind == Kind::Event ? row.calls : 0) << row.name;
        h.clock().Step(2);
        EXPECT_EQ(seen->calls, row.calls) << row.name;
        if (row.calls > 0) {
            // Compared only if something arrived. For a duplicate this shows that the first answer
            // was the one kept.
            EXPECT_EQ(seen->last, row.content) << row.name;
        }
        // Whatever is dropped says so in one line; what arrives says nothing.
        const std::string expected = Replace(row.logged, id);
        EXPECT_EQ(log.Count("[ZUVManager]"), expected.empty() ? 0u : 1u) << row.name;
        if (!expected.empty()) {
            EXPECT_TRUE(log.Contains(expected)) << row.name;
        }
        EXPECT_EQ(log.Count("Bridge is null"), 0u) << row.name;
        // A message with a wrong id must not use up the callback that was registered, or the game
        // would never hear the real answer.
        if (row.kind == Kind::Callback && row.calls == 0 && !id.empty()) {
            // The row's callback still waits: a proper answer now reaches it.
            receiver->OnSendCallback(id + "|{}");
            h.clock().Step(2);
            EXPECT_EQ(seen->calls, 1) << row.name;
        }
    }
}

// Messages can come before there is anyone to take them. Each kind then gives one line of its own
// and nothing more happens.
TEST(ZUVBridgeReceiverTest, AMessageBeforeTheBridgeExistsIsLoggedAndDropped) {
    struct Row {
        const char* name;
        bool client;
    };
    for (const Row row : {Row{"no client", false}, Row{"a client before its PreLoad", true}}) {
        Engine::LogCapture log;
        // Made only for the row with a client, so that the other row runs with none at all.
        // StartUp is left out on purpose: the client is there, but its bridge is not.
        std::optional<PlatformHarness> h;
        Engine::World world;
        ZUVBridgeReceiver* receiver = nullptr;
        if (row.client) {
            h.emplace();
            receiver = h->world().CreateNode("Receiver").Add<ZUVBridgeReceiver>();
        } else {
            receiver = world.CreateNode("Receiver").Add<ZUVBridgeReceiver>();
        }
        receiver->OnSendEvent("Config.Update|{\"is_time\":\"60\"}");
        receiver->OnSendCallback("1|{}");
        EXPECT_EQ(log.Count("[Client] Event Bridge is null"), 1u) << row.name;
        EXPECT_EQ(log.Count("[Client] Callback Bridge is null"), 1u) << row.name;
    }
}

// The SDK may answer from a thread of its own, while game callbacks must run on the main loop, in
// the order they were posted.
TEST(ZUVBridgeReceiverTest, MessagesPostedFromAnotherThreadArriveInOrderOnTheMainLoop) {
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    ZUVCallbackRegistry& registry = *h.client().ZUV->Registry();
    SdkInbox inbox;
    auto* receiver = h.world().CreateNode("Receiver").Add<ZUVBridgeReceiver>();
    receiver->SetInbox(&inbox);

    std::vector<int> order;
    std::vector<int32_t> ids;
    for (int i = 0; i < 200; ++i)
        ids.push_back(registry.RegisterCallback([&order, i](const auto& content) {
            // Null content adds nothing and shows up as a short list; an object without "n" would
            // add -1 and break the order.
            if (content) order.push_back(content->OptInt("n", -1));
        }));
    std::thread sdk([&] {
        for (int i = 0; i < 200; ++i) inbox.PostCallback(std::to_string(ids[i]) + "|{\"n\":" + std::to_string(i) + "}");
    });
    // Everything is posted before the first frame runs. The callbacks then run in Step on this
    // thread, so "order" needs no lock.
    sdk.join();
    h.clock().Step(3);
    // Stops the test if any message is lost, before the loop below reads 200 entries.
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(inbox.Count(), 0u);
}

}  // namespace
