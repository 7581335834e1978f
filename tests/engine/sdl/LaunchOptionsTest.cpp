/*
 * Feeds argument lists to the command line parser and checks both ways out: filled-in options with
 * an empty error, or a message in `error`. One test passes many flags in a single call and then
 * tries short lists alone; the other walks a table of bad lists.
 */
#include <gtest/gtest.h>

#include "engine/sdl/LaunchOptions.h"

using Engine::LaunchOptions;

namespace {

LaunchOptions Parse(std::vector<std::string> args, std::string& error) { return LaunchOptions::Parse(args, error); }

}  // namespace

TEST(LaunchOptionsTest, ReadsEveryFlag) {
    std::string error;
    // The seed is 2^64 - 1, the largest an unsigned 64-bit number holds, so parsing through a
    // signed type or a double would lose it.
    const LaunchOptions o = Parse({"--headless", "--frames", "60", "--screenshot", "out.png", "--size", "1080x1920", "--seed",
                                   "18446744073709551615", "--data-dir", "/tmp/k", "--log", "--showcase",
                                   "--sdk-scenario", "s.json", "--sdk-trace", "t.jsonl", "--script", "play.jsonl",
                                   "--deal", "1:1:0:1"},
                                  error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(o.showcase);
    EXPECT_EQ(o.sdkScenario, std::filesystem::path("s.json"));
    EXPECT_EQ(o.sdkTrace, std::filesystem::path("t.jsonl"));
    EXPECT_EQ(o.script, std::filesystem::path("play.jsonl"));
    EXPECT_EQ(o.deal, std::string("1:1:0:1"));
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.log);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.screenshot, std::filesystem::path("out.png"));
    // Must hold a value before it is dereferenced below; a failure here ends the test.
    ASSERT_TRUE(o.size);
    EXPECT_EQ(o.size->width, 1080);
    EXPECT_EQ(o.size->height, 1920);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/k"));
    EXPECT_FALSE(o.help);

    EXPECT_TRUE(Parse({"--help"}, error).help);
    EXPECT_TRUE(Parse({"--version"}, error).version);
    EXPECT_FALSE(Parse({}, error).headless);
    EXPECT_EQ(error, "");
}

TEST(LaunchOptionsTest, RefusesBadValuesWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Some values are refused only for their size: 18446744073709551616 is one more than the seed
    // accepted above, 99999999999 is more than 32 bits hold, and 10x20 is well formed but out of
    // range. An empty value counts as a missing one.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames takes a whole number above 0"},
        {{"--frames", "-5"}, "--frames takes a whole number above 0"},
        {{"--frames", "12x"}, "--frames takes a whole number above 0"},
        {{"--frames", "99999999999"}, "--frames takes a whole number above 0"},
        {{"--size", "1080"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "1080x"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "10x20"}, "each side must be from 64 to 16384"},
        {{"--size", "100000x100"}, "each side must be from 64 to 16384"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--sdk-trace"}, "--sdk-trace needs a value"},
        {{"--fullscreen"}, "unknown option: --fullscreen"},
        {{"extra"}, "unknown option: extra"},
    };
    for (const auto& c : cases) {
        std::string error;
        Parse(c.args, error);
        // A substring is enough, so a message may say more than the table does.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.args[0] << " gave: " << error;
    }
}
