/*
 * Turns an icon description into a sprite, either straight from a picture file or by name out of
 * an atlas. Of finds the world and the item's source, then leaves the loading to Load.
 */
#include "ui/windows/IconSprite.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteAtlas.h"
#include "progress/IconSource.h"
#include "progress/ItemStack.h"
#include "ui/windows/UIOverlay.h"

Engine::SpriteRef IconSprite::Load(Engine::World& world, const IconSource& source) {
    Engine::AssetStore& assets = world.Assets();
    if (!source.IsAtlas) {
        // The store logs a picture that does not exist.
        return assets.Load<Engine::Sprite>("sprite", source.ResourcePath());
    }
    auto atlas = assets.Load<Engine::SpriteAtlas>("atlas", source.ResourcePath());
    // Returns without the message below, which is for an atlas that loaded but lacks the named
    // sprite.
    if (!atlas) return nullptr;
    Engine::SpriteRef sprite = atlas->Get(source.SpriteName);
    if (!sprite) Engine::Log::Error("Not exist sprite: " + source.AtlasName + "/" + source.SpriteName);
    return sprite;
}

Engine::SpriteRef IconSprite::Of(const ItemStack& item) {
    Engine::World* world = UIOverlay::World();
    // Null here means no interface is running, and nothing is logged.
    if (!world) return nullptr;
    auto source = item.GetIconSource();
    return source ? Load(*world, *source) : nullptr;
}
