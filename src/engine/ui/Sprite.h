#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Texture.h"

namespace Engine {

// A named rectangle of a texture, in texture pixels with the origin at the top-left, and the
// nine-slice insets (left, top, right, bottom) for sliced images. One texture pixel is one
// canvas unit at native size.
class Sprite {
public:
    struct PixelRect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const PixelRect&) const = default;
    };
    using Border = std::array<int, 4>;

    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Border border = {0, 0, 0, 0});

    // A sprite covering the whole texture.
    static std::shared_ptr<const Sprite> Whole(std::string name, std::shared_ptr<Texture> texture);

    const std::string& Name() const { return name_; }
    const Texture* GetTexture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& TexturePtr() const { return texture_; }
    const PixelRect& Area() const { return rect_; }
    const Border& GetBorder() const { return border_; }
    bool HasBorder() const { return border_[0] > 0 || border_[1] > 0 || border_[2] > 0 || border_[3] > 0; }
    Vec2 Size() const { return {static_cast<float>(rect_.w), static_cast<float>(rect_.h)}; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    Border border_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace Engine
