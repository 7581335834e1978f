/*
 * Tests how Signal listeners are added, run and removed. A Subscription token ends its listener
 * when destroyed, unless Release lets the listener live on; an owner node, a key or an explicit
 * Disconnect can end it too. Several tests change the listener list while an emit is under way,
 * where the rule is that removed listeners are skipped and new ones wait for a later emit.
 */
#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;

TEST(Signal, ATokenRemovesItsListenerWhenItGoes) {
    Signal<int> s;
    std::vector<int> got;
    {
        Subscription token = s.Connect([&](int v) { got.push_back(v); });
        s.Emit(1);
        EXPECT_TRUE(token.Connected());
    }
    s.Emit(2);
    EXPECT_EQ(got, std::vector<int>{1});

    Subscription kept = s.Connect([&](int v) { got.push_back(v * 10); });
    kept.Release();  // lives on without its token
    s.Emit(3);
    EXPECT_EQ(got, (std::vector<int>{1, 30}));
}

TEST(Signal, AListenerDiesWithItsOwner) {
    World world;
    Node& window = world.CreateNode("Window");
    Signal<> s;
    int calls = 0;
    // Releasing the token leaves the window as the one thing that ends this listener.
    s.Connect(Owner(window), [&] { ++calls; }).Release();
    s.Emit();
    window.Destroy();
    s.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.ListenerCount(), 0u);
}

TEST(Signal, DuplicatesRunTwiceAndRemovalTakesTheMostRecentEqualOne) {
    Signal<> s;
    std::vector<std::string> order;
    const ListenerKey key{&order, 1};
    s.Connect([&] { order.push_back("first"); }, key).Release();
    s.Connect([&] { order.push_back("other"); }).Release();
    s.Connect([&] { order.push_back("second"); }, key).Release();
    s.Emit();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "other", "second"}));
    order.clear();
    // Two listeners share the key, and the one connected last goes: "second" is removed while
    // "first" stays.
    EXPECT_TRUE(s.DisconnectLast(key));
    s.Emit();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "other"}));
    // The same pointer with another number is a different key, so nothing matches and the call
    // returns false.
    EXPECT_FALSE(s.DisconnectLast(ListenerKey{&order, 2}));
}

TEST(Signal, EmitWorksOnASnapshotAndMayNest) {
    Signal<int> s;
    std::vector<std::string> log;
    // Both tokens exist before the first listener is connected, as its lambda captures them by
    // reference.
    Subscription late;
    Subscription victim;
    s.Connect([&](int depth) {
         log.push_back("a" + std::to_string(depth));
         // Only the outer emit, with depth 0, changes the list and nests; without the check the
         // nested call would emit again without end.
         if (depth == 0) {
             late = s.Connect([&](int d) { log.push_back("late" + std::to_string(d)); });
             victim.Disconnect();
             s.Emit(1);  // nested: sees the listener added just now
         }
     }).Release();
    victim = s.Connect([&](int d) { log.push_back("victim" + std::to_string(d)); });
    s.Emit(0);
    // The outer emit skips the listener removed during it; the one added runs only nested.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "late1"}));
}

// An owner-less listener that captures its object: the object freed by an earlier listener of
// the same emit must not be reached (under the sanitizer this was a use after free).
TEST(Signal, AListenerWhoseObjectAnEarlierListenerFreedDoesNotRun) {
    struct Counter {
        Subscription sub;
        // Points outside the Counter, so the count can still be read once the Counter is gone.
        int* hits;
    };
    Signal<> s;
    int hits = 0;
    auto counter = std::make_unique<Counter>();
    counter->hits = &hits;
    // Freeing the Counter destroys its token, which disconnects the second listener in the middle
    // of the emit.
    s.Connect([&] { counter.reset(); }).Release();
    Counter* raw = counter.get();
    counter->sub = s.Connect([raw] { ++*raw->hits; });
    s.Emit();
    EXPECT_EQ(counter, nullptr);
    EXPECT_EQ(hits, 0);
    s.Emit();
    // Only the listener that resets the pointer is left.
    EXPECT_EQ(s.ListenerCount(), 1u);
}

TEST(Signal, AThrowingListenerIsLoggedAndTheOthersRunUnlessUnguarded) {
    Signal<> s;
    int calls = 0;
    s.Connect([] { throw std::runtime_error("listener broke"); }).Release();
    s.Connect([&] { ++calls; }).Release();
    {
        LogCapture log;
        s.Emit();
        EXPECT_TRUE(log.Contains("listener broke"));
        EXPECT_EQ(calls, 1);
    }
    // The unguarded emit lets the exception out at the first listener, so the second isn't reached
    // and calls stays at 1.
    EXPECT_THROW(s.EmitUnguarded(), std::runtime_error);
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ATokenOutlivingItsSignalIsHarmless) {
    Subscription token;
    {
        Signal<> s;
        token = s.Connect([] {});
    }
    EXPECT_FALSE(token.Connected());
    token.Disconnect();
}
