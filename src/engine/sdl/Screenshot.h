#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// What a renderer shows, saved as a PNG file through one atomic write. Read it before the
// frame is presented: after that a window's back buffer holds nothing defined.
class Screenshot {
public:
    // A copy of the renderer's output; null when it cannot be read. The caller frees it.
    static SDL_Surface* Capture(SDL_Renderer* renderer);
    static std::vector<uint8_t> EncodePng(SDL_Surface* surface);
    static bool Save(SDL_Renderer* renderer, const std::filesystem::path& file);
};

}  // namespace Engine
