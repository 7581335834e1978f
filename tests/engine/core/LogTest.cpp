/*
 * Checks which log lines reach the sink, a capture and a listener while logging is on and off. The
 * log is shared by the whole process, so each test switches logging back on and removes the sink
 * or listener it set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(LogTest, SwitchedOffWritesNothingAtAnyLevel) {
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    Engine::Log::SetEnabled(false);
    Engine::Log::Info("a");
    Engine::Log::Warning("b");
    Engine::Log::Error("c");
    Engine::Log::SetEnabled(true);
    Engine::Log::Error("d");
    // The sink refers to a local vector, so it must be gone before the test returns.
    Engine::Log::SetSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"d"}));
}

TEST(LogTest, CaptureSeesLinesEvenWhenTheGameSwitchedLoggingOff) {
    Engine::Log::SetEnabled(false);
    {
        Engine::LogCapture capture;
        Engine::Log::Info("[Client] Init Start");
        EXPECT_EQ(capture.Count("Init Start"), 1u);
    }
    // The capture sees lines while logging is off, and the switch is still off once its scope
    // ends.
    EXPECT_FALSE(Engine::Log::IsEnabled());
    Engine::Log::SetEnabled(true);
}

TEST(LogTest, ListenersHearEveryLineBesideTheSinkUntilRemoved) {
    std::vector<std::string> sunk;
    std::vector<std::string> heard;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view l) { sunk.emplace_back(l); });
    const int id = Engine::Log::AddListener([&](Engine::Log::Level, std::string_view l) { heard.emplace_back(l); });
    Engine::Log::Info("a");
    Engine::Log::SetEnabled(false);
    Engine::Log::Info("quiet");
    Engine::Log::SetEnabled(true);
    Engine::Log::RemoveListener(id);
    Engine::Log::Info("b");
    Engine::Log::SetSink({});
    EXPECT_EQ(sunk, (std::vector<std::string>{"a", "b"}));
    // Unlike the sink, the listener gets the line written while logging was off; after its removal
    // it misses "b".
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "quiet"}));
}

}  // namespace
