#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlDisplay.h"

// SDL with the dummy drivers and a software renderer drawing into memory.
struct SdlFixture {
    std::unique_ptr<Engine::SdlContext> context = Engine::SdlContext::Start(true);
    std::unique_ptr<Engine::SdlDisplay> display;

    explicit SdlFixture(int w = 400, int h = 300) {
        if (context) display = Engine::SdlDisplay::Create(true, w, h, "test");
    }
    ~SdlFixture() {
        display.reset();
        context.reset();
    }

    struct Rgba {
        int r, g, b, a;
    };
    // What the renderer shows now.
    struct Picture {
        SDL_Surface* s;
        explicit Picture(SDL_Renderer* r) : s(Engine::Screenshot::Capture(r)) {}
        ~Picture() { SDL_FreeSurface(s); }
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        // x right and y down from the top-left.
        Rgba At(int x, int y) const {
            if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1, -1};
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            return {p[0], p[1], p[2], p[3]};
        }
    };
    Rgba Pixel(int x, int y) const { return Picture(display->Renderer()).At(x, y); }
};

inline bool Near(const SdlFixture::Rgba& c, int r, int g, int b, int tolerance = 3) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// How many pixels (or bytes) two pictures differ in; pictures of different sizes differ in all.
template <typename T>
size_t Differences(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return a.size() + b.size();
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}
