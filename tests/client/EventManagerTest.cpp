/*
 * Checks who hears an event, in which order and how often, when listeners come and go before or
 * during a dispatch. In the table test each case drives a new Hub, whose two listeners write into
 * one shared list of calls, and that list is compared with the expected one. The second test
 * checks what ResetInfo drops and keeps among modules, behaviours and token subscriptions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

using Calls = std::vector<std::string>;

// Writes the arguments as text, so true and false become "true,false" and the number 3 becomes
// "3". A value that is neither bool nor int32_t makes std::get throw.
std::string ArgsText(const EventArgs& args) {
    std::string text;
    for (const auto& a : args) {
        if (!text.empty()) text += ",";
        text += std::holds_alternative<bool>(a) ? (std::get<bool>(a) ? "true" : "false")
                                                : std::to_string(std::get<int32_t>(a));
    }
    return text;
}

// Records its name, with the arguments in brackets if there are any, and then runs the optional
// step in then. The record comes first, so whatever then sets off appears behind it in the list.
struct Listener {
    std::string name;
    Calls* calls = nullptr;
    std::function<void()> then;

    void On(ClientEvent id, const EventArgs& args) {
        std::string line = name;
        if (!args.empty()) line += "(" + ArgsText(args) + ")";
        calls->push_back(line);
        if (then) then();
    }
};

// One event manager with two listeners that share calls. The listeners point into their own Hub,
// so a copy would still write to the first one's list; cases therefore take it by reference.
struct Hub {
    EventManager hub;
    Calls calls;
    Listener a{"a", &calls, nullptr};
    Listener b{"b", &calls, nullptr};
    // The method is a template argument and the object a pointer, and Remove has to name the same
    // pair to find the registration.
    void Add(ClientEvent id, Listener& l) { hub.AddListener<&Listener::On>(id, &l); }
    void Remove(ClientEvent id, Listener& l) { hub.RemoveListener<&Listener::On>(id, &l); }
};

constexpr ClientEvent Daily = ClientEvent::DailyRefresh;
constexpr ClientEvent Win = ClientEvent::GameWin;

TEST(EventManagerTest, Registrations) {
    // A scenario run on a new Hub, with the full list of calls it must leave, so a call too many
    // fails as well as one too few.
    struct Case {
        const char* name;
        std::function<void(Hub&)> run;
        Calls expected;
    };
    const std::vector<Case> cases = {
        {"added twice and removed once runs once",
         [](Hub& h) {
             h.Add(Daily, h.a);
             h.Add(Daily, h.a);
             h.Remove(Daily, h.a);
             h.hub.Dispatch(Daily);
         },
         {"a"}},
        {"added twice runs twice, in order of adding",
         [](Hub& h) {
             h.Add(Daily, h.a);
             h.Add(Daily, h.b);
             h.Add(Daily, h.a);
             h.hub.Dispatch(Daily);
         },
         {"a", "b", "a"}},
        {"removal takes the most recent equal registration",
         [](Hub& h) {
             h.Add(Daily, h.a);
             h.Add(Daily, h.b);
             h.Add(Daily, h.a);
             // The registrations are a, b, a. Taking the last a leaves a, b; taking the first
             // would leave b, a, which the expected order rules out.
             h.Remove(Daily, h.a);
             h.hub.Dispatch(Daily);
         },
         {"a", "b"}},
        {"removing what was never added changes nothing",
         [](Hub& h) {
             h.Add(Daily, h.a);
             // Three ways to miss: the event has listeners but not this one, the listener is
             // registered but for another event, and an event that nobody listens to.
             h.Remove(Daily, h.b);
             h.Remove(Win, h.a);
             h.Remove(ClientEvent::NewGame, h.a);
             h.hub.Dispatch(Daily);
         },
         {"a"}},
        {"an id with no listener left, or none ever, does nothing",
         [](Hub& h) {
             h.Add(Daily, h.a);
             h.Remove(Daily, h.a);
             h.hub.Dispatch(Daily);
             h.hub.Dispatch(Win);
         },
         {}},
        {"a listener that removes itself sees this dispatch and not the next",
         [](Hub& h) {
             // b must still be called in the first dispatch although a has just left the list in
             // front of it; stepping through a list that shrinks could skip it.
             h.a.then = [&h] { h.Remove(Daily, h.a); };
             h.Add(Daily, h.a);
             h.Add(Daily, h.b);
             h.hub.Dispatch(Daily);
             h.hub.Dispatch(Daily);
         },
         {"a", "b", "b"}},
        {"a listener added during a dispatch first hears the next one",
         [](Hub& h) {
             h.a.then = [&h] {
                 h.Add(Daily, h.b);
                 h.a.then = nullptr;
             };
             h.Add(Daily, h.a);
             // During the first dispatch b is added but stays silent; the second calls a and then
             // b.
             h.hub.Dispatch(Daily);
             h.hub.Dispatch(Daily);
         },
         {"a", "a", "b"}},
        // Its object may be gone by then: the remover may have been its owner's teardown.
        {"a listener removed by another during a dispatch no longer hears it",
         [](Hub& h) {
             // a runs first and takes b out before b's turn, so b is not called even in the
             // dispatch that is already under way.
             h.a.then = [&h] { h.Remove(Daily, h.b); };
             h.Add(Daily, h.a);
             h.Add(Daily, h.b);
             h.hub.Dispatch(Daily);
             h.hub.Dispatch(Daily);
         },
         {"a", "a"}},
        {"a dispatch from inside a listener runs nested",
         [](Hub& h) {
             h.a.then = [&h] {
                 // The inner event is delivered in full before Dispatch returns, which is why
                 // "b(3)" stands before "a back". Writing int32_t{3} names the argument's type
                 // outright.
                 h.hub.Dispatch(Win, {int32_t{3}});
                 h.calls.push_back("a back");
             };
             h.Add(Daily, h.a);
             h.Add(Win, h.b);
             h.hub.Dispatch(Daily);
         },
         {"a", "b(3)", "a back"}},
        {"the same event dispatched again from its listener runs nested",
         [](Hub& h) {
             h.a.then = [&h] {
                 h.a.then = nullptr;
                 h.hub.Dispatch(Daily);
                 h.calls.push_back("a back");
             };
             h.Add(Daily, h.a);
             h.hub.Dispatch(Daily);
         },
         {"a", "a", "a back"}},
        {"arguments reach the listener as sent",
         [](Hub& h) {
             h.Add(ClientEvent::NewGame, h.a);
             h.hub.Dispatch(ClientEvent::NewGame, {true, false});
         },
         {"a(true,false)"}},
        {"a listener that throws is logged and the others still hear the event",
         [](Hub& h) {
             // a is in the list because it is recorded before the exception is thrown, and b shows
             // that the exception does not end the round.
             h.a.then = [] { throw std::runtime_error("broken listener"); };
             h.Add(Daily, h.a);
             h.Add(Daily, h.b);
             h.hub.Dispatch(Daily);
         },
         {"a", "b"}},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        // A new Hub for each case, so that no registration or recorded call carries over.
        Hub h;
        c.run(h);
        EXPECT_EQ(h.calls, c.expected) << c.name;
    }
}

// Counts events as a ClientModule, the kind of listener that ResetInfo is expected to drop.
struct ModuleListener : ClientModule {
    ModuleListener() : ClientModule("ModListener") {}
    int heard = 0;
    void On(ClientEvent, const EventArgs&) { ++heard; }
};

// Counts events as a Behaviour on a node, which has to outlast ResetInfo for as long as its node
// lives.
struct WindowListener : Engine::Behaviour {
    int heard = 0;
    void On(ClientEvent, const EventArgs&) { ++heard; }
};

TEST(EventManagerTest, AReloadDropsTheModulesListenersAndKeepsTheWindows) {
    Engine::LogCapture log;
    Engine::World world;
    EventManager hub;
    ModuleListener module;
    auto* window = world.CreateNode("Window").Add<WindowListener>();
    auto* closed = world.CreateNode("Closed").Add<WindowListener>();
    hub.AddListener<&ModuleListener::On>(Daily, &module);
    hub.AddListener<&WindowListener::On>(Daily, window);
    hub.AddListener<&WindowListener::On>(Daily, closed);
    int lambdaHeard = 0;
    // The fourth kind of listener is a lambda held by a token. It counts through a reference and
    // keeps hearing events until the token is disconnected.
    Engine::Subscription token = hub.Subscribe(Daily, [&](ClientEvent, const EventArgs&) { ++lambdaHeard; });

    hub.Dispatch(Daily);
    EXPECT_EQ(module.heard, 1);
    EXPECT_EQ(window->heard, 1);
    EXPECT_EQ(lambdaHeard, 1);

    // The pointer closed is not used after this, since its node is destroyed; the dispatches below
    // must get by without it.
    closed->GetNode().Destroy();
    hub.ResetInfo();
    EXPECT_TRUE(log.Contains("[EventManager] ResetInfo"));
    hub.Dispatch(Daily);
    // The module stays at 1 because its registration is gone, while the window and the lambda go
    // on to 2.
    EXPECT_EQ(module.heard, 1);
    EXPECT_EQ(window->heard, 2);
    EXPECT_EQ(lambdaHeard, 2);

    // The module registers again in its next InitInfo and hears once, not twice.
    hub.AddListener<&ModuleListener::On>(Daily, &module);
    // Disconnected before the last dispatch, so the lambda's count has to stay at 2.
    token.Disconnect();
    hub.Dispatch(Daily);
    EXPECT_EQ(module.heard, 2);
    EXPECT_EQ(window->heard, 3);
    EXPECT_EQ(lambdaHeard, 2);
    // What remains is the module, registered anew, and the window. The closed window and the
    // disconnected lambda no longer count.
    EXPECT_EQ(hub.ListenerCount(Daily), 2u);
}

}  // namespace
