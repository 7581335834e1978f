/*
 * Passes both sprite lookups straight on to GameUtil with unchanged arguments and keeps no state.
 */
#include "progress/SpriteLookup.h"

#include "client/GameUtil.h"

Engine::SpriteRef SpriteLookup::AtlasSprite(const std::string& atlasName, const std::string& spriteName) {
    return GameUtil::GetAtlasSprite(atlasName, spriteName);
}

Engine::SpriteRef SpriteLookup::LoadSprite(const std::string& path) { return GameUtil::LoadSprite(path); }
