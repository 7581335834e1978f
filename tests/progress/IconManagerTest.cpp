/*
 * Checks how an icon id turns into an icon source and then into a sprite, using the fixture tables
 * behind ItemTestClient. Each test starts its own client, because the icon manager is reached
 * through the client after StartUp has succeeded. A source names either an atlas with a sprite in
 * it or a single picture. Log captures separate the misses that are reported from the one that
 * stays silent.
 */
#include <gtest/gtest.h>

#include "ItemTestClient.h"
#include "engine/core/Log.h"
#include "progress/BagManager.h"
#include "progress/IconManager.h"

namespace {

TEST(IconManager, AnIconIsAnAtlasSpriteOrAPictureOfItsOwn) {
    ItemTestClient game;
    ASSERT_TRUE(game.StartUp());
    IconManager& icons = *game.client().Icon;

    auto coin = icons.GetIconSource(1001);
    ASSERT_TRUE(coin);
    EXPECT_EQ(*coin, (IconSource{true, "Icon", "icon_coin"}));
    EXPECT_EQ(coin->ResourcePath(), "Atlas/Icon");

    auto backdrop = icons.GetIconSource(6002);
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->ResourcePath(), "Image/Backdrop/backdrop_blue");

    // Through the item's own icon id.
    auto shuffle = game.Bag().GetItem(ItemId::Shuffle)->GetIconSource();
    ASSERT_TRUE(shuffle);
    EXPECT_EQ(shuffle->SpriteName, "icon_shuffle");
}

TEST(IconManager, AMissingIconIsLoggedEachTime) {
    ItemTestClient game;
    ASSERT_TRUE(game.StartUp());
    Engine::LogCapture log;
    EXPECT_FALSE(game.client().Icon->GetIconSource(42));
    EXPECT_FALSE(game.client().Icon->GetIconSource(42));
    // Two calls give two lines, so a miss is neither remembered nor reported only once.
    EXPECT_EQ(log.Count("Not exist icon: 42"), 2u);
}

TEST(IconManager, IconsAreLoadedAsSprites) {
    ItemTestClient game;
    ASSERT_TRUE(game.StartUp());
    IconManager& icons = *game.client().Icon;
    auto coin = icons.GetIcon(1001);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "icon_coin");
    EXPECT_EQ(coin->Size().x, 16);
    // The 16 as the first number shows a region inside the atlas, not the whole picture.
    EXPECT_EQ(icons.GetIcon(3001)->Area(), (Engine::Sprite::PixelRect{16, 0, 8, 8}));
    // A picture of its own.
    auto backdrop = icons.GetIcon(6001);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->Size().y, 16);
}

TEST(IconManager, AMissingAtlasOrPictureIsLoggedAndGivesNoSprite) {
    ItemTestClient game;
    ASSERT_TRUE(game.StartUp());
    Engine::LogCapture log;
    EXPECT_EQ(game.client().Icon->GetIcon(8001), nullptr);
    EXPECT_TRUE(log.Contains("Not exist atlas: CardBack"));
    // Icon 6002 does have a source, as the first test shows, so this miss comes from loading its
    // picture.
    EXPECT_EQ(game.client().Icon->GetIcon(6002), nullptr);
    EXPECT_TRUE(log.Contains("Not exist sprite: Image/Backdrop/backdrop_blue"));
    // An atlas without the sprite: nothing, silently.
    log.Clear();
    EXPECT_EQ(game.client().Icon->GetIcon(7001), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(IconManager, AnItemKeepsItsIconOnceFoundAndLooksAgainAfterAMiss) {
    ItemTestClient game;
    ASSERT_TRUE(game.StartUp());
    auto magic = game.Bag().GetItem(ItemId::Magic);
    auto icon = magic->GetIcon();
    ASSERT_NE(icon, nullptr);
    // With the asset cache emptied, the same pointer must come from the item itself.
    game.world().Assets().ClearCache();
    EXPECT_EQ(magic->GetIcon(), icon);

    Engine::LogCapture log;
    auto back = game.Bag().GetItem(static_cast<ItemId>(8001));
    EXPECT_EQ(back->GetIcon(), nullptr);
    EXPECT_EQ(back->GetIcon(), nullptr);
    // The null result is not kept: both calls reach the atlas lookup again.
    EXPECT_EQ(log.Count("Not exist atlas: CardBack"), 2u);
}

}  // namespace
