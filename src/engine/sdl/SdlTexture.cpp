#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

namespace Engine {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive, bool opaque)
    : Texture(width, height), texture_(texture), rendererAlive_(std::move(rendererAlive)), opaque_(opaque) {}

SdlTexture::~SdlTexture() {
    if (texture_ && !rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace Engine
