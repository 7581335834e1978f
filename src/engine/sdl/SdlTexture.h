#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <memory>

#include "engine/ui/Texture.h"

struct SDL_Texture;

namespace Engine {

// A texture on an SDL renderer. It knows whether its renderer still lives: a texture kept in a
// cache past the renderer's end must not be destroyed twice.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive, bool opaque = false);
    ~SdlTexture() override;

    SDL_Texture* Handle() const { return texture_; }
    // Made from pixels without alpha: drawn at full alpha it needs no blending.
    bool Opaque() const { return opaque_; }

    // What a rectangle of its pixels holds, read from the copy KeepPixels made (RGBA bytes);
    // without a copy, nothing is known. Answers are kept per rectangle.
    struct Look {
        bool opaque = false;  // every pixel at full alpha
        bool solid = false;   // every pixel the same, `colour`
        uint8_t colour[4] = {0, 0, 0, 0};
    };
    void KeepPixels(std::vector<uint32_t> rgba) { pixels_ = std::move(rgba); }
    Look LookOf(int x, int y, int w, int h) const;
    int OpaqueInset(int x, int y, int w, int h) const override;

private:
    // A rectangle inside the texture whose pixels were kept, and its key in the answers kept.
    bool Readable(int x, int y, int w, int h) const;
    static uint64_t RectKey(int x, int y, int w, int h);

    std::vector<uint32_t> pixels_;
    mutable std::unordered_map<uint64_t, Look> looks_;
    mutable std::unordered_map<uint64_t, int> insets_;
    SDL_Texture* texture_;
    std::weak_ptr<void> rendererAlive_;
    bool opaque_;
};

}  // namespace Engine
