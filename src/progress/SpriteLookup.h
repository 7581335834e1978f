#pragma once

#include <string>

#include "engine/ui/Sprite.h"

// Sprites by resource name, as the game looks them up everywhere (GameUtil): a miss is logged
// and gives none, so the image it was meant for keeps what it shows.
class SpriteLookup {
public:
    // The sprite of that name in the atlas "Atlas/<atlasName>"; "Not exist atlas: <name>" when
    // the atlas cannot be loaded. A name the atlas lacks gives none without a line.
    static Engine::SpriteRef AtlasSprite(const std::string& atlasName, const std::string& spriteName);
    // The picture at path as one sprite; "Not exist sprite: <path>" when there is none.
    static Engine::SpriteRef LoadSprite(const std::string& path);
};
