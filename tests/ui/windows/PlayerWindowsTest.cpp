/*
 * Opens the rating, feedback, remove-ads and refill windows and presses their buttons by calling
 * the handlers directly, then checks window state, node visibility, tips and log lines. Direct
 * calls let a test press a button that is hidden or whose window is already closing, which the
 * windows must ignore. A finished close is checked after a second on the clock, because IsClosing
 * turns true first and IsOpen turns false later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../progress/RecordingTips.h"
#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "platform/ITipView.h"
#include "progress/PlayerManager.h"
#include "progress/ShopItem.h"
#include "progress/ShopManager.h"
#include "ui/windows/Msg_Window_Refill.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_Feedback.h"
#include "ui/windows/Window_Praise.h"
#include "ui/windows/Window_Refill.h"
#include "ui/windows/Window_RemoveAd.h"

using namespace Engine;

namespace {

// The rating, feedback and remove-ads windows over the built templates, with a client whose
// shop has no rows.
struct PlayerWindowsTest : ::testing::Test, InterfaceFixture {
    RecordingTips toasts;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        Node& clientNode = world->CreateNode("Client");
        Client* client = clientNode.Add<Client>();
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.Shop, std::make_unique<ShopManager>());
            c.AddModule(c.Player, std::make_unique<PlayerManager>());
        });
        client->PreLoad();
        ITipView::Install(&toasts);
        Start();
    }
    // The recorder is a member of the fixture, so the static pointer to it has to be cleared
    // before the fixture is destroyed.
    void TearDown() override { ITipView::Install(nullptr); }

    template <class W>
    W* Open(WindowEnum id) {
        // The cast is unchecked: W has to be the class registered for id.
        auto* w = static_cast<W*>(manager->Show(WindowId(id), nullptr, WindowLayer::Bottom));
        // Time for the opening to play, so that a test's first press meets an opened window.
        Seconds(0.6);
        return w;
    }
    static Color StarColour(Window& w, int k) { return w.Root().Find("Content/Stars/" + std::to_string(k))->Get<Image>()->GetColor(); }
};

bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

TEST_F(PlayerWindowsTest, StarsUpToTheChosenOneAreGoldAndTheRestDimmed) {
    auto* praise = Open<Window_Praise>(WindowEnum::Praise);
    ASSERT_NE(praise, nullptr);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Same(StarColour(*praise, k), Window_Praise::Unlit)) << "none lit at first: " << k;
    // Up from 3 to 5 and down to 1 on the same window, so the last pass also shows stars 2 to 5
    // going dark again.
    for (int chosen : {3, 5, 1}) {
        praise->BtnStar(chosen);
        EXPECT_EQ(praise->starCount, chosen);
        for (int k = 1; k <= 5; ++k)
            EXPECT_TRUE(Same(StarColour(*praise, k), k <= chosen ? Window_Praise::Gold : Window_Praise::Unlit))
                << chosen << " stars, star " << k;
    }
}

TEST_F(PlayerWindowsTest, APressOnceThePromptSlidesOutChangesNothing) {
    auto* praise = Open<Window_Praise>(WindowEnum::Praise);
    ASSERT_NE(praise, nullptr);
    praise->BtnStar(2);
    praise->BtnLater();
    ASSERT_TRUE(praise->IsClosing());
    // Had these presses counted, starCount would be 4 and the submit, with fewer than five stars,
    // would open the feedback window.
    praise->BtnStar(4);
    praise->BtnSubmit();
    EXPECT_EQ(praise->starCount, 2);
    Seconds(1);
    EXPECT_FALSE(manager->IsOpen(WindowId(WindowEnum::Praise)));
    EXPECT_FALSE(manager->IsOpen(WindowId(WindowEnum::Feedback))) << "the late submit handed over nothing";

    praise = Open<Window_Praise>(WindowEnum::Praise);
    EXPECT_EQ(praise->starCount, 0) << "each opening starts clean";
    praise->BtnSubmit();
    Seconds(1);
    EXPECT_TRUE(manager->IsOpen(WindowId(WindowEnum::Feedback))) << "no star is fewer than five";
}

TEST_F(PlayerWindowsTest, TheTickedReasonsAreSentInTheirFixedOrder) {
    struct Case {
        std::vector<int> ticks;  // in the order pressed; a second press unticks
        std::string sent;
    };
    // Each sent reason ends in a slash and follows the option numbers, not the presses: 4 then 2
    // sends reason 2 first. In the fourth case the two presses of 3 cancel out and leave 5 alone.
    const Case cases[] = {
        {{4, 2}, "NotAttractive/TooDiffcultOrEasy/"},
        {{1}, "AppFreeze/"},
        {{5, 1}, "AppFreeze/Others/"},
        {{3, 5, 3}, "Others/"},
        {{5, 4, 3, 2, 1}, "AppFreeze/NotAttractive/TooManyAds/TooDiffcultOrEasy/Others/"},
    };
    for (const Case& c : cases) {
        auto* form = Open<Window_Feedback>(WindowEnum::Feedback);
        ASSERT_NE(form, nullptr);
        for (int t : c.ticks) form->BtnOption(t);
        form->BtnSubmit();
        EXPECT_EQ(form->strFeedback, c.sent);
        EXPECT_TRUE(form->IsClosing());
        // Lets the close finish, so the next case starts from a closed form.
        Seconds(1);
        EXPECT_FALSE(form->IsOpen());
    }
    EXPECT_TRUE(toasts.shown.empty());
}

TEST_F(PlayerWindowsTest, ASubmitWithNothingTickedOnlyShowsTheToastAndAReopenedFormIsClean) {
    auto* form = Open<Window_Feedback>(WindowEnum::Feedback);
    ASSERT_NE(form, nullptr);
    // The second press unticks option 2, so the submit finds nothing chosen although buttons were
    // pressed.
    form->BtnOption(2);
    form->BtnOption(2);
    form->BtnSubmit();
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{"tip:" + GameUtil::Localize("Please choose at least 1 option")}));
    EXPECT_TRUE(form->IsOpen());
    EXPECT_FALSE(form->IsClosing());

    form->BtnOption(3);
    EXPECT_TRUE(form->Root().Find("Content/Options/3/Selected")->ActiveSelf());
    form->BtnClose();
    // The form is closing, so neither press may count; otherwise strFeedback would hold reasons 1
    // and 3.
    form->BtnOption(1);
    form->BtnSubmit();
    EXPECT_EQ(form->strFeedback, "") << "a close reports what was submitted: nothing";
    Seconds(1);
    // Option 3 was still ticked when the form closed, so this opening has to clear both the tick
    // and its Selected mark.
    form = Open<Window_Feedback>(WindowEnum::Feedback);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(form->IsTicked(k)) << k;
        EXPECT_FALSE(form->Root().Find("Content/Options/" + std::to_string(k) + "/Selected")->ActiveSelf()) << k;
    }
}

TEST_F(PlayerWindowsTest, RemovalPlansTheTablesLackAreNeitherShownNorBought) {
    // Capturing starts before the window opens, as the missing entries are reported while it
    // opens.
    LogCapture log;
    auto* w = Open<Window_RemoveAd>(WindowEnum::RemoveAd);
    ASSERT_NE(w, nullptr);
    for (const char* id : {"1001", "1002", "1003"})
        EXPECT_TRUE(log.Contains(std::string("[UI] The remove-ads window has no shop entry ") + id)) << id;
    for (const char* plan : {"Content/Info/Selects/1", "Content/Info/Selects/2", "Content/Info/Selects/3"})
        EXPECT_FALSE(w->Root().Find(plan)->ActiveSelf()) << plan;
    EXPECT_FALSE(w->Root().Find("Content/BtnBuy")->ActiveSelf());
    w->BtnYearly();
    EXPECT_EQ(w->selectedId, 0) << "a plan that is not there cannot be chosen";
    // With selectedId at 0 the window itself drops the buy: it stays open, raises no tip and logs
    // no refused purchase.
    w->BtnBuy();
    EXPECT_TRUE(w->IsOpen());
    EXPECT_FALSE(log.Contains("No remove-ads entry is offered")) << "the window passed no buy on";
    EXPECT_TRUE(toasts.shown.empty());
    w->BtnClose();
    Seconds(1);
    EXPECT_FALSE(w->IsOpen());
}

// A shop row of that type whose first good is three magic wands.
ShopItemData WandRow(int id, ShopItemType type) {
    ShopItemData row;
    row.Id = id;
    row.Type = static_cast<int>(type);
    // The good's id, then its count: one of 3001 for an Ad row, three for any other type.
    row.Goods = {3001, type == ShopItemType::Ad ? 1 : 3};
    row.LimitCount = -1;
    return row;
}

TEST_F(PlayerWindowsTest, TheRefillWindowOffersOnlyTheWaysTheShopHas) {
    // The message carries plain pointers to these two items, so they are declared outside the loop
    // and outlive each case.
    ShopItem paid(*Client::Inst->Shop, WandRow(2001, ShopItemType::Normal));
    ShopItem video(*Client::Inst->Shop, WandRow(4001, ShopItemType::Ad));
    struct Case {
        ShopItem* refill;
        ShopItem* free;
        bool showsPaid, showsFree;
        const char* what;
    };
    const Case cases[] = {
        {&paid, &video, true, true, "both"},
        {&paid, nullptr, true, false, "paid only"},
        {nullptr, &video, false, true, "video only"},
    };
    for (const Case& c : cases) {
        auto msg = std::make_shared<Msg_Window_Refill>();
        msg->RefillItem = c.refill;
        msg->FreeItem = c.free;
        // A fresh capture for each case keeps an earlier case's line from answering for this one;
        // it has to exist before Show.
        LogCapture log;
        auto* w = static_cast<Window_Refill*>(manager->Show(WindowId(WindowEnum::Refill), msg, WindowLayer::Bottom));
        ASSERT_NE(w, nullptr);
        Seconds(0.6);
        EXPECT_EQ(w->Root().Find("Content/Bottom/BtnRefill")->ActiveSelf(), c.showsPaid) << c.what;
        EXPECT_EQ(w->Root().Find("Content/Bottom/BtnFree")->ActiveSelf(), c.showsFree) << c.what;
        // The line must be there exactly when the item is null, so a needless report fails too.
        EXPECT_EQ(log.Contains("[UI] The shop offers no paid refill of "), c.refill == nullptr) << c.what;
        EXPECT_EQ(log.Contains("[UI] The shop offers no video refill of "), c.free == nullptr) << c.what;
        if (!c.showsPaid) w->BtnRefill();
        if (!c.showsFree) w->BtnFree();
        EXPECT_FALSE(w->IsClosing()) << c.what << ": a way that is not offered does nothing";
        w->BtnClose();
        Seconds(1);
        EXPECT_FALSE(w->IsOpen());
    }
}
