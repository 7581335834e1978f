/*
 * Loads card sprites and face sets through the world's assets, logging what cannot be found.
 * FromResource splits a resource name and hands both parts to Sprite, while LoadFace parses a face
 * set and looks up its sprites itself.
 */
#include "table/view/CardLook.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteAtlas.h"
#include "json/JObject.h"
#include "progress/CardFace.h"

Engine::SpriteRef CardLook::Sprite(Engine::World& world, std::string_view atlasPath, std::string_view name) {
    const std::shared_ptr<Engine::SpriteAtlas> atlas = world.Assets().Load<Engine::SpriteAtlas>("atlas", atlasPath);
    // A missing atlas and a missing name in a present atlas end in the same null and the same
    // message.
    Engine::SpriteRef sprite = atlas ? atlas->Get(name) : nullptr;
    if (!sprite) Engine::Log::Error("Not exist sprite: " + std::string(atlasPath) + "#" + std::string(name));
    return sprite;
}

Engine::SpriteRef CardLook::FromResource(Engine::World& world, std::string_view resource) {
    const size_t hash = resource.find('#');
    if (hash == std::string_view::npos) {
        Engine::Log::Error("Not exist sprite: " + std::string(resource));
        return nullptr;
    }
    // For "Atlas/CardBack#back_blue" the mark is at 14, giving "Atlas/CardBack" and "back_blue".
    return Sprite(world, resource.substr(0, hash), resource.substr(hash + 1));
}

std::shared_ptr<const CardFace> CardLook::LoadFace(Engine::World& world, std::string_view path) {
    const std::optional<std::string> text = world.Assets().LoadText(path);
    if (!text) return nullptr;
    const JObjectPtr json = JObject::OptParse(*text, nullptr);
    // This text stands when parsing yields no object; otherwise FromJson or Resolve gets the
    // string to fill in.
    std::string error = "no JSON object";
    std::shared_ptr<CardFace> face = json ? CardFace::FromJson(*json, error) : nullptr;
    // Face sets name atlases without the folder, so it is added here. A face that fails to resolve
    // is dropped whole.
    if (face && !face->Resolve([&world](const std::string& atlas, const std::string& name) {
            const auto found = world.Assets().Load<Engine::SpriteAtlas>("atlas", "Atlas/" + atlas);
            return found ? found->Get(name) : nullptr;
        }, error))
        face = nullptr;
    if (!face) Engine::Log::Error("[CardLook] Card face set " + std::string(path) + " is broken: " + error);
    return face;
}
