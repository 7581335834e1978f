/*
 * Exercises name lookup in an atlas built from two parallel lists, where the sprite and the name
 * at the same index belong together.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/util/Atlas.h"

namespace {
struct FakeSprite {
    int id;
};
}  // namespace

TEST(Atlas, TheFirstSpriteOfANameWinsAndNullSpritesAreLoggedAndLeftOut) {
    BasicAtlas<FakeSprite> atlas;
    auto a = std::make_shared<const FakeSprite>(FakeSprite{1});
    auto b = std::make_shared<const FakeSprite>(FakeSprite{2});
    // Sprites a and b share the name card; index 0 comes first, so a wins, and a is also found as
    // back.
    atlas.Sprites = {a, nullptr, b, a};
    atlas.SpriteNames = {"card", "hole", "card", "back"};
    Engine::LogCapture log;
    EXPECT_EQ(atlas.GetSprite("card"), a);
    EXPECT_EQ(atlas.GetSprite("back"), a);
    EXPECT_EQ(atlas.GetSprite("hole"), nullptr);
    EXPECT_EQ(atlas.GetSprite("missing"), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"null sprite for hole"});  // once, at preparation
}

TEST(Atlas, NamesWithoutASpriteFindNothing) {
    BasicAtlas<FakeSprite> atlas;
    atlas.Sprites = {std::make_shared<const FakeSprite>(FakeSprite{1})};
    atlas.SpriteNames = {"one", "two"};
    EXPECT_NE(atlas.GetSprite("one"), nullptr);
    // The second name has no sprite at its index, so the lookup gives null.
    EXPECT_EQ(atlas.GetSprite("two"), nullptr);
}
