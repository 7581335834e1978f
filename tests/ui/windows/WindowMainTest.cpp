/*
 * Runs the in-game display, `Window_Main`, against a small client and checks what the player would
 * see. Input reaches the display by four routes: window messages through `Send`, client events,
 * signals of the game module, and direct calls of its button methods. The results are read back
 * from the node tree by path, or from the display's own state. What the display asks of the table
 * goes through the shared `HudActions`, where the fixture puts recorders. A test must call `Open`
 * before it uses the path helpers, since they start from `hud`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/ItemData.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenInfo.h"
#include "engine/ui/Image.h"
#include "foundation/scene/ScreenOrientationFit.h"
#include "foundation/util/Random.h"
#include "engine/ui/TemplateCheck.h"
#include "engine/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/ItemStack.h"
#include "ui/windows/Component_CommonTip.h"
#include "ui/windows/HudActions.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Window_Main.h"
#include "ui/windows/WindowEnum.h"

using namespace Engine;

namespace {

constexpr int MainId = WindowId(WindowEnum::Main);

// Holds a client with three modules (config, event and game) and the display under test. `calls`
// keeps the table actions in the order they were requested.
struct WindowMainTest : ::testing::Test, InterfaceFixture {
    Client* client = nullptr;
    std::vector<std::string> calls;
    Window_Main* hud = nullptr;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        Node& clientNode = world->CreateNode("Client");
        client = clientNode.Add<Client>();
        // The factory has to be in place before `PreLoad`, so that the modules the display works
        // with come from here.
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.Game, std::make_unique<GameDataManager>());
        });
        client->PreLoad();
        // The window table may register the display already; otherwise it is registered here.
        if (!registry.Find(MainId)) registry.Register<Window_Main>(MainId, Window_Main::Path);
        HudActions& a = HudActions::Current();
        // The actions are shared by all tests, so they go back to the defaults before the
        // recorders are put in. This happens before `Start` and before any window opens.
        a = HudActions::Defaults();
        a.ContinueGame = [this] { calls.push_back("ContinueGame"); };
        a.HintGame = [this] { calls.push_back("Hint"); };
        a.UndoGame = [this] { calls.push_back("Undo"); };
        a.AutoCompleteGame = [this] { calls.push_back("AutoComplete"); };
        Start();
    }
    // The recorders capture this fixture. Restoring the defaults keeps the shared actions from
    // holding a pointer to it once the test is over.
    void TearDown() override { HudActions::Current() = HudActions::Defaults(); }

    GameDataManager& Game() { return *client->Game; }
    Window_Main& Open() {
        hud = manager->Show(MainId) ? manager->Get<Window_Main>(MainId) : nullptr;
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // A message that the manager does not deliver fails the test here. `hold` and `show` matter to
    // the messages that hide the display for another window; the others leave them at their
    // defaults.
    void Send(Window_Main_MsgEnum kind, bool hold = false, NodeHandle show = {}) {
        EXPECT_TRUE(manager->Send(MainId, Msg_Window_Main::Make(kind, hold, std::move(show))));
    }
    Node& At(const std::string& path) {
        Node* n = hud->Root().Find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    // Reads the node's own flag, not that of its parents, so a node inside a hidden panel can
    // still count as shown. Tests that care about the parents ask `ActiveInHierarchy` instead.
    bool Shown(const std::string& path) { return At(path).ActiveSelf(); }
    std::string TextAt(const std::string& path) { return At(path).Get<Text>()->GetText(); }
    // The display's nodes with orientation overrides listen to the refresh events as well.
    size_t FitsListening() {
        size_t n = 0;
        // The walk calls itself by name, which needs a `std::function` captured by reference; a
        // plain `auto` lambda could not do that.
        std::function<void(Node&)> walk = [&](Node& node) {
            // Only active and enabled fits are counted, so nodes on a hidden branch do not raise
            // the expected number of listeners.
            if (auto* fit = node.Get<ScreenOrientationFit>(); fit && fit->IsActiveAndEnabled()) ++n;
            for (Node* child : node.Children()) walk(*child);
        };
        walk(hud->Root());
        return n;
    }
    // Changes the screen only and sends no event. An open display is told separately, by a message
    // or by `ScreenOrientationRefresh`.
    void Landscape() {
        world->Screen().SetSize(1920, 1080);
        world->Screen().SetOrientation(ScreenOrientation::LandscapeLeft);
    }
};

}  // namespace

TEST_F(WindowMainTest, TheTemplateBindsEveryFieldOfTheDisplay) {
    ASSERT_NE(registry.Find(MainId), nullptr);
    EXPECT_EQ(registry.Find(MainId)->path, "Windows/Window_Main");
    const auto problems = TemplateCheck::CheckRegistry(*manager);
    for (const auto& p : problems) ADD_FAILURE() << p;
    ASSERT_TRUE(manager->Load(MainId));
    Window_Main* w = manager->Get<Window_Main>(MainId);
    ASSERT_NE(w, nullptr);
    // The prop buttons keep a field list of their own, so both lists are walked to cover the whole
    // display.
    for (PropField* f : w->props.Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
    for (PropField* f : w->Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
}

TEST_F(WindowMainTest, RefreshWritesTheCountersForTheOrientation) {
    struct Case {
        bool portrait;
        int score, move;
        float timer;
        const char *txtScore, *txtTime, *txtMove;
    };
    // Portrait puts the value on a second line in size 54, landscape keeps label and value on one
    // line. Times drop the fraction: 125.7 s is 2 * 60 + 5, so 02:05. Hours appear only when there
    // are some: 3725 s is 3600 + 2 * 60 + 5, so 01:02:05, while 0 gives 00:00.
    const Case cases[] = {
        {true, 0, 0, 0, "Score\n<size=54>0</size>", "Time\n<size=54>00:00</size>", "Moves\n<size=54>0</size>"},
        {true, 1250, 37, 125.7f, "Score\n<size=54>1250</size>", "Time\n<size=54>02:05</size>", "Moves\n<size=54>37</size>"},
        {false, -20, 3, 3725, "Score:-20", "Time:01:02:05", "Moves:3"},
        {false, 0, 0, 0, "Score:0", "Time:00:00", "Moves:0"},
    };
    Open();
    for (const Case& c : cases) {
        if (c.portrait) {
            world->Screen().SetSize(1080, 1920);
            world->Screen().SetOrientation(ScreenOrientation::Portrait);
        } else {
            Landscape();
        }
        Game().Score = c.score;
        Game().Move = c.move;
        Game().Timer = c.timer;
        Send(Window_Main_MsgEnum::RefreshUI);
        EXPECT_EQ(TextAt("Content/Top/Score"), c.txtScore);
        EXPECT_EQ(TextAt("Content/Top/Time"), c.txtTime);
        EXPECT_EQ(TextAt("Content/Top/Move"), c.txtMove);
    }
    // The game module's counter signal reaches the display as RefreshUI does.
    Game().Score = 99;
    // The last case left the screen in landscape, so the text expected next is the one-line form.
    Game().CountersChanged.Emit();
    EXPECT_EQ(TextAt("Content/Top/Score"), "Score:99");
}

TEST_F(WindowMainTest, TheHandSettingPutsPropsAndTaskOnOppositeSides) {
    Open();
    // Left comes twice, so the change is tested in both directions and not just from the starting
    // state.
    for (bool left : {true, false, true}) {
        Game().IsLeftHandSet = left;
        client->Event->Dispatch(ClientEvent::LeftHandRefresh);
        EXPECT_EQ(Shown("Content/Bottom/Props/Left"), left);
        EXPECT_EQ(Shown("Content/Bottom/Props/Right"), !left);
        EXPECT_EQ(Shown("Content/Bottom/Mods/Right"), left);
        EXPECT_EQ(Shown("Content/Bottom/Mods/Left"), !left);
    }
}

TEST_F(WindowMainTest, CounterSettingsShowAndAlignTheCounters) {
    struct Case {
        bool score, timeMoves;
        TextAnchor scoreAlign, moveAlign;
    };
    // A counter left alone in the bar moves to the centre: the score when time and moves are
    // hidden, the moves when the score is hidden. With both settings on or both off, the score is
    // aligned left and the moves right.
    const Case cases[] = {
        {true, true, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
        {true, false, TextAnchor::MiddleCenter, TextAnchor::MiddleRight},
        {false, true, TextAnchor::MiddleLeft, TextAnchor::MiddleCenter},
        {false, false, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
    };
    Open();
    for (const Case& c : cases) {
        Game().IsShowScoreSet = c.score;
        Game().IsShowTimeMovesSet = c.timeMoves;
        client->Event->Dispatch(ClientEvent::TopBarRefresh);
        EXPECT_EQ(Shown("Content/Top/Score"), c.score);
        EXPECT_EQ(Shown("Content/Top/Time"), c.timeMoves);
        EXPECT_EQ(Shown("Content/Top/Move"), c.timeMoves);
        EXPECT_EQ(At("Content/Top/Score").Get<Text>()->Alignment(), c.scoreAlign);
        EXPECT_EQ(At("Content/Top/Move").Get<Text>()->Alignment(), c.moveAlign);
    }
}

TEST_F(WindowMainTest, TheCountersHiddenAtTheWinComeBackWithTheNextGame) {
    Open();
    EXPECT_TRUE(Shown("Content/Top"));
    Game().HideTopRequested.Emit();
    EXPECT_FALSE(Shown("Content/Top"));
    Game().ShowUIRequested.Emit();
    EXPECT_TRUE(Shown("Content/Top"));

    // Also while a window holds the bottom part away, which stays away.
    Send(Window_Main_MsgEnum::HideTop);
    // `hold` is true here, so the `ShowUI` that follows may bring back the top bar but must leave
    // `isUIHide` set.
    Send(Window_Main_MsgEnum::HideUI, true);
    Send(Window_Main_MsgEnum::ShowUI);
    EXPECT_TRUE(Shown("Content/Top"));
    EXPECT_TRUE(hud->isUIHide);
}

TEST_F(WindowMainTest, ListenersLiveFromEachOpeningToItsClose) {
    Open();
    // One listener belongs to the display itself and the rest to its orientation fits, which
    // subscribe to the same event.
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::LeftHandRefresh), 1u + FitsListening());
    manager->Close(MainId);
    for (auto id : {ClientEvent::BannerAdRefresh, ClientEvent::ScreenOrientationRefresh, ClientEvent::LeftHandRefresh,
                    ClientEvent::TopBarRefresh, ClientEvent::GameWin, ClientEvent::DailyChallengeWin})
        EXPECT_EQ(client->Event->ListenerCount(id), 0u) << static_cast<int>(id);
    // Closed: the game module's signals no longer reach it.
    Game().HideTopRequested.Emit();
    // The window object outlives its closing, so its nodes can still be read. Had the signal
    // reached it, the top bar's own flag would now be off.
    EXPECT_TRUE(Shown("Content/Top"));

    Open();
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::LeftHandRefresh), 1u + FitsListening());
    EXPECT_EQ(client->Event->ListenerCount(ClientEvent::ScreenOrientationRefresh), 1u + FitsListening());
    // One dispatch, one refresh: a hand change lands once and the display shows it.
    Game().IsLeftHandSet = true;
    client->Event->Dispatch(ClientEvent::LeftHandRefresh);
    EXPECT_TRUE(Shown("Content/Bottom/Props/Left"));
    Game().HideTopRequested.Emit();
    EXPECT_FALSE(Shown("Content/Top"));
    // The game on the table started at the first opening only.
    EXPECT_EQ(calls, std::vector<std::string>{"ContinueGame"});
}

TEST_F(WindowMainTest, AWindowOverTheTableHoldsTheBottomAwayUntilReleased) {
    Open();
    Node& content = world->CreateNode("OtherContent");
    // Starting far below the screen makes the move to offset 0 visible; a panel already at 0 would
    // prove nothing.
    content.SetAnchoredPosition({0, -1920});
    Send(Window_Main_MsgEnum::AutoComplete);
    EXPECT_TRUE(Shown("Content/Bottom/BtnAutoComplete"));
    // The hold names the other window's panel, which the display then positions itself. The
    // auto-complete button goes at once, while the table and side panels need the wait below to
    // slide out.
    Send(Window_Main_MsgEnum::HideUI, true, NodeHandle(content));
    EXPECT_FALSE(Shown("Content/Bottom/BtnAutoComplete"));
    EXPECT_EQ(content.AnchoredPosition().y, 0) << "no banner: the panel sits at offset 0";
    Seconds(0.6);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Table").AnchoredPosition().y, Window_Main::HiddenTableY);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Props/Right").AnchoredPosition().x, 550);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Mods/Left").AnchoredPosition().x, -550);

    // Held: neither a new game's ShowUI nor a prop prompt brings it back.
    Send(Window_Main_MsgEnum::ShowUI);
    Send(Window_Main_MsgEnum::TweenProp);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Table").AnchoredPosition().y, Window_Main::HiddenTableY);
    EXPECT_EQ(At("Content/Bottom/Props/Right/BtnShuffle").LocalRotationZ(), 0);

    // Release is what ends a hold. It clears `isUIHide`, drops the handle to the other panel and
    // lets the table and props slide back to 0.
    Send(Window_Main_MsgEnum::ReleaseUI);
    Seconds(0.6);
    EXPECT_FALSE(hud->isUIHide);
    EXPECT_FALSE(hud->rtShow);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Table").AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Props/Right").AnchoredPosition().x, 0);
}

TEST_F(WindowMainTest, TheBannerLiftsTheBottomAndTheHeldPanelScaledInLandscape) {
    // Both values are captured by reference, so changing them later changes the answer the display
    // gets without setting the actions again.
    float height = 150;
    bool allowed = false;
    HudActions::Current().BannerHeight = [&] { return height; };
    HudActions::Current().IsBannerAllowed = [&] { return allowed; };
    Landscape();
    Open();
    Node& content = world->CreateNode("OtherContent");
    Send(Window_Main_MsgEnum::HideUI, true, NodeHandle(content));
    Seconds(0.6);
    EXPECT_FLOAT_EQ(At("Content/Bottom").AnchoredPosition().y, 0);

    allowed = true;
    // The event makes the display ask for the banner again; the bottom part and the held panel
    // must both rise by the same amount.
    client->Event->Dispatch(ClientEvent::BannerAdRefresh);
    Seconds(0.6);
    // The banner height is scaled by width over height in landscape: 150 * 1920 / 1080 is about
    // 266.67.
    const float lifted = 150 * (1920.0f / 1080.0f);
    EXPECT_NEAR(At("Content/Bottom").AnchoredPosition().y, lifted, 0.01);
    EXPECT_NEAR(content.AnchoredPosition().y, lifted, 0.01);

    // A screen wider than 1.78 lifts by 1.78 heights at most.
    world->Screen().SetSize(2400, 1080);
    EXPECT_NEAR(hud->BannerOffset(), 150 * 1.78f, 0.01);
}

TEST_F(WindowMainTest, TheBannerBandIsAsTallAsTheBannersRoom) {
    float height = 200;
    bool allowed = true;
    HudActions::Current().BannerHeight = [&] { return height; };
    HudActions::Current().IsBannerAllowed = [&] { return allowed; };
    Open();
    EXPECT_FLOAT_EQ(At("AdBannerBG").SizeDelta().y, 200);
    // The band changes only once the event arrives, so each new height is followed by a dispatch
    // before it is read.
    height = 120;
    client->Event->Dispatch(ClientEvent::BannerAdRefresh);
    EXPECT_FLOAT_EQ(At("AdBannerBG").SizeDelta().y, 120);
    // Ads gone: no room, no band.
    allowed = false;
    client->Event->Dispatch(ClientEvent::BannerAdRefresh);
    EXPECT_FLOAT_EQ(At("AdBannerBG").SizeDelta().y, 0);
}

TEST_F(WindowMainTest, APropPromptWhileSlidAwaySlidesBackAndWigglesTheShuffleLater) {
    Open();
    // On a visible display this button slides it away without a hold, which is why the prompt
    // below can bring it back. Under a hold the prompt would be ignored.
    hud->BtnShowUI();
    EXPECT_TRUE(hud->isUIHide);
    Seconds(0.6);
    Game().PropPromptDue.Emit();
    EXPECT_FALSE(hud->isUIHide);
    Seconds(0.45);
    EXPECT_EQ(At("Content/Bottom/Props/Right/BtnShuffle").LocalRotationZ(), 0) << "the wiggle waits 0.5 s";
    // 0.45 + 0.2 = 0.65 s, which is past the 0.5 s wait and inside the wiggle. Only the shuffle
    // button on the shown side may be turned now.
    Seconds(0.2);
    EXPECT_NE(At("Content/Bottom/Props/Right/BtnShuffle").LocalRotationZ(), 0);
    EXPECT_FALSE(At("Content/Bottom/Props/Left").ActiveInHierarchy());
    EXPECT_EQ(At("Content/Bottom/Props/Left/BtnShuffle").LocalRotationZ(), 0) << "the other hand's panel is hidden";
    EXPECT_EQ(At("Content/Bottom/Props/Right/BtnMagic").LocalRotationZ(), 0);
    // By 2.15 s the wiggle is over, and the button must be back at its exact rest: no rotation and
    // a scale of 1.
    Seconds(1.5);
    EXPECT_NEAR(At("Content/Bottom/Props/Right/BtnShuffle").LocalRotationZ(), 0, 1e-3);
    EXPECT_NEAR(At("Content/Bottom/Props/Right/BtnShuffle").LocalScale().x, 1, 1e-3);
}

TEST_F(WindowMainTest, ButtonsReachTheTableAndAMissingWindowOnlyLogs) {
    Open();
    hud->BtnHint();
    hud->BtnUndo();
    // The message brings up the auto-complete button, and pressing it hides it again as well as
    // passing the request to the table.
    Send(Window_Main_MsgEnum::AutoComplete);
    hud->BtnAutoComplete();
    EXPECT_FALSE(Shown("Content/Bottom/BtnAutoComplete"));
    // `ContinueGame` comes first because opening the display requested it, before any button was
    // pressed.
    EXPECT_EQ(calls, (std::vector<std::string>{"ContinueGame", "Hint", "Undo", "AutoComplete"}));

    hud->BtnTheme();
    hud->BtnTaskLeft();
    // The theme and task windows are built: their buttons open them.
    EXPECT_TRUE(manager->IsOpen(1012));
    EXPECT_TRUE(manager->IsOpen(1013));
    EXPECT_TRUE(manager->IsOpen(MainId));
}

namespace {

ItemData PropRow(int id) {
    ItemData row;
    row.Id = id;
    row.Name = "Prop";
    return row;
}

}  // namespace

TEST_F(WindowMainTest, APropButtonCountsAndUsesOneOnlyWhenTheTableCouldUseIt) {
    Open();
    const ItemData row = PropRow(3001);
    auto magic = std::make_shared<ItemStack>(row, 2);
    // Stands for the table's reply: the use callback hands it to `done`, and only true takes one
    // item from the stack.
    bool answer = false;
    int asked = 0;
    Item_UsePropItem& item = hud->props.itemMagicRight.Item();
    item.Set(
        magic, [this] { hud->CommitProps(); },
        [&](std::function<void(bool)> done) {
            ++asked;
            done(answer);
        },
        &At("Content/Bottom/Props/Right/BtnMagic"));
    const std::string amount = "Content/Bottom/Props/Right/BtnMagic/Count/Amount";
    EXPECT_EQ(TextAt(amount), "2");

    item.OnClick();
    EXPECT_EQ(magic->Amount(), 2) << "a use the table refused costs nothing";
    answer = true;
    // Two accepted uses bring the stack from 2 to 0, and the label then shows a plus sign in place
    // of a number.
    item.OnClick();
    item.OnClick();
    EXPECT_EQ(magic->Amount(), 0);
    EXPECT_EQ(TextAt(amount), "+");

    LogCapture log;
    item.OnClick();
    // Three clicks reached the table, one refused and two accepted. The fourth found the stack
    // empty and must not ask.
    EXPECT_EQ(asked, 3) << "none left: the refill window is asked for instead";
    EXPECT_TRUE(log.Contains("[UI] The shop offers no refill of Magic")) << "without a shop entry it stays shut";
    EXPECT_FALSE(manager->IsOpen(1011));

    // The label follows the stack itself, so an amount changed elsewhere shows without a click,
    // until `UnSet` cuts the link.
    magic->ChangeAmount(5);
    EXPECT_EQ(TextAt(amount), "5");
    item.UnSet();
    magic->ChangeAmount(1);
    EXPECT_EQ(TextAt(amount), "5") << "an unbound button no longer follows the bag";
}

TEST_F(WindowMainTest, AWandThatFindsNothingKeepsTheItemAndSaysSo) {
    HudActions::Current().MagicGame = [](std::function<void(bool)> done) { done(false); };
    Open();
    // Starts as true, so reading false afterwards proves that the callback ran and reported no
    // use.
    bool reported = true;
    Window_Main::UseProp(HudActions::Current().MagicGame, "magic wand", [&](bool used) { reported = used; });
    EXPECT_FALSE(reported);
    // Searches the whole UI tree for the text, so the test does not depend on where the tip is
    // placed.
    std::function<bool(const Node&)> hasTip = [&](const Node& n) {
        if (const Text* t = n.Get<Text>(); t && t->GetText() == "You can still collect card") return true;
        for (const Node* c : n.Children())
            if (hasTip(*c)) return true;
        return false;
    };
    const bool toast = hasTip(manager->UIRoot());
    EXPECT_TRUE(toast);
}

TEST_F(WindowMainTest, AHintWithNothingToSuggestWigglesOnePairChosenAtRandom) {
    Open();
    bool sawMagic = false, sawShuffle = false;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Random::Seed(seed);
        // Draws the number the display is about to draw, then seeds again so that it gets the same
        // one: 1 means the wand, anything else the shuffle. This holds only while the display's
        // choice is the first draw after the message.
        const bool magic = Random::Range(0, 2) == 1;
        Random::Seed(seed);
        Send(Window_Main_MsgEnum::HintProp);
        Seconds(0.1);
        for (const char* side : {"Left", "Right"}) {
            const std::string panel = std::string("Content/Bottom/Props/") + side;
            // Only the shown hand's panel wiggles.
            const bool shown = At(panel).ActiveInHierarchy();
            EXPECT_EQ(At(panel + "/BtnMagic").LocalRotationZ() != 0, shown && magic) << seed << side;
            EXPECT_EQ(At(panel + "/BtnShuffle").LocalRotationZ() != 0, shown && !magic) << seed << side;
        }
        (magic ? sawMagic : sawShuffle) = true;
        // Lets the wiggle end before the next seed, or the button of the last round could still be
        // turned.
        Seconds(1.5);
    }
    // Guards the loop itself: if all eight seeds chose the same button, the other branch would go
    // untested.
    EXPECT_TRUE(sawMagic && sawShuffle);
}

TEST_F(WindowMainTest, SettingsAndOrientationReachTheOpenedDisplay) {
    // Set before opening, so this first check covers the settings read on opening; the message
    // below covers a change while the display is open.
    Game().IsMagicWandSet = false;
    Open();
    EXPECT_FALSE(Shown("Content/Bottom/Props"));
    Game().IsMagicWandSet = true;
    Send(Window_Main_MsgEnum::MagicWand);
    EXPECT_TRUE(Shown("Content/Bottom/Props"));
    EXPECT_EQ(At("Content/Bottom/Table").Get<Image>()->GetSprite()->Name(), "frame_rect_white");

    Landscape();
    // One event updates both the table frame and the counter texts, which switch to the one-line
    // landscape form.
    client->Event->Dispatch(ClientEvent::ScreenOrientationRefresh);
    EXPECT_EQ(At("Content/Bottom/Table").Get<Image>()->GetSprite()->Name(), "frame_round_white");
    EXPECT_EQ(TextAt("Content/Top/Move"), "Moves:0");
}

TEST_F(WindowMainTest, TheMenuOpensOverTheDisplayAndGivesItBackWhenClosed) {
    Open();
    ASSERT_NE(registry.Find(WindowId(WindowEnum::GameStart)), nullptr);
    hud->BtnPlay();
    Seconds(0.6);
    ASSERT_TRUE(manager->IsOpen(WindowId(WindowEnum::GameStart)));
    EXPECT_TRUE(hud->isHoldHideUI);
    EXPECT_TRUE(hud->isUIHide);
    // The handle points to the menu's own content node, the panel that the display positions while
    // it is held away.
    EXPECT_EQ(hud->rtShow.Get(), manager->Get(WindowId(WindowEnum::GameStart))->Root().Find("Content"));

    auto* menu = dynamic_cast<ModalWindow*>(manager->Get(WindowId(WindowEnum::GameStart)));
    ASSERT_NE(menu, nullptr);
    // Closing the menu has to release the hold, otherwise the display would stay hidden with no
    // window over it.
    menu->BtnClose();
    Seconds(0.6);
    EXPECT_FALSE(manager->IsOpen(WindowId(WindowEnum::GameStart)));
    EXPECT_FALSE(hud->isHoldHideUI);
    EXPECT_FALSE(hud->isUIHide);
    EXPECT_FLOAT_EQ(At("Content/Bottom/Table").AnchoredPosition().y, 0);
}

TEST_F(WindowMainTest, AShakeSwingsThePropButtonUntilStopped) {
    Open();
    Node& button = At("Content/Bottom/Props/Right/BtnMagic");
    Item_UsePropItem& item = hud->props.itemMagicRight.Item();
    const ItemData row = PropRow(3001);
    item.Set(std::make_shared<ItemStack>(row, 1), {}, {}, &button);
    item.DoShake();
    // The shake does not start at once: after 0.45 s the button is still unturned.
    Seconds(0.45);
    EXPECT_EQ(button.LocalRotationZ(), 0);
    bool swung = false;
    // Twelve steps of 0.05 s cover 0.6 s. A swing passes through zero, so one sample could miss
    // it; the loop remembers whether any step was beyond one degree and checks the limit at each.
    for (int i = 0; i < 12; ++i) {
        Seconds(0.05);
        swung = swung || std::abs(button.LocalRotationZ()) > 1;
        EXPECT_LE(std::abs(button.LocalRotationZ()), Item_UsePropItem::ShakeDegrees + 1e-3);
    }
    EXPECT_TRUE(swung);
    // Stopping puts the button upright in the same call, before another frame runs, and the wait
    // after it shows that no later swing was left pending.
    item.StopShake();
    EXPECT_EQ(button.LocalRotationZ(), 0);
    Seconds(1.0);
    EXPECT_EQ(button.LocalRotationZ(), 0);
}
