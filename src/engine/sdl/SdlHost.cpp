/*
 * Runs the game on SDL: it brings up the libraries, display and sound, connects them to a world,
 * and drives the frame loop. The calls go in order: Start must succeed before Attach, and Attach
 * must come before Run, which uses the renderer and events it made. Each turn of the loop pumps
 * events, ticks the world, draws if something asks for it, and then waits out the rest of the
 * frame. Sizes pass through three units, window points, output pixels and canvas units, with the
 * conversions kept here.
 */
#include "engine/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/MixerClip.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlDisplay.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TtfFont.h"
#include "engine/sdl/TtfFontMetrics.h"
#include "engine/sdl/X11WindowGuard.h"
#include "engine/ui/AudioOutput.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiAssets.h"

namespace Engine {

SdlHost::SdlHost() = default;

SdlHost::~SdlHost() {
    // What the engine's seams hold must go before the libraries behind them.
    SdlPlatform::Uninstall();
    FontMetrics::SetCurrent(nullptr);
    AudioOutput::SetCurrent(nullptr);
    // Taken down in reverse order of need: the events call back into this host, the renderer uses
    // the font and the display, and the context that runs SDL goes last.
    events_.reset();
    renderer_.reset();
    font_.reset();
    display_.reset();
    audio_.reset();
    context_.reset();
}

bool SdlHost::Start(const Options& options) {
    options_ = options;
    context_ = SdlContext::Start(options.headless);
    if (!context_) return false;
    int w = options.headless ? 1080 : DefaultWindowWidth;
    int h = options.headless ? 1920 : DefaultWindowHeight;
    // A size given in the options replaces both defaults, headless or not.
    if (options.size) {
        w = options.size->width;
        h = options.size->height;
    }
    display_ = SdlDisplay::Create(options.headless, w, h, options.title);
    if (!display_) return false;
    // A null result is not a failure of Start; the game goes on without sound.
    if (context_->HasAudio()) audio_ = MixerAudio::Open();
    if (audio_)
        AudioOutput::SetCurrent(audio_);
    else
        AudioOutput::SetCurrent(nullptr);
    SdlPlatform::Install(options.headless);
    return true;
}

void SdlHost::Attach(World& world) {
    font_ = TtfFont::Open(world.Assets().RootFolder() / "Fonts" / "DejaVuSans.ttf");
    if (font_) FontMetrics::SetCurrent(std::make_shared<TtfFontMetrics>(font_));
    renderer_ = std::make_unique<SdlRenderer>(display_->Renderer(), font_);
    // The surface is null when there is a window.
    renderer_->SetTargetSurface(display_->Surface());
    SdlRenderer* r = renderer_.get();
    // The loaders registered below capture this flag and the raw renderer pointer, so textures may
    // be loaded only while renderer_ lives.
    const bool withSound = static_cast<bool>(audio_);
    UiAssets::Register(
        world.Assets(), [r](const std::filesystem::path& file) { return r->LoadTexture(file); },
        [withSound](const std::filesystem::path& file) -> std::shared_ptr<AudioClip> {
            if (withSound) return MixerClip::Load(file);
            // Silent: the clip still answers for its path, so callers behave the same.
            std::error_code ec;
            // The error code form does not throw, so a path that cannot be checked gives null just
            // as a missing file does.
            return std::filesystem::is_regular_file(file, ec) ? std::make_shared<AudioClip>(file.stem().string()) : nullptr;
        });
    events_ = std::make_unique<SdlEvents>(
        world, [this](float x, float y) { return WindowToCanvas(x, y); },
        [this](float sx, float sy) {
            // The size is read at each touch, so a resize needs no update here; a share of 0.5
            // across 1080 pixels is pixel 540.
            int w = 0, h = 0;
            display_->OutputSize(w, h);
            return PixelToCanvas(sx * static_cast<float>(w), sy * static_cast<float>(h));
        });
    ApplyScreen(world);
}

Vec2 SdlHost::WindowToCanvas(float x, float y) const {
    // A high-density window has more output pixels than window points.
    int ow = 0, oh = 0;
    display_->OutputSize(ow, oh);
    float px = x, py = y;
    if (SDL_Window* win = display_->Window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        if (ww > 0 && wh > 0) {
            // With a window 540 points wide and an output of 1080 pixels, x = 100 becomes pixel
            // 200.
            px = x * static_cast<float>(ow) / static_cast<float>(ww);
            py = y * static_cast<float>(oh) / static_cast<float>(wh);
        }
    }
    return PixelToCanvas(px, py);
}

Vec2 SdlHost::PixelToCanvas(float px, float py) const {
    int ow = 0, oh = 0;
    display_->OutputSize(ow, oh);
    const float scale = renderer_ ? renderer_->Scale() : 1.0f;
    // SDL counts y down from the top and the canvas counts it up from the bottom. With an output
    // 1920 high and a scale of 2, pixel row 480 becomes (1920 - 480) / 2 = 720.
    return {px / scale, (static_cast<float>(oh) - py) / scale};
}

void SdlHost::ApplyScreen(World& world) {
    int w = 0, h = 0;
    display_->OutputSize(w, h);
    // Without a usable output size the world keeps its last screen values.
    if (w <= 0 || h <= 0) return;
    const ScreenOrientation o = ScreenInfo::OrientationForSize(w, h);
    const Vec2 canvas = ScreenInfo::CanvasForScreen(w, h, o == ScreenOrientation::Portrait);
    world.Screen().SetSize(w, h);
    world.Screen().SetOrientation(o);
    world.Screen().SetCanvasSize(canvas);
    world.MarkRedrawAll();
    if (renderer_) renderer_->SetViewport(canvas, w, h);
}

void SdlHost::DrawFrame(World& world, const Overlay& overlay) {
    // A script's screenshot may follow a change made since the last frame.
    world.RunLayout();
    // The result is dropped because the whole frame is drawn anyway.
    world.TakeRedraw();
    DrawWhole(world, overlay);
}

void SdlHost::DrawWhole(World& world, const Overlay& overlay) {
    renderer_->BeginFrame(Color::Black());
    world.Draw(*renderer_);
    if (overlay) overlay(*renderer_);
    renderer_->EndFrame();
    ++drawnFrames_;
}

void SdlHost::DrawChanges(World& world, const Overlay& overlay) {
    world.RunLayout();
    // A label drawn over the last frame would be drawn over itself.
    if (!renderer_->KeepsFrame() || renderer_->DrewScreenText()) world.MarkRedrawAll();
    // Two pixels each side for rounding; past a few boxes or half the screen, one whole frame
    // costs less than drawing the tree once per box.
    const float scale = renderer_->Scale() > 0 ? renderer_->Scale() : 1;
    // The margin is passed in canvas units, so two pixels at a scale of 2 are 1 unit.
    World::Redraw redraw = world.TakeRedraw(2 / scale);
    const Vec2 canvas = world.Screen().CanvasSize();
    std::vector<Rect> boxes;
    float area = 0;
    int ow = 0, oh = 0;
    display_->OutputSize(ow, oh);
    const Rect screen(0, 0, static_cast<float>(ow) / scale, static_cast<float>(oh) / scale);
    for (const DrawExtent& e : redraw.boxes) {
        // Off the screen (a card flown out of sight) there is nothing to draw.
        const Rect box = Rect::FromMinMax(e.min, e.max).Intersect(screen);
        if (box.IsEmpty()) continue;
        boxes.push_back(box);
        // Overlapping boxes count twice, which matches the cost, since the tree is drawn once for
        // each box.
        area += box.width * box.height;
    }
    // On a canvas of 1080 by 1920 the area limit is 1,036,800 square units.
    if (redraw.all || boxes.size() > 8 || area > canvas.x * canvas.y * 0.5f) {
        DrawWhole(world, overlay);
        return;
    }
    if (boxes.empty()) return;
    for (const Rect& r : boxes) {
        renderer_->BeginRegion(r, Color::Black());
        world.Draw(*renderer_);
        renderer_->EndRegion();
    }
    // Drawn once after all the regions, not once per box.
    if (overlay) overlay(*renderer_);
    renderer_->EndFrame();
    ++drawnFrames_;
}

bool SdlHost::SaveScreenshot(const std::filesystem::path& file) {
    const bool ok = Screenshot::Save(display_->Renderer(), file);
    if (ok) Log::Info("[SDL] Screenshot saved: " + file.string());
    return ok;
}

// Tells whether the loop should run past its frame limit because a screenshot is wanted and the
// scene is still moving. It reads options_.frames without a test, so it may be called only when a
// limit is set.
bool SdlHost::WaitsToSettle(int frames, const Settled& settled) const {
    if (!options_.screenshot || !settled || settled()) return false;
    // Counts the frames beyond the limit, so the wait ends even if the scene never settles.
    if (frames - *options_.frames < SettleFrameLimit) return true;
    Log::Warning("[SDL] The scene had not settled " + std::to_string(SettleFrameLimit) +
                 " frames after the frame limit; the screenshot shows it as it stands");
    return false;
}

// Returns the number of ticks, not of frames drawn; paused turns count as neither.
int SdlHost::Run(World& world, const Overlay& overlay, const Settled& settled) {
    int frames = 0;
    bool finished = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    X11WindowGuard::OnConnectionLost([&world] { world.ApplicationQuit(); });
    while (true) {
        const SdlEvents::Result ev = events_->Pump();
        if (ev.quit || world.QuitRequested()) break;
        if (ev.resized) ApplyScreen(world);
        if (ev.exposed) world.MarkRedrawAll();
        if (events_->Paused()) {
            SDL_Delay(20);
            // Restarts the clock, so the time spent paused does not reach the world as one long
            // step.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        last = now;
        // A fixed step makes headless runs advance the same way however fast the machine is.
        if (options_.headless) dt = HeadlessFrameSeconds;
        // After a stall of 3 seconds the world moves on by just 0.25.
        dt = std::clamp(dt, 0.0, 0.25);
        world.Tick(dt);
        ++frames;
        // The order of the tests protects WaitsToSettle, which is reached only once a limit exists
        // and has been met.
        finished = options_.frames && frames >= *options_.frames && !WaitsToSettle(frames, settled);
        // Nothing visible changed: the last frame stays on the screen, and the frame costs
        // only its step. A screenshot always draws what it saves.
        const bool changed = world.RedrawPending() || renderer_->DrewScreenText();
        const bool draw = world.App().TakeRenderFrame(dt, changed);
        const bool shot = finished && options_.screenshot;
        if (shot) {
            DrawFrame(world, overlay);
            SaveScreenshot(*options_.screenshot);
        } else if (draw) {
            // A frame the hold asks for draws everything: what it is for moves unseen.
            if (!changed) world.MarkRedrawAll();
            DrawChanges(world, overlay);
        }
        // Comes after the screenshot, which must read the frame before it is presented.
        if (shot || draw) display_->Present();
        if (finished) break;
        if (!options_.headless) {
            const bool vsync = world.App().VSyncCount() > 0;
            // The renderer is told only when the setting changes, not on every frame.
            if (vsync != vsync_) {
                SDL_RenderSetVSync(display_->Renderer(), vsync ? 1 : 0);
                vsync_ = vsync;
            }
            // Vertical sync paces only the frames that present.
            if (!vsync || !(shot || draw)) {
                const int fps = world.App().TargetFrameRate() > 0 ? world.App().TargetFrameRate() : 60;
                const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
                // The time since the start of this step is taken off: at 60 frames a second, with
                // 5 ms spent, about 11.7 ms remain and SDL_Delay gets 11.
                const double wait = 1.0 / fps - spent;
                if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
        }
    }
    // Reached with `finished` false only when the loop ended through a quit, so the screenshot is
    // not saved twice.
    if (!finished && options_.screenshot) {
        // Closed by the player: the frame as it stands.
        DrawFrame(world, overlay);
        SaveScreenshot(*options_.screenshot);
    }
    // The callback holds a reference to the world, so it is replaced before Run returns and the
    // world may go.
    X11WindowGuard::OnConnectionLost({});
    world.ApplicationQuit();
    return frames;
}

}  // namespace Engine
