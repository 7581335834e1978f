/*
 * Runs a table of strings through the hex colour parser and checks first whether each is accepted,
 * then its four channels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

using namespace Engine;

TEST(Color, FromHexReadsSixOrEightDigitsAndRefusesTheRest) {
    struct Case {
        std::string_view text;
        std::optional<Color> expected;
    };
    // Each digit pair is divided by 255, so 80 gives 128/255, and six digits leave alpha at 1. The
    // entries with a sign or a trailing space have a valid length, so only a check of each
    // character refuses them.
    const Case cases[] = {
        {"#FF8000", Color{1, 128.0f / 255, 0, 1}},
        {"#ff00ff", Color{1, 0, 1, 1}},
        {"#00000080", Color{0, 0, 0, 128.0f / 255}},
        {"#FFFFFF00", Color{1, 1, 1, 0}},
        {"FF8000", std::nullopt},
        {"#FF80", std::nullopt},
        {"#FF80000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#+F0000", std::nullopt},
        {"#-F0000", std::nullopt},
        {"#FF000 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const std::optional<Color> got = Color::FromHex(c.text);
        // Stops here on a mismatch, since the lines below dereference both optionals.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_FLOAT_EQ(got->r, c.expected->r);
        EXPECT_FLOAT_EQ(got->g, c.expected->g);
        EXPECT_FLOAT_EQ(got->b, c.expected->b);
        EXPECT_FLOAT_EQ(got->a, c.expected->a);
    }
}
