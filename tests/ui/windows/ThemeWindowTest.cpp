/*
 * Runs the theme window over the full client and checks its three lists, of backdrops, card backs
 * and card fronts, against the theme and bag modules. Taps go through the pointer to a cell or
 * switch, the modules take the choice, and the tests read it back from the selection marks, from
 * the modules and from the saved archive. Refresh events connect the two sides, so several tests
 * change the selection silently or count events to see which lists follow. The last test builds a
 * list on its own from an inline template to check where it scrolls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FullClientFixture.h"
#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTemplate.h"
#include "engine/ui/PropField.h"
#include "engine/ui/WindowManager.h"
#include "engine/ui/WindowRegistry.h"
#include "json/JObject.h"
#include "progress/BagManager.h"
#include "progress/CardFace.h"
#include "progress/GameDataManager.h"
#include "progress/ThemeManager.h"
#include "ui/windows/Component_ThemeItem.h"
#include "ui/windows/Component_ThemeScrollView.h"
#include "ui/windows/GameWindows.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_Theme.h"

using namespace Engine;

namespace {

// An empty item gives 0, so a cell without a theme shows up as a wrong id in a comparison and is
// not dereferenced.
int IdOf(const std::shared_ptr<BagItem>& item) { return item ? static_cast<int>(item->GetId()) : 0; }

// The whole client with the game's windows over it, stepping 0.05 s a frame. The player has
// played 20 games: themes of unlock level 20 or less are open.
struct ThemeWindowTest : FullClientFixture {
    std::unique_ptr<WindowManager> manager;

    void BeforeClient() override { clock->SetFrameSeconds(0.05); }
    void SetUp() override {
        FullClientFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lines below would use a client that may not exist.
        if (HasFatalFailure()) return;
        client->Game->Stats->PlayCount[0] = 20;
        WindowRegistry registry;
        GameWindows::Register(registry);
        manager = std::make_unique<WindowManager>(*world, std::move(registry));
    }
    void TearDown() override {
        // The manager was built on the fixture's world, so it goes first, while the world and the
        // client are still there for its windows.
        manager.reset();
        FullClientFixture::TearDown();
    }

    ThemeManager& Theme() { return *client->Theme; }
    // Advances 0.6 s after Show, so that the lists are filled and the window stands still before
    // cells are tapped.
    Window_Theme* Open() {
        auto* w = static_cast<Window_Theme*>(manager->Show(WindowId(WindowEnum::Theme)));
        clock->Advance(0.6);
        return w;
    }
    Window_Theme* Window() { return manager->Get<Window_Theme>(WindowId(WindowEnum::Theme)); }
    // The kinds other than backdrop and card back fall through to the card front list, so a new
    // kind would need a branch of its own.
    Component_ThemeScrollView& List(ItemType kind) {
        Window_Theme* w = Window();
        return kind == ItemType::ThemeBackDrop ? *w->svBackdrops : kind == ItemType::ThemeCardBack ? *w->svCardBack : *w->svCardFront;
    }
    // The ids whose cell shows the selection mark.
    std::vector<int> Marked(ItemType kind) {
        // Collects each marked cell, so comparing with a single id also catches a list with two
        // marks or with none.
        std::vector<int> ids;
        for (Component_ThemeItem* cell : List(kind).Cells())
            if (cell->GetNode().Find("Selected")->ActiveSelf()) ids.push_back(IdOf(cell->itemInfo));
        return ids;
    }
    void Tap(Node& node) {
        // Cells are created when a list is filled, so their rectangles are worked out before the
        // pointer aims at one.
        LayoutRebuilder::RebuildAll(*world);
        world->Pointer().Tap(node);
        clock->Step();
    }
    Component_ThemeItem& Cell(ItemType kind, int id) {
        for (Component_ThemeItem* cell : List(kind).Cells())
            if (IdOf(cell->itemInfo) == id) return *cell;
        // Reports the missing id and then returns the first cell, because a reference has to be
        // returned; the list must therefore not be empty.
        ADD_FAILURE() << "no cell of " << id;
        return *List(kind).Cells().front();
    }
    SpriteRef SpriteAt(Node& root, const char* path) { return root.Find(path)->Get<Image>()->GetSprite(); }
};

// The order matters: the disk test pairs these kinds by index with its list of picks.
const ItemType Kinds[] = {ItemType::ThemeBackDrop, ItemType::ThemeCardBack, ItemType::ThemeCardFront};

}  // namespace

TEST_F(ThemeWindowTest, TheTemplateBindsEveryFieldInBothOrientations) {
    for (bool portrait : {true, false}) {
        world->Screen().SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
        Window_Theme* w = Open();
        ASSERT_NE(w, nullptr);
        for (PropField* f : w->props.Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
        for (PropField* f : w->Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
        for (ItemType kind : Kinds) {
            // Each list must know its own kind and pass it to its cells, since the kind decides
            // which selection a tap changes.
            EXPECT_EQ(List(kind).themeType, kind);
            for (Component_ThemeItem* cell : List(kind).Cells()) {
                EXPECT_EQ(cell->Kind(), kind);
                for (PropField* f : cell->Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
            }
        }
    }
}

TEST_F(ThemeWindowTest, EachListShowsEveryThemeOfItsKindWithTheSelectedOneMarked) {
    // The choices are made before the opening and differ from the first themes, so the marks
    // cannot be right by default.
    Theme().Select(ItemType::ThemeBackDrop, 6002);
    Theme().Select(ItemType::ThemeCardBack, 8002);
    Theme().Select(ItemType::ThemeCardFront, 7002);
    Open();
    for (ItemType kind : Kinds) {
        std::vector<int> listed, shown;
        for (const auto& item : *Theme().GetItems(kind)) listed.push_back(IdOf(item));
        for (Component_ThemeItem* cell : List(kind).Cells()) shown.push_back(IdOf(cell->itemInfo));
        // Compared as sequences, so the cells must follow the order of the manager's list as well
        // as hold the same ids.
        EXPECT_EQ(shown, listed);
        EXPECT_EQ(listed.size(), 3u);
        EXPECT_EQ(Marked(kind), std::vector<int>{IdOf(Theme().GetSelected(kind))});
    }
    // Backdrops and backs show their icons; each backdrop carries the card back in use.
    const SpriteRef back = Theme().GetSelected(ItemType::ThemeCardBack)->GetIcon();
    // Without this check, two missing sprites would compare equal below and the test would pass
    // with nothing shown.
    ASSERT_NE(back, nullptr);
    for (Component_ThemeItem* cell : List(ItemType::ThemeBackDrop).Cells()) {
        EXPECT_NE(SpriteAt(cell->GetNode(), "Icon"), nullptr);
        EXPECT_EQ(SpriteAt(cell->GetNode(), "Icon"), cell->itemInfo->GetIcon());
        EXPECT_EQ(SpriteAt(cell->GetNode(), "Icon/Mask"), back);
    }
    for (Component_ThemeItem* cell : List(ItemType::ThemeCardBack).Cells()) {
        EXPECT_NE(SpriteAt(cell->GetNode(), "Icon"), nullptr);
        EXPECT_EQ(SpriteAt(cell->GetNode(), "Icon"), cell->itemInfo->GetIcon());
    }
    // A card front shows a sample king of its own face set.
    for (Component_ThemeItem* cell : List(ItemType::ThemeCardFront).Cells()) {
        const auto face = Theme().GetCardFace(IdOf(cell->itemInfo));
        ASSERT_NE(face, nullptr);
        Node& n = cell->GetNode();
        EXPECT_EQ(SpriteAt(n, "Face"), face->Face);
        EXPECT_EQ(SpriteAt(n, "Face/Rank"), face->NumOf(13));
        EXPECT_EQ(SpriteAt(n, "Face/Suit"), face->SuitOf(2));
        // The king of the suit shown beside it.
        EXPECT_EQ(SpriteAt(n, "Face/JQK"), face->JQKOf(13, 2));
        // The rank is tinted with the face set's black, which goes with the suit chosen for the
        // sample.
        EXPECT_EQ(n.Find("Face/Rank")->Get<Image>()->GetColor(), face->Black);
        // The picture lies on the face, below the rank sign.
        const Vec2 size = n.Find("Face")->RectSize();
        const Node& main = *n.Find("Face/JQK");
        EXPECT_GT(main.RectSize().x, size.x / 2);
        // Positions grow upwards, so lower means more negative: with a rank sign 40 high, the
        // picture has to sit below -40.
        EXPECT_LT(main.AnchoredPosition().y, -n.Find("Face/Rank")->RectSize().y);
    }
}

TEST_F(ThemeWindowTest, ATapSelectsTheThemeAndOnlyItsOwnListFollows) {
    Open();
    // Remembered before the card back changes, so that the check below can tell an unchanged
    // backdrop cell from a refreshed one.
    const SpriteRef before = SpriteAt(Cell(ItemType::ThemeBackDrop, 6001).GetNode(), "Icon/Mask");
    Tap(Cell(ItemType::ThemeCardBack, 8002).GetNode());
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeCardBack)), 8002);
    EXPECT_EQ(Marked(ItemType::ThemeCardBack), std::vector<int>{8002});
    // The backdrops show the new back when they are next filled.
    EXPECT_EQ(SpriteAt(Cell(ItemType::ThemeBackDrop, 6001).GetNode(), "Icon/Mask"), before);
    Tap(Cell(ItemType::ThemeBackDrop, 6002).GetNode());
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeBackDrop)), 6002);
    EXPECT_EQ(Marked(ItemType::ThemeBackDrop), std::vector<int>{6002});
    // Closing and opening again refills the backdrop cells, which is when they pick up the card
    // back chosen above.
    Window()->BtnClose();
    clock->Advance(0.6);
    Open();
    EXPECT_EQ(SpriteAt(Cell(ItemType::ThemeBackDrop, 6001).GetNode(), "Icon/Mask"),
              Theme().GetSelected(ItemType::ThemeCardBack)->GetIcon());
    Tap(Cell(ItemType::ThemeCardFront, 7002).GetNode());
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeCardFront)), 7002);
    EXPECT_EQ(Marked(ItemType::ThemeCardFront), std::vector<int>{7002});
}

// The choice lives in the bag, whose amounts alone would write it: a game killed a moment after
// the taps, without a pause, must still start with the themes picked.
TEST_F(ThemeWindowTest, TappedThemesReachTheDiskWithoutAPause) {
    Open();
    const int picks[] = {6002, 8002, 7002};
    for (size_t i = 0; i < 3; ++i) Tap(Cell(Kinds[i], picks[i]).GetNode());
    // Two seconds of frames with no pause event: whatever writes the archive has to do so within
    // this time by itself.
    clock->Advance(2);
    // The archive is read back and parsed anew, so the checks see what was stored and not the bag
    // in memory.
    const JObjectPtr bag = JObject::OptParse(client->Archive->Read(false))->OptObject("ModBag");
    for (int id : picks) EXPECT_TRUE(bag->OptObject(std::to_string(id))->OptBool("Selected", false)) << id;
    // 6001 was the choice at the start. The default here is true, the opposite of what is
    // expected, so a missing entry fails the check and does not pass as unselected.
    EXPECT_FALSE(bag->OptObject("6001")->OptBool("Selected", true));
}

// The one switch that is kept reaches the disk as soon as it is turned, in both directions.
TEST_F(ThemeWindowTest, TheBackdropSwitchReachesTheDiskWithoutAPause) {
    Window_Theme* w = Open();
    // The switch starts off, so the first tap turns it on and the second turns it off again.
    for (bool on : {true, false}) {
        Tap(*w->Root().Find("Content/Themes/Backdrop/AutoTog"));
        clock->Advance(2);
        const JObjectPtr theme = JObject::OptParse(client->Archive->Read(false))->OptObject("ModTheme");
        // The default is the opposite of the expected value, so a key that was never written fails
        // in both rounds.
        EXPECT_EQ(theme->OptBool("IsAutoBackdropSet", !on), on);
    }
}

// A tap on a theme the player cannot use must not throw the present choice away.
TEST_F(ThemeWindowTest, TapsOnLockedOrUnheldThemesKeepTheChoice) {
    struct Case {
        const char* name;
        ItemType kind;
        int chosen;
        int tapped;
        bool dropAmount;
    };
    // Two cases tap a theme whose unlock level lies above the 20 games played. The other two tap
    // one whose amount is set to 0, so that the player no longer holds it.
    const Case cases[] = {
        {"LockedBackdrop", ItemType::ThemeBackDrop, 6002, 6003, false},
        {"LockedCardFront", ItemType::ThemeCardFront, 7002, 7003, false},
        {"UnheldCardBack", ItemType::ThemeCardBack, 8002, 8003, true},
        {"UnheldBackdrop", ItemType::ThemeBackDrop, 6002, 6001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Theme().Select(c.kind, c.chosen);
        if (c.dropAmount) client->Bag->GetItem(static_cast<ItemId>(c.tapped))->SetAmount(0);
        Open();
        size_t refreshes = 0;
        // Subscribed after the selection and the opening, so the counter sees just what the tap
        // sets off. It has to stay at zero for all three events.
        auto token = client->Event->Subscribe(
            ClientEvent::BackdropRefresh, [&](ClientEvent, const EventArgs&) { ++refreshes; });
        auto token2 = client->Event->Subscribe(
            ClientEvent::CardBackRefresh, [&](ClientEvent, const EventArgs&) { ++refreshes; });
        auto token3 = client->Event->Subscribe(
            ClientEvent::CardFrontRefresh, [&](ClientEvent, const EventArgs&) { ++refreshes; });
        Tap(Cell(c.kind, c.tapped).GetNode());
        EXPECT_EQ(refreshes, 0u);
        EXPECT_EQ(IdOf(Theme().GetSelected(c.kind)), c.chosen);
        EXPECT_EQ(Marked(c.kind), std::vector<int>{c.chosen});
        Window()->BtnClose();
        clock->Advance(0.6);
        // The cases run on one client and one bag, so the amount is given back before the next
        // case.
        if (c.dropAmount) client->Bag->GetItem(static_cast<ItemId>(c.tapped))->SetAmount(1);
    }
}

TEST_F(ThemeWindowTest, TheSwitchesSetTheAutomaticChoicesAndShowThemAtTheNextOpening) {
    // One switch starts on and two start off, so the three taps below cover both directions.
    Theme().autoCardFront = true;
    Window_Theme* w = Open();
    EXPECT_FALSE(w->props.togBackdropAuto->isOn);
    EXPECT_FALSE(w->props.togCardBackAuto->isOn);
    EXPECT_TRUE(w->props.togCardFrontAuto->isOn);
    EXPECT_TRUE(w->Root().Find("Content/Themes/CardFront/AutoTog/On")->ActiveSelf());
    // On and Off are two separate nodes, and exactly one of them may show.
    EXPECT_FALSE(w->Root().Find("Content/Themes/CardFront/AutoTog/Off")->ActiveSelf());
    Tap(*w->Root().Find("Content/Themes/Backdrop/AutoTog"));
    Tap(*w->Root().Find("Content/Themes/CardBack/AutoTog"));
    Tap(*w->Root().Find("Content/Themes/CardFront/AutoTog"));
    // The taps write to the manager at once, and this is the state from which the next opening
    // sets the switches.
    EXPECT_TRUE(Theme().autoBackdrop);
    EXPECT_TRUE(Theme().autoCardBack);
    EXPECT_FALSE(Theme().autoCardFront);
    EXPECT_TRUE(w->Root().Find("Content/Themes/Backdrop/AutoTog/On")->ActiveSelf());
    w->BtnClose();
    clock->Advance(0.6);
    Open();
    // The pointer from the first opening is used again: closing hides the window and keeps the
    // object.
    EXPECT_TRUE(w->props.togBackdropAuto->isOn);
    EXPECT_TRUE(w->props.togCardBackAuto->isOn);
    EXPECT_FALSE(w->props.togCardFrontAuto->isOn);
}

TEST_F(ThemeWindowTest, TheListsHearTheirEventsOnlyWhileTheWindowShows) {
    // A choice made behind the lists' back, which only a refresh shows.
    auto pickSilently = [this](int id) {
        // Sets the flag on the items directly and not through Select, leaving exactly one of them
        // selected and the lists uninformed.
        for (const auto& item : *Theme().GetItems(ItemType::ThemeCardBack)) item->SetSelected(IdOf(item) == id);
    };
    Window_Theme* w = Open();
    pickSilently(8002);
    client->Event->Dispatch(ClientEvent::CardBackRefresh);
    EXPECT_EQ(Marked(ItemType::ThemeCardBack), std::vector<int>{8002});
    w->BtnClose();
    clock->Advance(0.6);
    ASSERT_FALSE(w->IsOpen());
    pickSilently(8003);
    client->Event->Dispatch(ClientEvent::CardBackRefresh);
    client->Event->Dispatch(ClientEvent::ScreenOrientationRefresh);
    // Leaves time for the refresh that follows a turn of the screen with a delay, so a listener
    // still attached would have moved the mark to 8003 by now.
    clock->Advance(0.1);
    EXPECT_EQ(Marked(ItemType::ThemeCardBack), std::vector<int>{8002});
}

TEST_F(ThemeWindowTest, ATurnOfTheScreenRefreshesTheCellsALittleLater) {
    Open();
    // A choice made behind the list's back, which only a refresh shows.
    for (const auto& item : *Theme().GetItems(ItemType::ThemeCardBack)) item->SetSelected(IdOf(item) == 8002);
    client->Event->Dispatch(ClientEvent::ScreenOrientationRefresh);
    // The event merely arranges the refresh: in the same frame the mark is still on 8001, and one
    // step later it moves to 8002.
    EXPECT_EQ(Marked(ItemType::ThemeCardBack), std::vector<int>{8001});
    clock->Step();
    EXPECT_EQ(Marked(ItemType::ThemeCardBack), std::vector<int>{8002});
}

// A list too long for its view opens with the selected cell in the middle, as far as the ends allow.
TEST_F(ThemeWindowTest, AListOpensCentredOnTheSelectedTheme) {
    // The view is 300 wide and each cell 240, so three cells do not fit and the list has to
    // scroll.
    const std::string list = R"({"name": "List", "size": [300, 400], "elements": [
        {"type": "ScrollRect", "axis": "Horizontal", "viewport": "Viewport", "content": "Viewport/Content"},
        {"type": "Component_ThemeScrollView", "cellSize": 240, "cellTemplate": "Windows/Item_ThemeBackdrop"}],
      "children": [{"name": "Viewport", "stretch": true, "children": [
        {"name": "Content", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [0, 400]}]}]})";
    auto tmpl = LayoutTemplate::Parse("Test_ThemeList", list);
    Node* node = world->Instantiate(*tmpl);
    ASSERT_NE(node, nullptr);
    auto* view = node->Get<Component_ThemeScrollView>();
    ASSERT_NE(view, nullptr);
    // The template states neither kind nor event, so these two checks pin down what the list works
    // with by itself.
    EXPECT_EQ(view->themeType, ItemType::ThemeBackDrop);
    EXPECT_EQ(view->themeEvent, ClientEvent::BackdropRefresh);
    struct Case {
        int selected;
        float position;
    };
    // Theme 6003 is locked at 20 games, and selecting it would be refused; 40 games open it.
    client->Game->Stats->PlayCount[0] = 40;
    // The content is 3 * 240 = 720 wide in a view of 300, which leaves 420 to scroll. Centring
    // 6002 takes 360 - 150 = 210, or 0.5. For 6001 it would take 120 - 150 = -30, held at 0, and
    // for 6003 600 - 150 = 450, held at 420, or 1.
    for (const Case& c : {Case{6003, 1}, Case{6001, 0}, Case{6002, 0.5f}}) {
        Theme().Select(ItemType::ThemeBackDrop, c.selected);
        // No window drives this list, so it is filled and scrolled by calling it directly after
        // each selection.
        view->UpdateData();
        EXPECT_NEAR(view->Position(), c.position, 1e-4) << c.selected;
        ASSERT_EQ(view->Cells().size(), 3u);
        EXPECT_EQ(node->Find("Viewport/Content")->RectSize().x, 720);
    }
}
