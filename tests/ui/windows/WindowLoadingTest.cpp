/*
 * Checks how the loading window picks up the selected theme backdrop: directly in `InitBackdrop`,
 * or by a two-second fade when `BackdropRefresh` finds another picture showing. Two images share
 * the work. The new picture fades in on the one from `Show`, then passes to the one from
 * `Backdrop`, and the fading image is hidden again.
 */
#include <gtest/gtest.h>

#include "FullClientFixture.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/ui/Image.h"
#include "progress/ItemType.h"
#include "progress/ThemeManager.h"
#include "ui/windows/Window_Loading.h"

using namespace Engine;

namespace {

// The whole client, with the loading window made before it as the game makes it.
struct WindowLoadingTest : FullClientFixture {
    Window_Loading* loading = nullptr;

    void BeforeClient() override {
        loading = Window_Loading::Create(*world);
        ASSERT_NE(loading, nullptr);
    }
    Image& Backdrop() { return *loading->imgBackdrop; }
    Image& Show() { return *loading->imgShow; }
    SpriteRef Selected() { return client->Theme->GetSelected(ItemType::ThemeBackDrop)->GetIcon(); }
};

}  // namespace

TEST_F(WindowLoadingTest, TakesTheSelectedBackdropAtOnceAndListensOnce) {
    ASSERT_NE(Selected(), nullptr);
    loading->InitBackdrop();
    // The repeated call must not add a second listener, or one refresh event would be handled
    // twice.
    loading->InitBackdrop();
    EXPECT_EQ(Backdrop().GetSprite(), Selected());
    EXPECT_FALSE(Show().GetNode().ActiveSelf());
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::BackdropRefresh), 1u);
}

TEST_F(WindowLoadingTest, AChangeFadesInOverTwoSecondsAndTheSameBackdropDoesNothing) {
    loading->InitBackdrop();
    client->Event->Dispatch(ClientEvent::BackdropRefresh);
    clock->Advance(0.5);
    EXPECT_FALSE(Show().GetNode().ActiveSelf()) << "the backdrop already shown causes no fade";

    // Another picture showing, as after a change the player made.
    const SpriteRef before = Backdrop().GetSprite();
    Show().SetSprite(nullptr);
    // With no sprite here the shown picture differs from the selected one; if they matched, the
    // refresh would start no fade.
    Backdrop().SetSprite(nullptr);
    client->Event->Dispatch(ClientEvent::BackdropRefresh, {false});
    EXPECT_TRUE(Show().GetNode().ActiveSelf());
    EXPECT_EQ(Show().GetSprite(), Selected());
    clock->Advance(1.0);
    EXPECT_GT(Show().GetColor().a, 0.2f);
    EXPECT_LT(Show().GetColor().a, 0.95f);
    EXPECT_EQ(Backdrop().GetSprite(), nullptr) << "the old picture stays under the fade";
    // 1.0 + 1.1 = 2.1 s, just past the end of the two-second fade.
    clock->Advance(1.1);
    EXPECT_FALSE(Show().GetNode().ActiveSelf());
    EXPECT_EQ(Backdrop().GetSprite(), before);
}
