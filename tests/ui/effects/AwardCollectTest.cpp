/*
 * Shows the award window, taps it closed and follows the coins and stars that fly from it to their
 * targets. The fixture swaps the window's target lookup for one that returns its own two nodes, so
 * the test needs no other window on screen. Flights are watched through the effect pool's count of
 * instances that are out, and landings through the sound count and the wand's scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ItemData.h"
#include "engine/core/Node.h"
#include "progress/ItemId.h"
#include "progress/RewardItem.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/InterfaceFixture.h"
#include "ui/windows/Msg_Window_AwardShow.h"
#include "ui/windows/SilentAudio.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_AwardShow.h"

using namespace Engine;

namespace {

// The award window over the built template, with targets of the test's own for the coins and
// the wand; any other item has none.
struct AwardCollectTest : ::testing::Test, InterfaceFixture {
    SilentAudio audio;
    Node* coins = nullptr;
    Node* wand = nullptr;

    void SetUp() override {
        clock.SetFrameSeconds(0.01);
        ASSERT_TRUE(audio.Start(*world));
        Start();
        coins = &world->CreateNode("CoinTarget");
        coins->SetWorldPosition({540, 1800, 0});
        wand = &world->CreateNode("WandTarget");
        wand->SetWorldPosition({900, 300, 0});
        // The lookup is a shared function object and the lambda captures this fixture, so TearDown
        // must put the default back.
        Window_AwardShow::CollectTarget() = [this](WindowManager&, ItemId item) -> Node* {
            return item == ItemId::Coin ? coins : item == ItemId::Magic ? wand : nullptr;
        };
    }
    void TearDown() override {
        Window_AwardShow::CollectTarget() = &Window_AwardShow::DisplayTarget;
        // The manager is dropped before the world, and the sound is stopped last.
        manager.reset();
        world.reset();
        audio.Stop();
    }
    static std::shared_ptr<RewardItem> Item(int id, int amount) {
        ItemData row;
        row.Id = id;
        row.Name = "Item" + std::to_string(id);
        return std::make_shared<RewardItem>(row, amount);
    }
    Window_AwardShow* Win() const { return manager->Get<Window_AwardShow>(WindowId(WindowEnum::AwardShow)); }
    // Instances of this effect now in flight; 0 as well while no effect manager exists.
    size_t Out(const char* path) const {
        EffectManager* effects = EffectManager::Inst();
        return effects ? effects->pool->SpawnedCount(effects->LoadTemplate(path)) : 0;
    }
};

}  // namespace

TEST_F(AwardCollectTest, ClosingSendsTheItemsToTheirTargets) {
    auto msg = std::make_shared<Msg_Window_AwardShow>();
    msg->ItemInfos = {Item(1001, 50), Item(3001, 1), Item(5001, 1)};
    Window_AwardShow::Show(*manager, msg);
    Seconds(1);
    EXPECT_EQ(Out(EffectManager::CoinEffect), 0u) << "nothing flies before the tap";

    world->Pointer().Tap(*Win()->Root().Find("Content"));
    clock.Step();
    // Fifty coins are capped at MaxFlyers, while a single wand is raised to MinFlyers.
    EXPECT_EQ(Out(EffectManager::CoinEffect), static_cast<size_t>(Window_AwardShow::MaxFlyers));
    EXPECT_EQ(Out(EffectManager::StarEffect), static_cast<size_t>(Window_AwardShow::MinFlyers)) << "a few stars for one wand";
    EXPECT_EQ(audio.Count("Get_Coin"), 1);
    // Flyers are added to the window's parent, not to the window, so closing it does not take them
    // along. The last child is one of them.
    Node* layer = Win()->Root().Parent();
    Node* firstFlyer = layer->Child(layer->ChildCount() - 1);
    ASSERT_NE(firstFlyer, nullptr);

    Seconds(0.5);
    EXPECT_FALSE(Win()->IsOpen());
    EXPECT_TRUE(firstFlyer->ActiveInHierarchy()) << "the flights outlive the window";
    Seconds(1.0);
    EXPECT_EQ(Out(EffectManager::CoinEffect), 0u);
    EXPECT_EQ(Out(EffectManager::StarEffect), 0u);
    EXPECT_EQ(audio.Count("Get_Star"), Window_AwardShow::MinFlyers) << "each star that lands on the wand";
    // The landing pulse has run out and left no scale behind.
    EXPECT_NEAR(wand->LocalScale().x, 1.0f, 0.001f);
}
