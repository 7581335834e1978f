#pragma once

namespace Engine {

// Frame pacing and power requests the game makes and the back-end carries out.
class AppSettings {
public:
    // Frames per second the main loop aims for; -1 lets the back-end choose.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // 0 leaves the display's vertical sync off.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    // Draw every n-th frame (1 draws every frame); the game lowers it when idle.
    int RenderFrameInterval() const { return renderFrameInterval_; }
    void SetRenderFrameInterval(int interval) { renderFrameInterval_ = interval < 1 ? 1 : interval; }
    // The screen is kept from dimming or sleeping.
    bool NeverSleep() const { return neverSleep_; }
    void SetNeverSleep(bool never) { neverSleep_ = never; }

private:
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    int renderFrameInterval_ = 1;
    bool neverSleep_ = false;
};

}  // namespace Engine
