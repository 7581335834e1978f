#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Vector.h"

union SDL_Event;

namespace Engine {

class World;

// SDL's events into the world: the mouse's left button and the first finger (later fingers
// are ignored until it lifts) as the one pointer, in canvas units; the application going to
// the background (or the window being minimised) and coming back as pause and resume; and
// the request to quit, which a window closed or destroyed from outside also is.
class SdlEvents {
public:
    // Window coordinates to canvas units (touch positions arrive as window shares, 0 to 1).
    using ToCanvas = std::function<Vec2(float windowX, float windowY)>;
    using ShareToCanvas = std::function<Vec2(float shareX, float shareY)>;

    struct Result {
        bool quit = false;
        bool resized = false;
        // The window's pixels were lost (uncovered, say) and must be drawn again.
        bool exposed = false;
    };

    SdlEvents(World& world, ToCanvas fromWindow, ShareToCanvas fromShare);

    Result Pump();
    // Handles one event (Pump's step; tests feed events here).
    void Handle(const SDL_Event& e, Result& result);
    bool Paused() const { return paused_; }

private:
    void SetPaused(bool paused);

    World& world_;
    ToCanvas fromWindow_;
    ShareToCanvas fromShare_;
    std::optional<int64_t> finger_;
    bool mouseDown_ = false;
    bool paused_ = false;
};

}  // namespace Engine
