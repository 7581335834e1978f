#pragma once

#include "engine/ui/Sprite.h"

class ItemStack;
struct IconSource;

namespace Engine {
class World;
}

// The picture of an icon: the sprite of an atlas, or a picture file of its own. A source that
// names nothing logs "Not exist sprite: " with what it named and gives null.
class IconSprite {
public:
    static Engine::SpriteRef Load(Engine::World& world, const IconSource& source);
    // The item's icon in the running interface's world.
    static Engine::SpriteRef Of(const ItemStack& item);
};
