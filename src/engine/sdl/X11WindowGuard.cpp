/*
 * Turns the destruction of the watched X11 window into a flag that can be polled. The flag is set
 * from two sides: by X errors that name the window, and by the destroy event SDL passes on. The
 * state is global because Xlib's handlers serve the whole process and get no user pointer. Without
 * X11 the methods do nothing.
 */
#include "engine/sdl/X11WindowGuard.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <utility>

#include "engine/core/Log.h"

#if defined(KL_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define KL_X11_GUARD 1
#endif

namespace Engine {

#ifdef KL_X11_GUARD

namespace {

std::atomic<unsigned long> g_watched{0};
std::atomic<bool> g_lost{false};
Display* g_display = nullptr;
XErrorHandler g_previous = nullptr;
std::function<void()> g_last;

// Errors about the watched window mean it is gone; every other error goes on as before.
int OnError(Display* display, XErrorEvent* error) {
    const unsigned long watched = g_watched.load();
    if (watched != 0 && error->resourceid == watched) {
        g_lost = true;
        return 0;
    }
    return g_previous ? g_previous(display, error) : 0;
}

int OnConnectionBroken(Display*) {
    Log::Warning("[SDL] The connection to the display is broken; the game quits");
    // Emptied before it runs, so a second break cannot run it again.
    if (std::function<void()> last = std::exchange(g_last, {})) last();
    return 0;
}

}  // namespace

void X11WindowGuard::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the structure only when the caller has set the version in it.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_watched = static_cast<unsigned long>(info.info.x11.window);
    g_display = info.info.x11.display;
    g_lost = false;
    static bool installed = false;
    // Once only: a second call would store OnError itself in g_previous, and every forwarded error
    // would then recurse without end.
    if (!installed) {
        g_previous = XSetErrorHandler(&OnError);
        XSetIOErrorHandler(&OnConnectionBroken);
        installed = true;
    }
    // SDL leaves these events off by default, and IsDestruction depends on them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11WindowGuard::Release() {
    if (!g_display || g_watched.load() == 0) return;
    // SDL puts back Xlib's own handler when it shuts down, which would end the process.
    XSync(g_display, False);
    // Cleared only after the sync, because OnError knows the late errors by this id. The display
    // must still be open at that point.
    g_watched = 0;
    g_display = nullptr;
}

bool X11WindowGuard::WindowLost() { return g_lost.load(); }

void X11WindowGuard::OnConnectionLost(std::function<void()> last) { g_last = std::move(last); }

bool X11WindowGuard::IsDestruction(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type != DestroyNotify || g_watched.load() == 0 || x.xdestroywindow.window != g_watched.load()) return false;
    g_lost = true;
    return true;
}

#else

void X11WindowGuard::Watch(SDL_Window*) {}
void X11WindowGuard::Release() {}
bool X11WindowGuard::WindowLost() { return false; }
bool X11WindowGuard::IsDestruction(const SDL_Event&) { return false; }
void X11WindowGuard::OnConnectionLost(std::function<void()>) {}

#endif

}  // namespace Engine
