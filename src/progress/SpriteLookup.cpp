#include "progress/SpriteLookup.h"

#include "client/Client.h"
#include "engine/core/AssetStore.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

Engine::AssetStore* Assets() {
    if (Client::Inst != nullptr) return &Client::Inst->GetWorld().Assets();
    Engine::World* world = Engine::World::Current();
    return world != nullptr ? &world->Assets() : nullptr;
}

}  // namespace

Engine::SpriteRef SpriteLookup::AtlasSprite(const std::string& atlasName, const std::string& spriteName) {
    Engine::AssetStore* assets = Assets();
    auto atlas = assets ? assets->TryLoad<Engine::SpriteAtlas>("atlas", "Atlas/" + atlasName) : nullptr;
    if (!atlas) {
        Client::LogError("Not exist atlas: " + atlasName);
        return nullptr;
    }
    // The first sprite of a name, as the atlas's own lookup answers; read through the inline
    // list so that this library needs no more of the toolkit than its headers.
    for (const auto& sprite : atlas->Sprites())
        if (sprite->Name() == spriteName) return sprite;
    return nullptr;
}

Engine::SpriteRef SpriteLookup::LoadSprite(const std::string& path) {
    Engine::AssetStore* assets = Assets();
    auto sprite = assets ? assets->TryLoad<Engine::Sprite>("sprite", path) : nullptr;
    if (!sprite) Client::LogError("Not exist sprite: " + path);
    return sprite;
}
