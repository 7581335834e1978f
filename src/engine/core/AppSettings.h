#pragma once

#include <cstdint>

namespace Engine {

// Frame pacing and power requests the game makes and the back-end carries out.
//
// Drawing is on demand: the back-end draws a frame when something visible changed since the
// last one (the world's redraw flag), and otherwise shows the last frame again. The render
// interval paces that: only every n-th frame may draw. While a hold runs (effects ask for
// one before they play), every n-th frame draws whether or not anything changed, for what moves
// without telling the scene.
class AppSettings {
public:
    // Frames per second the main loop aims for; -1 lets the back-end choose.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // 0 leaves the display's vertical sync off.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    // Draw at most every n-th frame (1: any frame may draw).
    int RenderFrameInterval() const { return renderFrameInterval_; }
    // The interval, in force until the next call; it asks for no frame by itself.
    void SetRenderFrameInterval(int interval) { SetRenderFrameInterval(interval, 0); }
    // The interval, and for the next `holdSeconds` of unscaled time every n-th frame is drawn
    // even when nothing changed; the hold starts over at each call.
    void SetRenderFrameInterval(int interval, float holdSeconds);
    float RenderHoldSeconds() const { return renderHold_; }
    float RenderHoldElapsed() const { return renderElapsed_; }
    bool RenderHolding() const { return renderElapsed_ < renderHold_; }
    // The back-end's question once a frame, after the frame's step of `unscaledSeconds`:
    // whether to draw it, given whether anything visible changed since the last frame drawn.
    // Frames that are not drawn still count toward the interval and the hold.
    bool TakeRenderFrame(double unscaledSeconds, bool changed);
    // The screen is kept from dimming or sleeping.
    bool NeverSleep() const { return neverSleep_; }
    void SetNeverSleep(bool never) { neverSleep_ = never; }

private:
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    int renderFrameInterval_ = 1;
    float renderHold_ = 0;
    float renderElapsed_ = 0;
    uint64_t renderFrame_ = 0;
    bool neverSleep_ = false;
};

}  // namespace Engine
