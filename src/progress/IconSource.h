#pragma once

#include <string>

// Where an icon's picture lives: the sprite SpriteName of the atlas "Atlas/<AtlasName>", or,
// when it is no atlas sprite, the picture of its own at "Image/<AtlasName>/<SpriteName>".
struct IconSource {
    bool IsAtlas = false;
    std::string AtlasName;
    std::string SpriteName;

    // The resource to load: the atlas, or the picture itself.
    std::string ResourcePath() const;
    bool operator==(const IconSource&) const = default;
};
