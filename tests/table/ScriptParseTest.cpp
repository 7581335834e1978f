#include <gtest/gtest.h>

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

}  // namespace
