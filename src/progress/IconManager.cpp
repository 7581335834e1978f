/*
 * Loads the icon table into a map by id and turns an id into a picture's location or its sprite.
 * GetIcon builds on GetIconSource, so an unknown id is logged there and then simply yields no
 * sprite. Before InitData has filled the map, every lookup ends that way.
 */
#include "progress/IconManager.h"

#include "client/Client.h"
#include "client/DataBase.h"
#include "client/TextFormat.h"
#include "progress/SpriteLookup.h"

IconManager::IconManager() : ClientModule("IconManager") {}

void IconManager::InitData(Done done) {
    if (Client::Inst != nullptr && Client::Inst->Data().IsOpen())
        icons_ = Client::Inst->Data().MapById<IconData>();
    else
        Client::LogError("[IconManager] No data tables: no icons");
    // Reached with or without tables, so a missing database costs the icons but does not stop done
    // from being passed on.
    ClientModule::InitData(std::move(done));
}

std::optional<IconSource> IconManager::GetIconSource(int iconId) const {
    auto it = icons_.find(iconId);
    if (it == icons_.end()) {
        Client::LogError("Not exist icon: " + TextFormat::ToText(iconId));
        return std::nullopt;
    }
    return IconSource{it->second.IsAtlas, it->second.AtlasName, it->second.SpriteName};
}

Engine::SpriteRef IconManager::GetIcon(int iconId) const {
    const std::optional<IconSource> source = GetIconSource(iconId);
    if (!source) return nullptr;
    if (source->IsAtlas) return SpriteLookup::AtlasSprite(source->AtlasName, source->SpriteName);
    return SpriteLookup::LoadSprite(source->ResourcePath());
}
