/*
 * Runs AsyncExt::ForEachAsync over short lists whose steps answer at once, late or twice, and
 * checks the order in which items start and when the completion runs. A step hands control on by
 * calling its Next: that call starts the following item, or the completion after the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/AsyncExt.h"
#include "engine/core/Log.h"

namespace {

TEST(AsyncExtTest, StepsThatAnswerAtOnceRunNestedInsideTheFirst) {
    std::vector<std::string> calls;
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [&](const int& item, AsyncExt::Next next) {
            calls.push_back("enter " + std::to_string(item));
            next();
            calls.push_back("leave " + std::to_string(item));
        },
        [&] { calls.push_back("done"); });
    // No next() returns before everything behind it has run, so the "leave" entries unwind
    // backwards and "done" comes before all of them.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter 1", "enter 2", "enter 3", "done", "leave 3", "leave 2",
                                               "leave 1"}));
}

TEST(AsyncExtTest, AStepThatAnswersLaterHoldsTheRestUntilThen) {
    std::vector<int> started;
    AsyncExt::Next kept;
    int completions = 0;
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [&](const int& item, AsyncExt::Next next) {
            started.push_back(item);
            if (item == 2)
                kept = next;
            else
                next();
        },
        [&] { ++completions; });
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_EQ(completions, 0);
    // Item 3 and the completion both run inside this call, so the checks below need no waiting.
    kept();
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completions, 1);
}

TEST(AsyncExtTest, AnEmptySequenceCompletesAtOnce) {
    int steps = 0;
    int completions = 0;
    AsyncExt::ForEachAsync<int>({}, [&](const int&, AsyncExt::Next) { ++steps; }, [&] { ++completions; });
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(completions, 1);
}

TEST(AsyncExtTest, ASecondCallOfOneNextIsLoggedAndIgnored) {
    Engine::LogCapture log;
    std::vector<int> started;
    AsyncExt::Next first;
    int completions = 0;
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [&](const int& item, AsyncExt::Next next) {
            started.push_back(item);
            if (item == 1) first = next;
            next();
        },
        [&] { ++completions; });
    ASSERT_EQ(started, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(completions, 1);
    // The sequence is already over here; the repeat must neither start item 2 again nor complete a
    // second time.
    first();
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("next called a second time"), 1u);
}

}  // namespace
