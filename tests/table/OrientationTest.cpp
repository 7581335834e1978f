/*
 * Checks how the table answers to the screen's orientation and to the left-hand setting, and how
 * ElapsedTimer counts. The orientation setting and the banner hook are reached through static
 * calls, not through a fixture, so the order of calls matters within a test. Turns are made with
 * SetScreen and noticed on the next clock step, while the left-hand elements react to an event.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "table/ElapsedTimer.h"
#include "table/Item_LeftHand.h"
#include "table/OrientationSetting.h"
#include "table/ScreenOrientationListener.h"

namespace {

TEST(Orientation, TheFirstStartRotatesFreelyOnATabletAndStaysUprightOnAPhone) {
    TableFixture tablet(1500, 2000);
    // Read before the phone fixture is built, because both fixtures work on the same static
    // setting. Building the fixture is enough to choose it; Start is not called.
    EXPECT_EQ(OrientationSetting::GetOrientationSetting(), OrientationSetting::Free);
    EXPECT_EQ(tablet.world().Screen().RequestedOrientation(), Engine::ScreenOrientation::AutoRotation);
    TableFixture phone(1080, 2340);
    EXPECT_EQ(OrientationSetting::GetOrientationSetting(), OrientationSetting::Portrait);
    EXPECT_EQ(phone.world().Screen().RequestedOrientation(), Engine::ScreenOrientation::Portrait);
}

TEST(Orientation, LandscapeTurnsLeftAtOnceThenFollowsTheTwoLandscapeSides) {
    TableFixture f;
    OrientationSetting::ApplyOrientationSetting(OrientationSetting::Landscape);
    const Engine::ScreenInfo& screen = f.world().Screen();
    EXPECT_EQ(screen.RequestedOrientation(), Engine::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(screen.AutoRotationAllows(Engine::ScreenOrientation::LandscapeLeft));
    EXPECT_TRUE(screen.AutoRotationAllows(Engine::ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(screen.AutoRotationAllows(Engine::ScreenOrientation::Portrait));
    EXPECT_FALSE(screen.AutoRotationAllows(Engine::ScreenOrientation::PortraitUpsideDown));
    EXPECT_EQ(OrientationSetting::GetOrientationSetting(), OrientationSetting::Landscape);
}

TEST(Orientation, ATurnTellsEveryoneAndMovesTheBannerExceptOnASquareScreen) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    std::vector<bool> banner;
    // The hook captures the local list by reference and would outlive it, so it is cleared once
    // the turns are done.
    ScreenOrientationListener::SetBannerHook([&](bool show) { banner.push_back(show); });
    std::vector<ClientEvent> events;
    auto a = f.client().Event->Subscribe(ClientEvent::LeftHandRefresh, [&](ClientEvent e, const EventArgs&) { events.push_back(e); });
    auto b = f.client().Event->Subscribe(ClientEvent::ScreenOrientationRefresh,
                                        [&](ClientEvent e, const EventArgs&) { events.push_back(e); });
    f.SetScreen(1920, 1080);
    f.clock().Step();
    f.SetScreen(1080, 1920);
    f.clock().Step();
    f.SetScreen(1300, 1000);  // near square, on its side
    f.clock().Step();
    ScreenOrientationListener::SetBannerHook(nullptr);
    // Landscape hides the banner and portrait shows it. The third turn, 1300 by 1000, adds no
    // entry although both events below are still sent, the left-hand one first each time.
    EXPECT_EQ(banner, (std::vector<bool>{false, true}));
    EXPECT_EQ(events, (std::vector<ClientEvent>{ClientEvent::LeftHandRefresh, ClientEvent::ScreenOrientationRefresh,
                                                ClientEvent::LeftHandRefresh, ClientEvent::ScreenOrientationRefresh,
                                                ClientEvent::LeftHandRefresh, ClientEvent::ScreenOrientationRefresh}));
}

TEST(Orientation, ALeftHandedElementMovesOnlyWhereItIsToldTo) {
    TableFixture f;
    Engine::Node& bar = f.world().CreateNode("Bar");
    Engine::Node& first = f.world().CreateNode("First", &bar);
    Engine::Node& button = f.world().CreateNode("Button", &bar);
    Engine::Node& still = f.world().CreateNode("Still", &bar);
    button.SetLocalPosition({300, 40, 0});
    still.SetLocalPosition({-200, 10, 0});
    // Fields are scene data, set before the behaviour wakes.
    bar.SetActive(false);
    auto* moving = button.Add<Item_LeftHand>();
    moving->LeftHandPosX = -300;
    moving->LeftHandSiblingIndex = 0;
    still.Add<Item_LeftHand>();
    bar.SetActive(true);
    f.data().IsLeftHandSet = true;
    f.client().Event->Dispatch(ClientEvent::LeftHandRefresh);
    // Only x is replaced; y keeps its 40. The element without values set stays where it was, in
    // place and in order.
    EXPECT_EQ(button.LocalPosition(), (Engine::Vec3{-300, 40, 0}));
    EXPECT_EQ(button.SiblingIndex(), 0);
    EXPECT_EQ(still.LocalPosition(), (Engine::Vec3{-200, 10, 0}));
    EXPECT_EQ(still.SiblingIndex(), 2);
    f.data().IsLeftHandSet = false;
    // An inactive element misses the event. It has to catch up when it is switched on again,
    // returning to x 300 and to index 1, between First and Still.
    button.SetActive(false);
    f.client().Event->Dispatch(ClientEvent::LeftHandRefresh);
    EXPECT_EQ(button.LocalPosition(), (Engine::Vec3{-300, 40, 0}));
    button.SetActive(true);
    EXPECT_EQ(button.LocalPosition(), (Engine::Vec3{300, 40, 0}));
    EXPECT_EQ(button.SiblingIndex(), 1);
    (void)first;
}

TEST(Orientation, ATimerFiresOnlyPastItsIntervalAndStartsAgainFromZero) {
    ElapsedTimer t(10);
    // Reaching the interval exactly is not enough; the time has to pass it.
    EXPECT_FALSE(t.Tick(10));
    EXPECT_TRUE(t.Tick(0.001f));
    EXPECT_EQ(t.Elapsed(), 0);
    EXPECT_FALSE(t.Tick(9));
    // Without the reset the 9 seconds already counted would make the next tick 18.5 and fire.
    t.Reset();
    EXPECT_FALSE(t.Tick(9.5f));
}

}  // namespace
