/*
 * Feeds script text to ScriptRunner::Parse and checks which lines become actions and which are
 * refused. Each line is one JSON object and is judged alone, so a bad line does not stop those
 * after it. Parse returns the accepted actions in order and, when given a second argument, fills
 * it with one result per refused line, whose note says why.
 */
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
    // Only the first tap, the drag, the settle and the last screenshot survive. The others fail
    // for an unknown action, text that is not JSON, a missing card, a negative wait and a missing
    // file.
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].kind, "tap");
    EXPECT_EQ(actions[0].card, 29);
    EXPECT_EQ(actions[0].line, 2);
    EXPECT_EQ(actions[1].kind, "drag");
    EXPECT_EQ(actions[1].onto, -101);
    EXPECT_EQ(actions[2].kind, "settle");
    // A settle that gives no seconds gets the limit as its default.
    EXPECT_EQ(actions[2].seconds, ScriptRunner::SettleLimit);
    EXPECT_EQ(actions[3].file, "a.png");
    EXPECT_EQ(actions[3].line, 11);
}

// The clock's step is turned into whole seconds when it runs: a step no number of seconds can
// hold must be refused when read, not run.
TEST(ScriptParse, AClockStepIsBounded) {
    // The bound itself is accepted in both directions and one second more is refused. 9.3e18 is
    // also beyond what a signed 64-bit integer can hold.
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

// Each window, clock and network line either reads as its action or is refused with why.
TEST(ScriptParse, WindowClockAndNetworkLinesSayWhatIsMissing) {
    // Rows for the same action differ in few fields, so each note can be tied to its cause: one
    // number in "at" is not a pair, while 1.5 in a full pair lies outside the element, whose sides
    // run from 0 to 1.
    const struct {
        const char* line;
        const char* refused;  // empty: read
    } cases[] = {
        {R"({"action":"press","window":1001,"path":"Content/Bottom/Table/Hint/Button"})", ""},
        {R"({"action":"press","window":1001,"path":"A","at":[0.5,0.05]})", ""},
        {R"({"action":"press","path":"A"})", "names no window and path"},
        {R"({"action":"press","window":1001})", "names no window and path"},
        {R"({"action":"press","window":1001,"path":"A","at":[0.5]})", "gives no [x, y] for \"at\""},
        {R"({"action":"press","window":1001,"path":"A","at":[1.5,0]})", "presses outside the element"},
        {R"({"action":"expect","window":1004,"open":false})", ""},
        {R"({"action":"expect","log":"[ModTask]","count":0})", ""},
        {R"({"action":"expect","window":1004})", "expects neither a window nor a log line"},
        {R"({"action":"expect","log":"x","within":7200})", "waits too long"},
        {R"({"action":"clock","set":"2027-01-01T00:00:05"})", ""},
        {R"({"action":"clock","set":"next tuesday"})", "sets no time of the form 2027-01-01T00:00:05"},
        {R"({"action":"clock"})", "gives no \"advance\" seconds and no \"set\" time"},
        {R"({"action":"network","on":false})", ""},
        {R"({"action":"network"})", "says neither \"on\": true nor false"},
        {R"({"action":"pause"})", ""},
        {R"({"action":"resume"})", ""},
    };
    for (const auto& c : cases) {
        std::vector<ScriptRunner::Result> rejected;
        const auto actions = ScriptRunner::Parse(c.line, &rejected);
        if (*c.refused == 0) {
            EXPECT_EQ(actions.size(), 1u) << c.line;
            EXPECT_TRUE(rejected.empty()) << c.line;
        } else {
            EXPECT_TRUE(actions.empty()) << c.line;
            ASSERT_EQ(rejected.size(), 1u) << c.line;
            // The notes are compared word for word, so rewording one in the parser means changing
            // it here too.
            EXPECT_EQ(rejected[0].note, c.refused) << c.line;
        }
    }
    // The line break is an ordinary literal between two raw ones, because inside a raw string \n
    // would stay a backslash and an n.
    const auto read = ScriptRunner::Parse(R"({"action":"press","window":2001,"path":"Component_AlphaBG/AlphaBG","at":[0.25,0.75]})"
                                          "\n" R"({"action":"network","on":false})");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].window, 2001);
    EXPECT_EQ(read[0].path, "Component_AlphaBG/AlphaBG");
    EXPECT_FLOAT_EQ(read[0].at.x, 0.25f);
    EXPECT_FLOAT_EQ(read[0].at.y, 0.75f);
    EXPECT_FALSE(read[1].on);
}

}  // namespace
