/*
 * Checks how sprites are found by atlas and name or by picture path, what is logged when nothing
 * is found, and how long a loaded atlas is kept. The lookups go through the asset store of the
 * fixture's world, which SetUp points at the fixture folder. A LogCapture in scope collects the
 * lines, so a test can tell a silent miss from a logged one. Identity of pointers, backed by a
 * counting loader, shows that an atlas is reused and not read again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/GameUtil.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/HeadlessTexture.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiAssets.h"
#include "progress/SpriteLookup.h"

namespace {

namespace fs = std::filesystem;

// A world over the tiny fixture pictures: the atlas "Atlas/Tiny" (dot 8 x 8, bar 8 x 4) and
// the picture "Image/Badge/star" (12 x 10).
struct GameUtilSpriteTest : ::testing::Test {
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();

    // Also called by hand after a test swaps the world, so it must depend on nothing but `world`.
    void SetUp() override {
        world->Assets().SetRootFolder(fs::path(KL_SOURCE_DIR) / "tests/client/fixtures/sprites");
        Engine::UiAssets::RegisterHeadless(world->Assets());
    }

    // Replaces the atlas loader with one that counts the files it reads.
    int* CountAtlasLoads() {
        // The loader shares ownership of the count, and `counts` keeps it alive too, so the
        // returned pointer stays valid after the world and its loader are gone.
        auto count = std::make_shared<int>(0);
        counts.push_back(count);
        // Has to be in place before the first lookup, since an atlas already kept by the store
        // never reaches a loader. The count goes up before the load, so a failed read would count
        // as well.
        world->Assets().RegisterLoader<Engine::SpriteAtlas>("atlas", {".json"}, [count](const fs::path& file) {
            ++*count;
            return Engine::SpriteAtlas::Load(file, [](const fs::path& f) { return Engine::HeadlessTexture::Load(f); });
        });
        return count.get();
    }
    std::vector<std::shared_ptr<int>> counts;
};

TEST_F(GameUtilSpriteTest, FindsASpriteOfAnAtlasByName) {
    Engine::LogCapture log;
    const Engine::SpriteRef bar = GameUtil::GetAtlasSprite("Tiny", "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Name(), "bar");
    // The bar lies right of the dot: it starts at x = 8, where the 8 pixels of the dot end.
    EXPECT_EQ(bar->Area(), (Engine::Sprite::PixelRect{8, 0, 8, 4}));
    EXPECT_EQ(GameUtil::GetAtlasSprite("Tiny", "dot")->Area(), (Engine::Sprite::PixelRect{0, 0, 8, 8}));

    const std::shared_ptr<Atlas> atlas = GameUtil::GetAtlas("Tiny");
    ASSERT_NE(atlas, nullptr);
    // The names keep the order of the atlas; sorted by name, "bar" would come first.
    EXPECT_EQ(atlas->SpriteNames, (std::vector<std::string>{"dot", "bar"}));
    // Compares pointers: both ways lead to the very same sprite object.
    EXPECT_EQ(atlas->GetSprite("bar"), bar);
    EXPECT_TRUE(log.Lines().empty());

    // The items' lookup answers the same.
    EXPECT_EQ(SpriteLookup::AtlasSprite("Tiny", "bar"), bar);
}

TEST_F(GameUtilSpriteTest, ANameTheAtlasLacksGivesNothingSilentlyAndKeepsTheAtlas) {
    const std::shared_ptr<Atlas> before = GameUtil::GetAtlas("Tiny");
    // The capture starts after the atlas is loaded, so it holds only what the two misses might
    // log.
    Engine::LogCapture log;
    EXPECT_EQ(GameUtil::GetAtlasSprite("Tiny", "no_such_sprite"), nullptr);
    EXPECT_EQ(GameUtil::GetAtlasSprite("Tiny", ""), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // The same pointer as before: a missing sprite neither drops the atlas nor has it loaded
    // again.
    EXPECT_EQ(GameUtil::GetAtlas("Tiny"), before);
    EXPECT_NE(GameUtil::GetAtlasSprite("Tiny", "dot"), nullptr);
}

TEST_F(GameUtilSpriteTest, AMissingAtlasIsLoggedAtEveryAskAndFoundOnceItExists) {
    // Names that find no atlas, among them ones that try to leave the asset folder.
    const std::vector<std::string> names = {"Nope", "../sprites/Atlas/Tiny", "/Tiny", "Tiny.json", ""};
    for (const auto& name : names) {
        Engine::LogCapture log;
        EXPECT_EQ(GameUtil::GetAtlasSprite(name, "dot"), nullptr) << name;
        EXPECT_EQ(GameUtil::GetAtlas(name), nullptr) << name;
        // One line from each of the two calls above. A miss that was remembered silently would
        // give 1.
        EXPECT_EQ(log.Count("Not exist atlas: " + name), 2u) << name;
    }

    // Nothing was kept for the miss: an atlas that turns up later is found.
    auto late = std::make_shared<Engine::SpriteAtlas>("Nope");
    late->Add(GameUtil::GetAtlasSprite("Tiny", "dot"));
    // Put places the atlas in the store without a loader. The key shows that the lookup adds
    // "Atlas/" before the name it is given.
    world->Assets().Put<Engine::SpriteAtlas>("atlas", "Atlas/Nope", late);
    Engine::LogCapture log;
    const Engine::SpriteRef found = GameUtil::GetAtlasSprite("Nope", "dot");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), "dot");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameUtilSpriteTest, APictureOfItsOwnLoadsAsOneSpriteAndAMissingOneIsLogged) {
    Engine::LogCapture log;
    const Engine::SpriteRef star = GameUtil::LoadSprite("Image/Badge/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name(), "star");
    EXPECT_EQ(star->Size().x, 12);
    EXPECT_EQ(star->Size().y, 10);
    EXPECT_EQ(GameUtil::LoadSprite("Image/Badge/star"), star);
    EXPECT_TRUE(log.Lines().empty());

    // A picture that is not there, a folder instead of a picture, and a path that climbs out of
    // the root folder.
    const std::vector<std::string> missing = {"Image/Badge/moon", "Image/Badge", "../client/fixtures/sprites/Image/Badge/star"};
    for (const auto& path : missing) {
        // One capture serves the whole loop, so the lines of the path before must go first.
        log.Clear();
        EXPECT_EQ(GameUtil::LoadSprite(path), nullptr) << path;
        EXPECT_EQ(SpriteLookup::LoadSprite(path), nullptr) << path;
        // The whole list is compared: one line from GameUtil, the same from SpriteLookup, and
        // nothing besides.
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Not exist sprite: " + path, "Not exist sprite: " + path})) << path;
    }
}

TEST_F(GameUtilSpriteTest, AnAtlasIsReadOnceAndKeptPerWorld) {
    int* loads = CountAtlasLoads();
    const std::shared_ptr<Atlas> first = GameUtil::GetAtlas("Tiny");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(GameUtil::GetAtlasSprite("Tiny", "dot"), nullptr);
    EXPECT_NE(GameUtil::GetAtlasSprite("Tiny", "bar"), nullptr);
    EXPECT_EQ(GameUtil::GetAtlasSprite("Tiny", "none"), nullptr);
    EXPECT_EQ(GameUtil::GetAtlas("Tiny"), first);
    // Five lookups, one of them for a sprite that does not exist, cost a single read.
    EXPECT_EQ(*loads, 1);

    // Another world has a store of its own, and with it an atlas of its own.
    world.reset();
    world = std::make_unique<Engine::World>();
    // The new store knows neither the folder nor the loaders. This runs before the counter is
    // installed, so that the counter is the atlas loader left in place.
    SetUp();
    int* newLoads = CountAtlasLoads();
    const std::shared_ptr<Atlas> second = GameUtil::GetAtlas("Tiny");
    ASSERT_NE(second, nullptr);
    // `first` is still held here, so its address cannot have been reused and the comparison means
    // something.
    EXPECT_NE(second, first);
    EXPECT_EQ(*newLoads, 1);
}

}  // namespace
