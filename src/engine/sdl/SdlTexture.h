#pragma once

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

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> rendererAlive_;
    bool opaque_;
};

}  // namespace Engine
