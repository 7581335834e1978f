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
    EXPECT_EQ(log.Count("Not exist icon: 42"), 2u);
}

}  // namespace
