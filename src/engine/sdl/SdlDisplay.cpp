/*
 * Creates the target that frames are drawn to and owns its window, surface and renderer. Headless
 * drawing goes to a memory surface; otherwise a window gets an accelerated renderer, or a software
 * one if that fails.
 */
#include "engine/sdl/SdlDisplay.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/X11WindowGuard.h"

namespace Engine {

std::unique_ptr<SdlDisplay> SdlDisplay::Create(bool headless, int width, int height, const std::string& title) {
    // Held by the smart pointer from the start, so each early return below destroys whatever was
    // already made.
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    if (headless) {
        d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (d->surface_) d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
        // Covers both failures, since without a surface the renderer stays null.
        if (!d->renderer_) {
            Log::Error(std::string("[SDL] The software renderer cannot be made: ") + SDL_GetError());
            return nullptr;
        }
        return d;
    }
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        Log::Error(std::string("[SDL] The window cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!d->renderer_) {
        Log::Warning(std::string("[SDL] No hardware renderer (") + SDL_GetError() + "); drawing in software");
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) {
        Log::Error(std::string("[SDL] No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Reached only once window and renderer both exist.
    X11WindowGuard::Watch(d->window_);
    return d;
}

SdlDisplay::~SdlDisplay() {
    // The renderer goes first because it draws into the surface or window destroyed after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        X11WindowGuard::Release();
    }
}

void SdlDisplay::OutputSize(int& width, int& height) const {
    // Zeroed first, so a caller sees 0 by 0 when there is no renderer.
    width = height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void SdlDisplay::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace Engine
