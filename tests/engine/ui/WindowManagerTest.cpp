/*
 * Drives the window manager with stub windows that write the framework's calls to a shared
 * journal, so the tests can compare the order of calls as well as the resulting state. The fixture
 * stores two layouts and registers ids 1006 to 1008; a test may register more and then calls Start
 * to build the manager. Later parts use a window whose close is delayed, a recorder for the opened
 * and closed signals, and components that load a template without being registered.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropElement.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponent.h"

using namespace Engine;

namespace {

struct Msg_Hello : WindowMsg {
    std::string text;
};

// The static vector outlives a test and is shared by the windows that write to it, which is why
// SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// A window that writes down what the framework does to it.
class Window_Hello : public Window {
public:
    struct HelloProps : Props {
        PropText txtInfo{*this, "Content/Info"};
    } props;
    PropNode trmContent{*this, "Content"};
    // The click goes to the manager with this window's id instead of calling Close directly, so
    // the manager takes part in the close and then reaches the override below.
    PropClick btnClose{*this, "Content/Close", [this] { Manager()->Close(Id()); }};
    int inits = 0;

    Props* GetProps() override { return &props; }
    void Init() override {
        ++inits;
        Journal().push_back("init");
    }
    // IsOpen() is read before the base call, so it still tells a first opening from a repeated
    // one. A message of another type leaves txtInfo as it was; the commit comes last so that it
    // includes the new text.
    void Open(const WindowMsgPtr& msg) override {
        Journal().push_back(IsOpen() ? "open again" : "open");
        Window::Open(msg);
        if (auto m = MsgAs<Msg_Hello>(msg)) props.txtInfo = m->text;
        CommitProps();
    }
    void Close() override {
        Journal().push_back("close");
        Window::Close();
    }
    // A message that is not a Msg_Hello leaves no trace in the journal.
    void OnMessage(const WindowMsgPtr& msg) override {
        if (auto m = MsgAs<Msg_Hello>(msg)) Journal().push_back("message " + m->text);
    }
};

// The names here have to match the paths bound in Window_Hello. The root itself is not part of a
// path: "Content/Info" is the node Info below the root's child Content.
const char* HelloJson = R"({"stretch": true, "children": [{"name": "Content", "children": [
    {"name": "Info", "elements": [{"type": "Text"}]},
    {"name": "Close", "elements": [{"type": "Image"}, {"type": "Button"}]}]}]})";

WindowMsgPtr Hello(std::string text) {
    auto m = std::make_shared<Msg_Hello>();
    m->text = std::move(text);
    return m;
}

// The manager is not started here, so a test can still add registrations. Ids 1006 and 1007 share
// class and layout but load from separate paths; 1008 points to a path that gets no template,
// which makes its load fail.
struct WindowManagerTest : ::testing::Test, WindowFixture {
    void SetUp() override {
        Journal().clear();
        Put("Windows/Window_Hello", HelloJson);
        Put("Windows/Window_Other", HelloJson);
        registry.Register<Window_Hello>(1006, "Windows/Window_Hello");
        registry.Register<Window_Hello>(1007, "Windows/Window_Other");
        registry.Register<Window_Hello>(1008, "Windows/Window_Missing");
    }
};

}  // namespace

TEST_F(WindowManagerTest, ShowLoadsOnceOpensOnTheLayerAndCloseHides) {
    WindowManager& wm = Start();
    Window* w = wm.Show(1006, Hello("hi"), WindowLayer::Top);
    ASSERT_NE(w, nullptr);
    auto* hello = wm.Get<Window_Hello>(1006);
    EXPECT_EQ(w->Root().Parent(), &wm.Layer(WindowLayer::Top));
    EXPECT_TRUE(w->IsOpen());
    EXPECT_TRUE(w->Root().ActiveInHierarchy());
    EXPECT_EQ(w->Root().Find("Content/Info")->Get<Text>()->GetText(), "hi");
    EXPECT_EQ(hello->trmContent.Get(), w->Root().Find("Content"));

    // The second Show moves the loaded window to another layer and opens it again without a second
    // Init.
    wm.Show(1006, Hello("again"), WindowLayer::Center);
    EXPECT_EQ(w->Root().Parent(), &wm.Layer(WindowLayer::Center));
    EXPECT_EQ(hello->inits, 1);

    // The bound close button closes the window through the framework.
    w->Root().Find("Content/Close")->Get<Button>()->Click();
    EXPECT_FALSE(wm.IsOpen(1006));
    EXPECT_FALSE(w->Root().ActiveSelf());
    // One entry per call: "open again" comes from the second Show and "close" from the click,
    // which shows that the button reached the override once.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"init", "open", "open again", "close"}));
    wm.Close(1006);  // closing a closed window does nothing
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(WindowManagerTest, MessagesReachOpenWindowsOnly) {
    WindowManager& wm = Start();
    // Nothing is loaded yet, so Send reports false and the text is lost rather than kept for the
    // later Show.
    EXPECT_FALSE(wm.Send(1006, Hello("early")));
    wm.Show(1006);
    EXPECT_TRUE(wm.Send(1006, Hello("now")));
    wm.Close(1006);
    EXPECT_FALSE(wm.Send(1006, Hello("late")));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "message now"), 1);
    // The four entries are init, open, "message now" and close; the early and the late message
    // added none.
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(WindowManagerTest, HistoryAndFrontFollowTheShowFlags) {
    WindowManager& wm = Start();
    wm.Show(1006);
    wm.Show(1007);
    // The last child of a layer is its front window, so the checks below compare against the child
    // at ChildCount() - 1.
    Node& bottom = wm.Layer(WindowLayer::Bottom);
    EXPECT_EQ(bottom.Child(bottom.ChildCount() - 1), &wm.Get(1007)->Root());
    wm.Show(1006);
    EXPECT_EQ(bottom.Child(bottom.ChildCount() - 1), &wm.Get(1006)->Root()) << "reset mask brings it to the front";
    // Showing 1006 again moves its entry to the end instead of adding a second one: 1006, 1007
    // becomes 1007, 1006.
    EXPECT_EQ(wm.History(), (std::vector<int>{1007, 1006}));
    // 1007 is already open. With both flags off, this Show changes neither the order in the layer
    // nor the history.
    wm.Show(1007, nullptr, {.resetMask = false, .addHistory = false});
    EXPECT_EQ(bottom.Child(bottom.ChildCount() - 1), &wm.Get(1006)->Root());
    EXPECT_EQ(wm.History(), (std::vector<int>{1007, 1006}));
    wm.Close(std::vector<int>{1006, 1007});
    EXPECT_TRUE(wm.History().empty());
}

TEST_F(WindowManagerTest, PreloadLoadsOnePerFrameAndReportsFailuresAsDone) {
    WindowManager& wm = Start();
    std::vector<int> loaded;
    bool all = false;
    LogCapture log;
    // One id is handled per clock step, in list order. The failing 1008 uses up a step and is
    // reported like the others, and the final callback runs in the same step as the last id.
    wm.Preload({1007, 1008, 1006}, [&](int id) { loaded.push_back(id); }, [&] { all = true; });
    EXPECT_TRUE(loaded.empty()) << "nothing loads in the frame of the call";
    clock.Step();
    EXPECT_EQ(loaded, (std::vector<int>{1007}));
    EXPECT_TRUE(wm.IsLoaded(1007));
    EXPECT_FALSE(wm.IsOpen(1007)) << "preloaded windows stay hidden";
    clock.Step();
    EXPECT_EQ(loaded, (std::vector<int>{1007, 1008}));
    EXPECT_FALSE(all);
    clock.Step();
    EXPECT_EQ(loaded, (std::vector<int>{1007, 1008, 1006}));
    EXPECT_TRUE(all);
    EXPECT_TRUE(log.Contains("Not exist template: Windows/Window_Missing"));

    bool none = false;
    // An empty list finishes inside the call, with no clock step, and a null per-window callback
    // is accepted.
    wm.Preload({}, nullptr, [&] { none = true; });
    EXPECT_TRUE(none);
}

TEST_F(WindowManagerTest, FaultsAreLoggedAndNeverLeaveTheManager) {
    // Brings two faults: a property bound to a path that the layout does not have, and an Open
    // that throws. Show still returns the window, and both faults end up in the log.
    struct Window_Bad : Window {
        PropText txtNothing{*this, "Nope"};
        void Open(const WindowMsgPtr&) override { throw std::runtime_error("open failed"); }
    };
    // Uses a stored layout so that the load succeeds and the faults come from the window class
    // itself.
    registry.Register<Window_Bad>(2001, "Windows/Window_Hello");
    LogCapture log;
    // The id decides: 1006 is refused a second time even though the path is a different one.
    EXPECT_FALSE(registry.Register<Window_Hello>(1006, "Windows/Window_Again"));
    EXPECT_TRUE(log.Contains("registered twice"));
    WindowManager& wm = Start();
    EXPECT_NE(wm.Show(2001), nullptr);
    EXPECT_TRUE(log.Contains("Nope: no element at this path"));
    EXPECT_TRUE(log.Contains("open failed"));
    // Both ids give null for different reasons: 1008 is registered but has no template, 4242 is
    // not registered.
    EXPECT_EQ(wm.Show(1008), nullptr);
    EXPECT_EQ(wm.Show(4242), nullptr);
    EXPECT_TRUE(log.Contains("No window is registered with id 4242"));
}

TEST_F(WindowManagerTest, TheInterfaceDrawsOverRootsMadeAfterIt) {
    WindowManager& wm = Start();
    // Table is created after the interface root, yet one step later the interface root is the last
    // one again.
    world.CreateNode("Table");
    clock.Step();
    EXPECT_EQ(world.Root(world.RootCount() - 1), &wm.UIRoot());
}

namespace {

class Component_Tip : public UIComponent {
public:
    struct TipProps : Props {
        PropText txtInfo{*this, "Info"};
    } props;
    // Load is called here and not in the base constructor because props exists by now and a
    // virtual call such as GetProps reaches this class.
    explicit Component_Tip(const char* path = "Windows/Component_Tip") : UIComponent(path) { Load(); }
    Props* GetProps() override { return &props; }
};

}  // namespace

TEST_F(WindowManagerTest, ComponentsLoadWhenMadeAndSpawnedOnesLiveWithTheirNode) {
    Put("Windows/Component_Tip", R"({"children": [{"name": "Info", "elements": [{"type": "Text"}]}]})");
    WindowManager& wm = Start();
    {
        // The inner block ends the component's life, so the check after it sees what its
        // destructor does to the node.
        Component_Tip tip;
        ASSERT_TRUE(tip.IsLoaded());
        EXPECT_EQ(tip.Root()->Parent(), &wm.Layer(WindowLayer::Top));
        // Loading places the node in the top layer but leaves it hidden until Open.
        EXPECT_FALSE(tip.Root()->ActiveSelf());
        tip.Open(nullptr);
        tip.props.txtInfo = "Saved";
        tip.CommitProps();
        EXPECT_EQ(tip.Root()->Find("Info")->Get<Text>()->GetText(), "Saved");
        EXPECT_TRUE(tip.IsOpen());
    }
    EXPECT_EQ(wm.Layer(WindowLayer::Top).ChildCount(), 0u) << "the object took its node with it";

    // Unlike the local object above, a spawned component is not deleted by the test; it goes with
    // its node. The handle taken below can be checked after the destruction, when the raw pointer
    // can no longer be used.
    Component_Tip* spawned = UIComponent::Spawn<Component_Tip>();
    ASSERT_NE(spawned, nullptr);
    NodeHandle root(spawned->Root());
    spawned->Destroy();
    clock.Step();
    EXPECT_FALSE(root);

    LogCapture log;
    // Without a template the object still exists but is not loaded, and its Open has no effect.
    // Spawn returns null in the same situation.
    Component_Tip missing("Windows/Component_Gone");
    EXPECT_FALSE(missing.IsLoaded());
    missing.Open(nullptr);  // does nothing, breaks nothing
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(UIComponent::Spawn<Component_Tip>("Windows/Component_Gone"), nullptr);
}

namespace {

// Closes half a second after it is asked to, as a window whose panel slides out.
class Window_Sliding : public Window {
public:
    void Close() override {
        // The window may be destroyed before the timer fires. The handle then tests false, where a
        // captured this would dangle.
        Handle<Window_Sliding> self(this);
        GetWorld().Timers().After(0.5, [self] {
            // The qualified call runs the base close. A plain self->Close() would come back to
            // this override and start another timer each time.
            if (self) self->Window::Close();
        });
    }
};

// The callbacks capture this, so the object must stay where it was built. seen is declared first,
// so it is built before the subscriptions that write to it and outlives them.
struct SignalJournal {
    std::vector<std::string> seen;
    Subscription opened, closed;
    explicit SignalJournal(WindowManager& wm)
        : opened(wm.WindowOpened.Connect([this](Window& w) { seen.push_back("opened " + std::to_string(w.Id())); })),
          closed(wm.WindowClosed.Connect([this](Window& w) {
              // The suffix makes the comparison fail if the signal is raised while the window
              // still counts as open.
              seen.push_back("closed " + std::to_string(w.Id()) + (w.IsOpen() ? " still open" : ""));
          })) {}
};

}  // namespace

TEST_F(WindowManagerTest, AWindowIsOpenAndClosingThroughItsSlideOutAndTheSignalsFollowTheFrameworkClose) {
    registry.Register<Window_Sliding>(3001, "Windows/Window_Hello");
    WindowManager& wm = Start();
    SignalJournal journal(wm);
    Window* w = wm.Show(3001);
    wm.Show(3001);
    EXPECT_EQ(journal.seen, (std::vector<std::string>{"opened 3001"})) << "shown again while open: no second opening";
    EXPECT_FALSE(w->IsClosing());

    // Close only starts the slide-out here: the window is open and closing at once until the 0.5 s
    // timer runs the base close.
    wm.Close(3001);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_TRUE(w->IsClosing());
    EXPECT_EQ(journal.seen.size(), 1u) << "not closed before the slide-out ends";
    clock.Advance(0.6);
    EXPECT_FALSE(w->IsOpen());
    EXPECT_FALSE(w->IsClosing());
    EXPECT_EQ(journal.seen, (std::vector<std::string>{"opened 3001", "closed 3001"}));

    // Shown again during its slide-out, the close is called off; no closed, no second opened.
    wm.Show(3001);
    wm.Close(3001);
    wm.Show(3001);
    EXPECT_FALSE(w->IsClosing());
    // The third entry is the "opened" of the first Show in this group; the close that was called
    // off and the Show after it added nothing.
    EXPECT_EQ(journal.seen.size(), 3u);

    // Destroyed while open, a window has closed.
    w->DestroyWindow();
    EXPECT_EQ(journal.seen.back(), "closed 3001");
    // The timer of the close that was called off comes due here. Its window is gone, so the count
    // stays at four.
    clock.Advance(0.6);
    EXPECT_EQ(journal.seen.size(), 4u);
}

TEST_F(WindowManagerTest, AWindowThatIsNeverOpenedRaisesNoClosed) {
    WindowManager& wm = Start();
    SignalJournal journal(wm);
    // Load makes the window without opening it, so neither the manager's close nor a direct one
    // has an opening to end.
    ASSERT_TRUE(wm.Load(1006));
    wm.Close(1006);
    wm.Get(1006)->Close();  // the base close of a window that was not open
    wm.Show(1007);
    wm.Close(1007);
    EXPECT_EQ(journal.seen, (std::vector<std::string>{"opened 1007", "closed 1007"}));
}

TEST_F(WindowManagerTest, InterfaceStateBelongsToItsManagerAndANewManagerStartsWithNone) {
    // The type is the key under which the manager keeps the state: asking again for Claims gives
    // the same object, checked below by its address.
    struct Claims {
        std::vector<int> held;
    };
    auto first = std::make_unique<WindowManager>(world, registry);
    first->InterfaceState<Claims>().held = {1, 2};
    EXPECT_EQ(&first->InterfaceState<Claims>(), &first->InterfaceState<Claims>());
    // The first manager goes before the second is built on the same world and registry, so state
    // kept in either of those would show up in the second one.
    first.reset();
    WindowManager& second = Start();
    EXPECT_TRUE(second.InterfaceState<Claims>().held.empty());
}
