/*
 * Wraps an SDL texture for the toolkit and answers what the pixels in a rectangle hold. Both
 * queries check the rectangle against the kept copy, look for a stored answer and scan the pixels
 * only when there is none. Answers stay for the texture's life, so they hold only while the pixels
 * given to KeepPixels stay the same.
 */
#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive, bool opaque)
    : Texture(width, height), texture_(texture), rendererAlive_(std::move(rendererAlive)), opaque_(opaque) {}

SdlTexture::~SdlTexture() {
    if (texture_ && !rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

bool SdlTexture::Readable(int x, int y, int w, int h) const {
    return !pixels_.empty() && x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= Width() && y + h <= Height();
}

uint64_t SdlTexture::RectKey(int x, int y, int w, int h) {
    // Sixteen bits a field: x 1, y 2, w 3, h 4 gives 0x0001000200030004. Keys stay distinct while
    // each value is below 65536; Readable has already turned away negative ones.
    return (static_cast<uint64_t>(x) << 48) | (static_cast<uint64_t>(y) << 32) | (static_cast<uint64_t>(w) << 16) | static_cast<uint64_t>(h);
}

SdlTexture::Look SdlTexture::LookOf(int x, int y, int w, int h) const {
    Look look;
    if (opaque_) look.opaque = true;
    // Without a pixel copy a texture marked opaque still answers opaque, but never solid.
    if (!Readable(x, y, w, h)) return look;
    const uint64_t key = RectKey(x, y, w, h);
    if (auto it = looks_.find(key); it != looks_.end()) return it->second;
    const uint32_t first = pixels_[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)];
    bool opaque = true, solid = true;
    for (int row = y; row < y + h && (opaque || solid); ++row) {
        const uint32_t* p = &pixels_[static_cast<size_t>(row) * static_cast<size_t>(Width())];
        for (int col = x; col < x + w; ++col) {
            const uint32_t v = p[col];
            solid = solid && v == first;
            // The copy is RGBA bytes, so byte 3 in memory is alpha on either byte order.
            opaque = opaque && (reinterpret_cast<const uint8_t*>(&v)[3] == 255);
        }
    }
    look.opaque = look.opaque || opaque;
    look.solid = solid;
    std::memcpy(look.colour, &first, 4);
    looks_.emplace(key, look);
    return look;
}

int SdlTexture::OpaqueInset(int x, int y, int w, int h) const {
    if (opaque_) return 0;
    if (!Readable(x, y, w, h)) return -1;
    const uint64_t key = RectKey(x, y, w, h);
    if (auto it = insets_.find(key); it != insets_.end()) return it->second;
    auto alpha = [&](int px, int py) {
        const uint32_t v = pixels_[static_cast<size_t>(py) * static_cast<size_t>(Width()) + static_cast<size_t>(px)];
        return reinterpret_cast<const uint8_t*>(&v)[3];
    };
    auto opaqueInside = [&](int k) {
        for (int py = y + k; py < y + h - k; ++py)
            for (int px = x + k; px < x + w - k; ++px)
                if (alpha(px, py) != 255) return false;
        return true;
    };
    // A quarter of the smaller side at most: past that little is covered anyway.
    int found = -1;
    // Takes the smallest margin that works: for 40 x 20, k runs from 0 to 5.
    for (int k = 0; k <= std::min(w, h) / 4 && found < 0; ++k)
        if (opaqueInside(k)) found = k;
    // A failed search is stored as -1 too, so it is not repeated.
    insets_.emplace(key, found);
    return found;
}

}  // namespace Engine
