#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Engine {

// Where frames go: a window with a hardware renderer (the software one when no hardware
// renderer is to be had), or, headless, a surface in memory with the software renderer.
class SdlDisplay {
public:
    // Null, with a log line, when neither can be made. The video subsystem must be up.
    static std::unique_ptr<SdlDisplay> Create(bool headless, int width, int height, const std::string& title);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Headless: the pixels the software renderer draws into.
    SDL_Surface* Surface() const { return surface_; }
    SDL_Window* Window() const { return window_; }
    bool Headless() const { return window_ == nullptr; }
    // The output in pixels (a high-density window has more pixels than its size).
    void OutputSize(int& width, int& height) const;
    void Present();

private:
    SdlDisplay() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
