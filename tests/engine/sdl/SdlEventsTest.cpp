/*
 * Feeds hand-made SDL events straight into SdlEvents and checks both ends: clicks, pointer state
 * and pause notices in the world, and the quit, resized and exposed flags in the Result. The
 * fixture opens no window; two small lambdas stand in for its size. In the pointer tests the input
 * goes in first and the clock is stepped after it, so clicks are looked for once the world has run
 * a frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Node.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

struct Lifecycle : Behaviour {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Window points are canvas units with y flipped on a 400 x 300 window.
struct SdlEventsTest : ::testing::Test {
    World world;
    TestClock clock{world};
    // The first function maps window points, the second finger positions, which SDL gives as
    // fractions of the window. Point (50, 50) becomes canvas (50, 250), inside the button's y of
    // 200 to 300, while (50, 250) becomes (50, 50) and misses it.
    SdlEvents events{world, [](float x, float y) { return Vec2{x, 300 - y}; },
                     [](float sx, float sy) { return Vec2{sx * 400, 300 - sy * 300}; }};
    int clicks = 0;
    SdlEvents::Result result;

    void SetUp() override {
        world.Screen().SetCanvasSize({400, 300});
        Node& n = world.CreateNode("Button");
        n.SetAnchors({0, 0}, {0, 0});
        n.SetPivot({0, 0});
        n.SetSizeDelta({100, 100});
        n.SetAnchoredPosition({0, 200});  // window points 0..100 from the top
        n.Add<Image>();
        n.Add<Button>()->SetOnClick([this] { ++clicks; });
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        // SDL_Event is a union and a motion has its own layout in it, so its fields are set
        // through their own member.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        }
        events.Handle(e, result);
    }
    void Finger(Uint32 type, SDL_FingerID id, float sx, float sy) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = sx;
        e.tfinger.y = sy;
        events.Handle(e, result);
    }
    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        events.Handle(e, result);
    }
};

}  // namespace

TEST_F(SdlEventsTest, TheMouseTapsInCanvasUnits) {
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Mouse(SDL_MOUSEBUTTONUP, 50, 50);
    clock.Step();
    EXPECT_EQ(clicks, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 250);  // below the button
    Mouse(SDL_MOUSEBUTTONUP, 50, 250);
    clock.Step();
    EXPECT_EQ(clicks, 1);
    // What SDL makes of a touch as a mouse never counts twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID);
    clock.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlEventsTest, OnlyTheFirstFingerIsThePointer) {
    // Finger 7 presses the button at canvas (40, 270), while finger 8 lands at (360, 30) and moves
    // to (200, 150), both off it. Had finger 8 taken over the pointer, the click expected at the
    // end would be lost.
    Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger: ignored
    Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    clock.Step();
    EXPECT_TRUE(world.Pointer().IsPressed()) << "the second finger's lifting does not end the first one's press";
    Finger(SDL_FINGERUP, 7, 0.1f, 0.1f);
    clock.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(world.Pointer().IsPressed());
}

TEST_F(SdlEventsTest, AWindowClosedFromOutsideIsAQuit) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(result.quit);
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(result.quit);
    EXPECT_FALSE(events.Paused());
}

TEST_F(SdlEventsTest, BackgroundAndMinimisingPauseOnceAndQuitIsReported) {
    auto* life = world.CreateNode("Life").Add<Lifecycle>();
    clock.Step();
    Window(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event bg{};
    bg.type = SDL_APP_DIDENTERBACKGROUND;
    events.Handle(bg, result);  // already paused: no second notice
    EXPECT_TRUE(events.Paused());
    Window(SDL_WINDOWEVENT_RESTORED);
    // The minimising gives true, the background event nothing, the restoring false. One restore
    // ends the pause though two events asked for it, so pausing is a state and not a count.
    EXPECT_EQ(life->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(result.quit);
    Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_TRUE(result.resized);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit, result);
    EXPECT_TRUE(result.quit);
}

// A still scene draws no frame, so whatever loses the window's pixels must say so.
TEST_F(SdlEventsTest, WhatLosesTheWindowsPixelsAsksForTheWholeFrame) {
    struct Case {
        const char* what;
        Uint32 type;
        Uint8 windowEvent;
        bool exposed;
    };
    const Case cases[] = {
        {"uncovered", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, true},
        {"shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true},
        {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
        {"back from the background", SDL_APP_DIDENTERFOREGROUND, 0, true},
        {"the renderer's targets reset", SDL_RENDER_TARGETS_RESET, 0, true},
        {"the renderer's device reset", SDL_RENDER_DEVICE_RESET, 0, true},
        {"moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, false},
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false},
        {"a key", SDL_KEYDOWN, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        // For the kinds that are not window events this writes 0 into an already zeroed union,
        // which changes nothing.
        e.window.event = c.windowEvent;
        // A fresh Result for each case keeps a flag raised by one from passing as the next one's.
        SdlEvents::Result r;
        events.Handle(e, r);
        EXPECT_EQ(r.exposed, c.exposed) << c.what;
    }
}
