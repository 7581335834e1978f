#pragma once

#include <functional>

union SDL_Event;
struct SDL_Window;

namespace Engine {

// Another program (the window manager, a tool) can destroy the game's X11 window. Xlib answers
// the errors that the next frame's drawing then raises by ending the process, which would lose
// the game since its last save; this turns the loss of the window into a quit instead. Nothing
// happens on other video drivers or in a build without X11.
class X11WindowGuard {
public:
    // Watches that window from now on: its destruction arrives as a window-manager event, and
    // X errors about it mark it lost instead of ending the process.
    static void Watch(SDL_Window* window);
    // After the watched window has been destroyed by the game itself: the errors its last
    // requests raise, when it was gone already, are taken now, while they are still known.
    static void Release();
    // The watched window is gone: the event pump reports a quit.
    static bool WindowLost();
    // Whether this window-manager event tells that the watched window was destroyed.
    static bool IsDestruction(const SDL_Event& e);
    // What runs when the connection to the display breaks (the game's client killed from
    // outside): Xlib ends the process right after it, so it is the last chance to save.
    static void OnConnectionLost(std::function<void()> last);
};

}  // namespace Engine
