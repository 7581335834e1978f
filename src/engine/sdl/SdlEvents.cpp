/*
 * Drains SDL's event queue and turns it into pointer input, pause changes and a Result for the
 * caller to act on. Pump passes each event to Handle, which queues pointer moves on the world at
 * once but only sets flags for quitting, resizing and redrawing. The mouse and one finger share
 * the single pointer, and whichever goes down first keeps it until it lifts.
 */
#include "engine/sdl/SdlEvents.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/X11WindowGuard.h"

namespace Engine {

SdlEvents::SdlEvents(World& world, ToCanvas fromWindow, ShareToCanvas fromShare)
    : world_(world), fromWindow_(std::move(fromWindow)), fromShare_(std::move(fromShare)) {}

SdlEvents::Result SdlEvents::Pump() {
    Result r;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, r);
    // Checked after the queue is empty, and only when no event has already asked to quit.
    if (!r.quit && X11WindowGuard::WindowLost()) {
        Log::Warning("[SDL] The window is gone; the game quits");
        r.quit = true;
    }
    return r;
}

void SdlEvents::SetPaused(bool paused) {
    // Several events can report the same change, such as the two background ones or a minimise
    // beside them; the world hears of it once.
    if (paused == paused_) return;
    paused_ = paused;
    world_.ApplicationPause(paused);
}

void SdlEvents::Handle(const SDL_Event& e, Result& r) {
    PointerInput& pointer = world_.Pointer();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            r.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            r.exposed = true;
            break;
        // The renderer lost what it had drawn.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            r.exposed = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            // Either event can end a minimise, so both resume.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) SetPaused(false);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) r.resized = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                r.exposed = true;
            // Closed from outside (the window manager's close button, a tool): a quit with its save.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
            break;
        case SDL_SYSWMEVENT:
            if (X11WindowGuard::IsDestruction(e)) {
                Log::Warning("[SDL] The window was destroyed from outside; the game quits");
                r.quit = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A left press is ignored while a finger holds the pointer, so the world does not get
            // a second down before the first up.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
            mouseDown_ = true;
            pointer.QueueDown(fromWindow_(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Moves pass without a button held, so the world also sees the mouse hovering.
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            pointer.QueueMove(fromWindow_(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press that was accepted gets its release; one ignored because of a finger
            // left mouseDown_ false.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            pointer.QueueUp(fromWindow_(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
            if (finger_ || mouseDown_) break;
            // The id is kept in an optional, so an id of 0 still counts as a finger held down.
            finger_ = e.tfinger.fingerId;
            pointer.QueueDown(fromShare_(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // Other fingers fail the id test, so a second touch cannot drag the pointer away from
            // the first.
            if (finger_ && *finger_ == e.tfinger.fingerId) pointer.QueueMove(fromShare_(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger_ && *finger_ == e.tfinger.fingerId) {
                // Cleared at the lift, after which the mouse or a new finger may take the pointer.
                finger_.reset();
                pointer.QueueUp(fromShare_(e.tfinger.x, e.tfinger.y));
            }
            break;
        default:
            break;
    }
}

}  // namespace Engine
