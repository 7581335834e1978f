#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/ScriptRunner.h"

namespace {

TEST(ScriptParse, ActionsAreReadAndBadLinesLeftOut) {
    const auto actions = ScriptRunner::Parse(
        "# a comment\n"
        "{\"action\":\"tap\",\"card\":29}\n"
        "\n"
        "{\"action\":\"drag\",\"card\":14,\"onto\":-101}\r\n"
        "{\"action\":\"fly\"}\n"
        "not json\n"
        "{\"action\":\"tap\"}\n"
        "{\"action\":\"wait\",\"seconds\":-1}\n"
        "{\"action\":\"screenshot\"}\n"
        "{\"action\":\"settle\"}\n"
        "{\"action\":\"screenshot\",\"file\":\"a.png\"}");
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].kind, "tap");
    EXPECT_EQ(actions[0].card, 29);
    EXPECT_EQ(actions[0].line, 2);
    EXPECT_EQ(actions[1].kind, "drag");
    EXPECT_EQ(actions[1].onto, -101);
    EXPECT_EQ(actions[2].kind, "settle");
    EXPECT_EQ(actions[2].seconds, ScriptRunner::SettleLimit);
    EXPECT_EQ(actions[3].file, "a.png");
    EXPECT_EQ(actions[3].line, 11);
}

// The clock's step is turned into whole seconds when it runs: a step no number of seconds can
// hold must be refused when read, not run.
TEST(ScriptParse, AClockStepIsBounded) {
    const struct {
        const char* advance;
        bool read;
    } cases[] = {
        {"86400", true},  {"-3600", true},   {"3162240000", true}, {"-3162240000", true},
        {"1e300", false}, {"-1e300", false}, {"3162240001", false}, {"9.3e18", false},
    };
    for (const auto& c : cases) {
        std::vector<ScriptRunner::Result> rejected;
        const auto actions = ScriptRunner::Parse(
            std::string("{\"action\":\"clock\",\"advance\":") + c.advance + "}", &rejected);
        EXPECT_EQ(actions.size(), c.read ? 1u : 0u) << c.advance;
        if (!c.read) {
            ASSERT_EQ(rejected.size(), 1u) << c.advance;
            EXPECT_EQ(rejected[0].note, "moves the clock too far") << c.advance;
        }
    }
}

}  // namespace
