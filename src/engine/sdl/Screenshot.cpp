/*
 * Copies a renderer's output into a surface, encodes it as PNG in memory and writes the bytes to a
 * file. Save runs the three steps in order and stops with a log line if the frame cannot be read
 * or encoded, so the file is not touched before a complete PNG exists.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// An SDL stream that appends to a byte vector, so the PNG goes through the atomic write.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream keeps only a pointer to the vector, so the vector must outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(ptr);
        v->insert(v->end(), p, p + size * num);
        // The count returned is of objects, not bytes, as SDL expects from a write.
        return num;
    };
    // Closing frees the stream itself but leaves the vector, which belongs to the caller.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

SDL_Surface* Screenshot::Capture(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        // From here on the surface would leak on failure, since the caller gets only null.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

std::vector<uint8_t> Screenshot::EncodePng(SDL_Surface* surface) {
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = VectorWriter(bytes);
    // The final 1 makes SDL_image close the stream, so it is not freed here. A failed save may
    // leave part of a picture in the vector; clearing it makes empty the one sign of failure.
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) bytes.clear();
    return bytes;
}

bool Screenshot::Save(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SDL_Surface* s = Capture(renderer);
    if (!s) {
        Log::Error(std::string("[SDL] The frame cannot be read for a screenshot: ") + SDL_GetError());
        return false;
    }
    const std::vector<uint8_t> png = EncodePng(s);
    SDL_FreeSurface(s);
    if (png.empty()) {
        Log::Error(std::string("[SDL] The screenshot cannot be encoded: ") + IMG_GetError());
        return false;
    }
    return AtomicFile::WriteAllBytes(file, png);
}

}  // namespace Engine
