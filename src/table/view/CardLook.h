#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

class CardFace;

namespace Engine {
class World;
}

// Where the card pictures come from: atlases under "Atlas/", face sets under "CardFace/", and
// the theme items' resource names ("Atlas/CardBack#back_blue" names one sprite of an atlas).
class CardLook {
public:
    static constexpr std::string_view DefaultFacePath = "CardFace/Classic";
    static constexpr std::string_view DefaultBack = "Atlas/CardBack#back_blue";

    // The sprite of that name in the atlas at atlasPath; null (logged "Not exist sprite: ")
    // when there is none.
    static Engine::SpriteRef Sprite(Engine::World& world, std::string_view atlasPath, std::string_view name);
    // "Atlas/<Atlas>#<sprite>".
    static Engine::SpriteRef FromResource(Engine::World& world, std::string_view resource);
    // A face set read from its resource; null (logged) when it is missing or broken.
    static std::shared_ptr<const CardFace> LoadFace(Engine::World& world, std::string_view path);
};
