#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/sdl/LaunchOptions.h"

namespace Engine {

class MixerAudio;
class SdlContext;
class SdlDisplay;
class SdlEvents;
class SdlRenderer;
class TtfFont;
class World;

// The SDL back-end around one world: the window (or, headless, a surface in memory), the
// renderer, the interface font, sound, events and the main loop.
//
// The canvas is the reference canvas of the output's orientation (1080 x 1920 upright,
// 1920 x 1080 on its side) widened to the output's aspect, so the whole reference area shows;
// the orientation follows the window's shape. Headless, every frame lasts exactly 1/60 s and
// nothing waits, so a run of N frames is the same on every machine.
class SdlHost {
public:
    struct Options {
        bool headless = false;
        std::optional<LaunchOptions::Size> size;
        std::optional<int> frames;  // stop after this many
        std::optional<std::filesystem::path> screenshot;
        std::string title = "Klondike";
    };
    using Overlay = std::function<void(SdlRenderer& renderer)>;
    // Whether the scene has come to rest (nothing in flight).
    using Settled = std::function<bool()>;

    SdlHost();
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // SDL, the display and sound; false (logged) when no display can be made.
    bool Start(const Options& options);
    // Ties the world to the back-end: its asset loaders (pictures, atlases, sounds, templates),
    // the font from the world's asset folder ("Fonts/DejaVuSans.ttf") and the screen.
    void Attach(World& world);
    // Frames until the player quits or the frame limit is reached, then the screenshot, if one
    // was asked for, and the world's quit notice. Returns how many frames ran. With a screenshot
    // and settled given, the run goes on past the limit until settled answers true (at most
    // SettleFrameLimit more frames), so the picture never catches a deal in flight.
    int Run(World& world, const Overlay& overlay = {}, const Settled& settled = {});

    // One whole frame's drawing (layouts first), without presenting it: what a screenshot saves.
    void DrawFrame(World& world, const Overlay& overlay = {});
    // One frame's drawing as the main loop does it: where the output keeps its pixels, only the
    // parts of the screen that changed since the last frame drawn; otherwise the whole frame.
    void DrawChanges(World& world, const Overlay& overlay = {});
    bool SaveScreenshot(const std::filesystem::path& file);
    void ApplyScreen(World& world);

    SdlRenderer& Renderer() { return *renderer_; }
    bool AudioOpen() const { return static_cast<bool>(audio_); }
    bool Headless() const { return options_.headless; }
    // Frames drawn since the back-end started, whole or in part.
    int DrawnFrames() const { return drawnFrames_; }

    static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr int DefaultWindowWidth = 540;
    static constexpr int DefaultWindowHeight = 960;
    // A minute of headless frames.
    static constexpr int SettleFrameLimit = 3600;

private:
    Vec2 WindowToCanvas(float x, float y) const;
    Vec2 PixelToCanvas(float px, float py) const;
    bool WaitsToSettle(int frames, const Settled& settled) const;

    Options options_;
    std::unique_ptr<SdlContext> context_;
    std::shared_ptr<MixerAudio> audio_;
    std::unique_ptr<SdlDisplay> display_;
    std::shared_ptr<TtfFont> font_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlEvents> events_;
    // The whole frame, for what was taken to redraw already.
    void DrawWhole(World& world, const Overlay& overlay);

    bool vsync_ = true;
    int drawnFrames_ = 0;
};

}  // namespace Engine
