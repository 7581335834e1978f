/*
 * Checks that modal windows shield the table, pause it and share one backdrop correctly as they
 * open, overlap and close. Probe classes take the place of the display and the windows, and
 * another probe lies behind them to count presses that get through. A test opens windows by id,
 * taps through the world's pointer, and advances the clock either by one frame, to look inside a
 * slide-out, or far enough to finish it. The backdrop's owner and number of claims are static
 * state, read after each step to see who holds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropClick.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/ModalWindow.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowEnum.h"

using namespace Engine;

namespace {

// Stands where a card lies on the table, behind the interface, and notes every press it gets.
class TableProbe : public Behaviour {
public:
    int presses = 0;
    TableProbe() { HandlePointerEvents(PointerDown | PointerClick); }
    bool IsHitTarget() const override { return true; }
    bool HitContains(Vec2 p) const override { return GetNode().RectContainsWorld(p); }

protected:
    // Counting on the press and not on the click means one tap adds exactly one.
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

// The head-up display as far as the modal windows talk to it.
class HudProbe : public Window {
public:
    // The three lists grow together, one entry per display message, so the same index in each
    // describes the same message. Messages of other types are passed over.
    std::vector<Window_Main_MsgEnum> got;
    std::vector<bool> holds;
    std::vector<Node*> shown;
    void OnMessage(const WindowMsgPtr& msg) override {
        if (auto m = MsgAs<Msg_Window_Main>(msg)) {
            got.push_back(m->MsgEnum);
            holds.push_back(m->IsHodeHideUI);
            shown.push_back(m->RtShow.Get());
        }
    }
};

// A window over the table with a close button, as the settings or statistics windows are.
class PanelWindow : public ModalWindow {
public:
    PropClick btnClose{*this, "Content/BtnClose", [this] { BtnClose(); }};
};

// The message box: its own close slides out, hides its backdrop and closes by id.
class MessageBox : public ModalWindow {
public:
    PropClick btnClose{*this, "Content/BtnClose", [this] {
                           // The backdrop is given up and the window closed only in the callback,
                           // so both stay in place while the box is still sliding.
                           UIHelper::SlideOut(*trmContent, [this] {
                               Component_AlphaBG::Hide(Root());
                               Manager()->Close(Id());
                           });
                       }};
    // Skips ModalWindow's own Close. The button's callback above has already hidden the backdrop
    // by then.
    void Close() override { Window::Close(); }
};

// The root stretches over the screen while the content is 800 by 600 in the middle, which leaves
// backdrop exposed around it for the tests to tap.
constexpr const char* PanelJson = R"({"stretch": true, "children": [
    {"name": "Content", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [800, 600],
     "elements": [{"type": "Image"}],
     "children": [{"name": "BtnClose", "anchorMin": [1, 1], "anchorMax": [1, 1], "size": [100, 100],
                   "elements": [{"type": "Image"}, {"type": "Button"}]}]}]})";

// Must stay clear of the panel. On a 1080 by 1920 screen at one unit per pixel the panel spans y
// 660 to 1260, so 1700 is well outside it.
constexpr Vec2 CardPoint{150, 1700};

struct ModalWindowTest : ::testing::Test, InterfaceFixture {
    TableProbe* table = nullptr;
    HudProbe* hud = nullptr;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        Put("Windows/Test_Panel", PanelJson);
        Put("Windows/Test_Hud", R"({"stretch": true})");
        // The probe stands where the head-up display would.
        registry.Unregister(WindowId(WindowEnum::Main));
        registry.Register<HudProbe>(WindowId(WindowEnum::Main), "Windows/Test_Hud");
        registry.Unregister(WindowId(WindowEnum::Options));
        registry.Register<PanelWindow>(WindowId(WindowEnum::Options), "Windows/Test_Panel");
        registry.Unregister(WindowId(WindowEnum::Statistics));
        registry.Register<PanelWindow>(WindowId(WindowEnum::Statistics), "Windows/Test_Panel");
        registry.Unregister(WindowId(WindowEnum::CommonTip));
        registry.Register<MessageBox>(WindowId(WindowEnum::CommonTip), "Windows/Test_Panel");
        Node& tableNode = world->CreateNode("Table");
        // Anchors at opposite corners with no extra size make the probe fill its parent, so any
        // point of the table counts.
        tableNode.SetAnchors({0, 0}, {1, 1});
        tableNode.SetSizeDelta({0, 0});
        table = tableNode.Add<TableProbe>();
        Start();
        hud = static_cast<HudProbe*>(manager->Show(WindowId(WindowEnum::Main)));
        clock.Step();
    }
    // Half a second is longer than the opening slide, so the window is at rest when it is
    // returned.
    Window* Open(WindowEnum id) {
        Window* w = manager->Show(WindowId(id));
        Seconds(0.5);
        return w;
    }
    // Returns how many presses got through: 1 when the table is uncovered, 0 when something caught
    // the tap. The tap is real input, so over a window that closes from its backdrop this call
    // also starts the closing.
    int TapTable() {
        const int before = table->presses;
        world->Pointer().Tap(CardPoint);
        clock.Step();
        return table->presses - before;
    }
    // Advances a single frame, so a slide-out started by the press is still under way when this
    // returns.
    void Press(Window* w, const char* path) {
        world->Pointer().Tap(*w->Root().Find(path));
        clock.Step();
    }
    float BackdropAlpha() const {
        return Component_AlphaBG::Instance()->Root()->Find("AlphaBG")->Get<Image>()->GetColor().a;
    }
};

}  // namespace

TEST_F(ModalWindowTest, NothingReachesTheTableWhileAnyModalWindowIsOpen) {
    ASSERT_EQ(TapTable(), 1) << "the probe takes taps when nothing covers it";

    Window* panel = Open(WindowEnum::Options);
    EXPECT_TRUE(Paused());
    // Opening sends the display one message. Closing and opening again make it three, the count
    // that is checked further down once the box has come and gone.
    EXPECT_EQ(hud->got, (std::vector<Window_Main_MsgEnum>{Window_Main_MsgEnum::HideUI}));
    EXPECT_TRUE(hud->holds.back());
    EXPECT_EQ(hud->shown.back(), panel->Root().Find("Content"));
    EXPECT_EQ(TapTable(), 0) << "the tap lands on the backdrop, which closes the window";
    Seconds(0.3);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::ReleaseUI);
    EXPECT_FALSE(Paused());

    // A message box over the window.
    Open(WindowEnum::Options);
    Window* box = Open(WindowEnum::CommonTip);
    EXPECT_EQ(Component_AlphaBG::Owner(), &box->Root());
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.75f);
    EXPECT_EQ(TapTable(), 0);
    Seconds(0.3);
    EXPECT_TRUE(box->IsOpen()) << "a tap on the message box's backdrop does nothing";
    EXPECT_TRUE(panel->IsOpen());
    Press(box, "Content/BtnClose");
    EXPECT_EQ(TapTable(), 0) << "input is blocked while the box slides out";
    Seconds(0.3);
    EXPECT_FALSE(box->IsOpen());

    // The window beneath keeps its backdrop, its alpha and its tap-to-close.
    EXPECT_EQ(Component_AlphaBG::Owner(), &panel->Root());
    EXPECT_EQ(panel->Root().Child(0), Component_AlphaBG::Instance()->Root()) << "behind the content";
    // Fully transparent, yet it still catches the tap below and closes the window. Visibility and
    // blocking are independent here.
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.0f);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(hud->got.size(), 3u) << "the message box leaves the display alone";
    EXPECT_EQ(TapTable(), 0);
    Seconds(0.3);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::ReleaseUI);
    EXPECT_EQ(Component_AlphaBG::Owner(), nullptr);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(TapTable(), 1);
}

TEST_F(ModalWindowTest, TheCloseButtonSlidesThePanelOutThenClosesAndHidesTheBackdrop) {
    Window* panel = Open(WindowEnum::Options);
    Node* content = panel->Root().Find("Content");
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    Press(panel, "Content/BtnClose");
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(Component_Block::IsBlocking());
    Seconds(0.3);
    // The content is left where the slide ended, so the next opening has to start from there and
    // bring it back.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, UIHelper::OffScreenY);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(Component_Block::IsBlocking());
    EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u);

    Open(WindowEnum::Options);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "a panel left off-screen slides back to 0";
}

TEST_F(ModalWindowTest, ClosingOneWindowAndOpeningAnotherInOneFrameLeavesOneBackdropBehindTheNew) {
    Window* first = Open(WindowEnum::Options);
    // No clock step separates this from the next Show, so the first window's slide-out ends after
    // the second has taken the backdrop. Its late release must drop its own claim and leave the
    // second's alone.
    static_cast<PanelWindow*>(first)->BtnClose();
    Window* second = manager->Show(WindowId(WindowEnum::Statistics));
    Seconds(0.5);
    EXPECT_FALSE(first->IsOpen());
    size_t backdrops = 0;
    for (Image* img : manager->UIRoot().GetAllInChildren<Image>(true))
        if (img->GetNode().Name() == "AlphaBG") ++backdrops;
    EXPECT_EQ(backdrops, 1u);
    EXPECT_EQ(Component_AlphaBG::Owner(), &second->Root());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(TapTable(), 0);
}

TEST_F(ModalWindowTest, AWindowThatHandsOverLeavesNoStaleClaimBehind) {
    auto* first = static_cast<PanelWindow*>(Open(WindowEnum::Options));
    // The settings window opening the remove-ads window: no release, no backdrop hide.
    first->OnNext = [this] { manager->Show(WindowId(WindowEnum::Statistics)); };
    manager->Close(WindowId(WindowEnum::Options));
    Seconds(0.3);
    clock.Step();
    // The second window was opened inside the callback, so it has to be fetched from the manager
    // by id.
    Window* second = manager->Get(WindowId(WindowEnum::Statistics));
    ASSERT_TRUE(second && second->IsOpen());
    Seconds(0.5);
    EXPECT_EQ(Component_AlphaBG::Owner(), &second->Root());
    Press(second, "Content/BtnClose");
    Seconds(0.3);
    EXPECT_EQ(Component_AlphaBG::Owner(), nullptr) << "the closed window beneath does not take the backdrop back";
    EXPECT_FALSE(Paused());
    EXPECT_EQ(TapTable(), 1);
}

TEST_F(ModalWindowTest, ThePlayersCloseKeepsTheOpenersNextStepAndTheWindowIsClosingThroughItsSlideOut) {
    int next = 0;
    std::vector<bool> openWhenClosedSignal;
    // Declared after the list it writes to, so it is destroyed first and the callback cannot
    // outlive the list.
    Subscription closed = manager->WindowClosed.Connect([&](Window& w) { openWhenClosedSignal.push_back(w.IsOpen()); });
    // By the close button, then by a tap on the backdrop.
    for (const bool byBackdrop : {false, true}) {
        auto* panel = static_cast<PanelWindow*>(Open(WindowEnum::Options));
        panel->OnNext = [&] {
            ++next;
            EXPECT_EQ(Component_AlphaBG::ClaimCount(), 0u) << "the backdrop is let go before the next step";
        };
        if (byBackdrop)
            EXPECT_EQ(TapTable(), 0);
        else
            Press(panel, "Content/BtnClose");
        EXPECT_TRUE(panel->IsOpen());
        // During the slide-out a window is open and closing at once. IsOpen alone does not tell
        // that the player has already dismissed it.
        EXPECT_TRUE(panel->IsClosing());
        // The next step waits for the slide to end. The count reads 0 then 1 in the button round,
        // and 1 then 2 in the backdrop round.
        EXPECT_EQ(next, byBackdrop ? 1 : 0);
        Seconds(0.3);
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_FALSE(panel->IsClosing());
        EXPECT_EQ(next, byBackdrop ? 2 : 1) << (byBackdrop ? "backdrop" : "close button");
        EXPECT_EQ(Component_AlphaBG::Owner(), nullptr);
        EXPECT_FALSE(Paused());
    }
    EXPECT_EQ(openWhenClosedSignal, (std::vector<bool>{false, false}));
}

TEST_F(ModalWindowTest, OpenedAgainDuringItsSlideOutTheWindowKeepsItsBackdrop) {
    auto* panel = static_cast<PanelWindow*>(Open(WindowEnum::Options));
    panel->BtnClose();
    ASSERT_TRUE(panel->IsClosing());
    // Showing the window mid-slide has to cancel the pending close. The time that passes here and
    // below exceeds the slide's length, so a leftover callback would have closed the window or
    // dropped its backdrop before the checks.
    Open(WindowEnum::Options);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(panel->IsClosing());
    Seconds(0.5);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(Component_AlphaBG::Owner(), &panel->Root());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(TapTable(), 0);
}
