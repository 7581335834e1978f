/*
 * Queues pointer gestures on a world and compares the events that recorders write as "name:Event"
 * lines. Press, move and release calls are only stored; the next clock step finds the targets and
 * delivers the events. Hit tests and switching input off, in contrast, answer at once. Expected
 * lists therefore show the order within a gesture, which handler owns it and what ends it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/DragFilter.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"

using namespace Engine;
using Lines = std::vector<std::string>;

namespace {

// Leaves out the enter and exit events, so ordinary targets write no hover lines; the hover test
// asks for those itself.
constexpr uint32_t kAll = PointerDown | PointerUp | PointerClick | PointerBeginDrag | PointerDrag | PointerEndDrag |
                          PointerCancel;

// A recorder that takes only drags running mostly along one axis of the canvas.
class AxisRecorder : public Recorder, public DragFilter {
public:
    AxisRecorder(Lines& log, std::string name, bool horizontal)
        : Recorder(log, std::move(name), kAll, true), horizontal_(horizontal) {}
    // Is const and depends only on the event and the fixed axis, so being asked and declining
    // leaves the recorder unchanged.
    bool AcceptsDrag(const PointerEvent& e) const override { return MostlyAlong(GetNode(), e, horizontal_); }

private:
    bool horizontal_;
};

struct PointerInputTest : ::testing::Test {
    Lines log;  // before the world, which reports to it while it goes
    World world;
    TestClock clock{world};

    // What the recorders got, without their start-up hooks.
    Lines Events() const {
        Lines out;
        // OnDisable and OnDestroy pass through on purpose of the result: the test of a destroyed
        // target expects them in its list.
        for (const auto& l : log)
            if (l.find(":Awake") == std::string::npos && l.find(":OnEnable") == std::string::npos &&
                l.find(":Start") == std::string::npos)
                out.push_back(l);
        return out;
    }

    // A square hit target of the given size centred at `at`, recording what it receives.
    Node& Target(const char* name, Vec2 at, float size, Node* parent = nullptr, uint32_t events = kAll) {
        Node& n = world.CreateNode(name, parent);
        n.SetSizeDelta({size, size});
        // Set in world coordinates after parenting, so `at` means the same canvas point whatever
        // the parent is.
        n.SetWorldPosition({at, 0});
        n.Add<Recorder>(log, name, events, true);
        return n;
    }
};

}  // namespace

TEST_F(PointerInputTest, AStillTapGivesPressReleaseAndClickAndNoDrag) {
    Node& card = Target("card", {100, 100}, 50);
    world.Pointer().Tap(card);
    EXPECT_TRUE(Events().empty());  // delivered at the next frame's input step
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"card:Down", "card:Up", "card:Click"}));
}

TEST_F(PointerInputTest, AMovePastTheThresholdDragsAndDoesNotClick) {
    Target("card", {100, 100}, 50);
    auto& p = world.Pointer();
    // The first move goes 5 units and gives nothing. The second, 15 from the press, gives both
    // BeginDrag and a Drag, and the third gives the other Drag.
    p.Press({100, 100});
    p.MoveTo({105, 100});  // within the threshold
    p.MoveTo({115, 100});
    p.MoveTo({140, 100});
    p.Release({140, 100});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"card:Down", "card:BeginDrag", "card:Drag", "card:Drag", "card:Up", "card:EndDrag"}));
}

TEST_F(PointerInputTest, AWobbleWithinTheThresholdIsStillATap) {
    Target("card", {100, 100}, 50);
    world.Pointer().Press({100, 100});
    // A shift of (6, 5) is about 7.8 units from the press, still short of a drag, so the click
    // follows the release.
    world.Pointer().MoveTo({106, 105});
    world.Pointer().Release({106, 105});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"card:Down", "card:Up", "card:Click"}));
}

TEST_F(PointerInputTest, InputSwitchedOffMidDragSendsACancelAndNothingMore) {
    Target("card", {100, 100}, 50);
    auto& p = world.Pointer();
    p.Press({100, 100});
    p.MoveTo({150, 100});
    // Delivers press and drag first, so that a gesture is under way when input is switched off.
    clock.Step();
    log.clear();
    p.SetEnabled(false);
    // No step lies between the switch and this check, so the cancel is sent from within
    // SetEnabled.
    EXPECT_EQ(Events(), (Lines{"card:Cancel"}));
    p.MoveTo({200, 100});
    p.Release({200, 100});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"card:Cancel"}));

    // Back on, a new gesture works as before.
    p.SetEnabled(true);
    p.Tap({100, 100});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"card:Cancel", "card:Down", "card:Up", "card:Click"}));
}

TEST_F(PointerInputTest, AnInactiveSubtreeTakesNoHits) {
    Node& back = Target("back", {100, 100}, 100);
    Node& group = world.CreateNode("group");
    Target("front", {100, 100}, 100, &group);
    group.SetActive(false);
    // Hiding the group made the front recorder write OnDisable, which Events does not filter out.
    log.clear();
    EXPECT_EQ(world.Pointer().HitTest({100, 100}), &back);
    world.Pointer().Tap({100, 100});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"back:Down", "back:Up", "back:Click"}));
}

TEST_F(PointerInputTest, TheFrontChildWinsAHit) {
    Node& pile = Target("pile", {100, 100}, 100);
    // Both children cover 70 to 130 on each axis and the pile covers 50 to 150, so the point (60,
    // 60) used below lies on the pile alone.
    Node& first = Target("first", {100, 100}, 60, &pile);
    Node& second = Target("second", {100, 100}, 60, &pile);
    EXPECT_EQ(world.Pointer().HitTest({100, 100}), &second);
    EXPECT_EQ(world.Pointer().HitTestAll({100, 100}), (std::vector<Node*>{&second, &first, &pile}));
    // The later sibling lies in front, so moving this one to the start hands the hit to the other
    // child.
    second.SetAsFirstSibling();
    EXPECT_EQ(world.Pointer().HitTest({100, 100}), &first);
    // Outside the children, the parent itself.
    EXPECT_EQ(world.Pointer().HitTest({60, 60}), &pile);
    EXPECT_EQ(world.Pointer().HitTest({300, 300}), nullptr);
}

TEST_F(PointerInputTest, EventsGoToTheNearestHandlerAtOrAboveTheHit) {
    Node& button = world.CreateNode("button");
    button.Add<Recorder>(log, "button", PointerDown | PointerUp | PointerClick);
    Target("icon", {100, 100}, 40, &button, 0);  // takes hits, handles nothing
    world.Pointer().Tap({100, 100});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"button:Down", "button:Up", "button:Click"}));
}

TEST_F(PointerInputTest, ADragHandlerAboveAPressHandlerTakesOverTheGesture) {
    Node& list = world.CreateNode("list");
    list.Add<Recorder>(log, "list", PointerBeginDrag | PointerDrag | PointerEndDrag);
    Target("cell", {100, 100}, 40, &list, PointerDown | PointerUp | PointerClick);
    // The last argument is the number of moves, which shows as two Drag lines. The cell gets its
    // Up as soon as the list begins the drag, and no click follows.
    world.Pointer().Drag({100, 100}, {100, 200}, 2);
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"cell:Down", "list:BeginDrag", "cell:Up", "list:Drag", "list:Drag", "list:EndDrag"}));
}

TEST_F(PointerInputTest, ADragDeclinedAtItsStartGoesToTheNextDragHandlerUp) {
    struct Case {
        Vec2 to;
        Lines events;
    };
    const Case cases[] = {
        // Across the strip: the list above takes it and the strip hears its release at once.
        {{110, 200}, {"strip:Down", "list:BeginDrag", "strip:Up", "list:Drag", "list:Drag", "list:EndDrag"}},
        // Along the strip: the strip keeps it.
        {{200, 110}, {"strip:Down", "strip:BeginDrag", "strip:Drag", "strip:Drag", "strip:Up", "strip:EndDrag"}},
    };
    Node& list = world.CreateNode("list");
    // Large enough to lie under the strip, but the strip is its child and so in front, which makes
    // it the first to be asked about a drag.
    list.SetSizeDelta({1000, 1000});
    list.Add<AxisRecorder>(log, "list", false);
    Node& strip = world.CreateNode("strip", &list);
    strip.SetSizeDelta({50, 50});
    strip.SetWorldPosition({100, 100, 0});
    strip.Add<AxisRecorder>(log, "strip", true);
    for (const Case& c : cases) {
        // Both cases share one world, so the second also shows that the first gesture left nothing
        // behind.
        log.clear();
        world.Pointer().Drag({100, 100}, c.to, 2);
        clock.Step();
        EXPECT_EQ(Events(), c.events) << "to " << c.to.x << "," << c.to.y;
    }
}

TEST_F(PointerInputTest, WhenEveryDragHandlerDeclinesTheNearestTakesTheDrag) {
    Node& strip = world.CreateNode("strip");
    strip.SetSizeDelta({50, 50});
    strip.SetWorldPosition({100, 100, 0});
    strip.Add<AxisRecorder>(log, "strip", true);
    world.Pointer().Drag({100, 100}, {100, 200}, 1);
    clock.Step();
    // With no other handler above to take it, declining has no effect and the strip gets a full
    // drag. AcceptsDrag states a preference, not a veto.
    EXPECT_EQ(Events(), (Lines{"strip:Down", "strip:BeginDrag", "strip:Drag", "strip:Up", "strip:EndDrag"}));
}

TEST_F(PointerInputTest, AReleaseOverAnotherTargetIsNoClick) {
    Target("a", {100, 100}, 40, nullptr, PointerDown | PointerUp | PointerClick);
    Target("b", {300, 100}, 40, nullptr, PointerDown | PointerUp | PointerClick);
    // The pointer travels 200 units; with the threshold far above that no drag begins, so the
    // missing click can only come from releasing over another target.
    world.Pointer().SetDragThreshold(1000);
    world.Pointer().Press({100, 100});
    world.Pointer().Release({300, 100});
    clock.Step();
    EXPECT_EQ(Events(), (Lines{"a:Down", "a:Up"}));
}

TEST_F(PointerInputTest, ATargetDestroyedMidGestureGetsNothingMore) {
    Node& card = Target("card", {100, 100}, 50);
    world.Pointer().Press({100, 100});
    clock.Step();
    card.Destroy();
    world.Pointer().MoveTo({200, 100});
    world.Pointer().Release({200, 100});
    clock.Step();
    // The press was delivered a frame earlier, yet after the destruction neither Up nor Cancel
    // arrives, only the recorder's own teardown hooks.
    EXPECT_EQ(Events(), (Lines{"card:Down", "card:OnDisable", "card:OnDestroy"}));
}

TEST_F(PointerInputTest, HoverEntersAndExits) {
    Target("a", {100, 100}, 40, nullptr, PointerEnter | PointerExit);
    world.Pointer().MoveTo({100, 100});
    world.Pointer().MoveTo({300, 300});
    clock.Step();
    // Both moves fall into one frame and are still handled one by one; keeping only the last
    // position would lose the enter.
    EXPECT_EQ(Events(), (Lines{"a:Enter", "a:Exit"}));
}
