/*
 * Builds sprites over a given rectangle or a whole texture, raising negative border insets to
 * zero.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace Engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Border border)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), border_(border) {
    for (int& b : border_) b = std::max(0, b);
}

SpriteRef Sprite::Whole(std::string name, std::shared_ptr<Texture> texture) {
    // Measured before the pointer is moved away below; a null texture gives an empty rectangle.
    const PixelRect rect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    return std::make_shared<const Sprite>(std::move(name), std::move(texture), rect);
}

}  // namespace Engine
