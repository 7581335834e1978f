#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {

// The sprites of one atlas texture, by name, read from the atlas index the art generator writes:
//   {"texture":"UI.png","width":W,"height":H,
//    "sprites":{"panel":{"x":0,"y":0,"w":128,"h":128,"border":[44,44,44,44]}, ...}}
// Sprites keep the index's order. A sprite entry that is malformed or reaches outside the
// texture is logged and left out; the rest of the atlas still loads.
class SpriteAtlas {
public:
    using TextureLoader = std::function<std::shared_ptr<Texture>(const std::filesystem::path& file)>;

    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    // Null, with a log line, when the index does not parse or the texture does not load.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& indexFile, const TextureLoader& loadTexture);
    static std::shared_ptr<SpriteAtlas> FromIndex(std::string name, std::string_view indexText,
                                                  const std::filesystem::path& folder, const TextureLoader& loadTexture);

    const std::string& Name() const { return name_; }
    // The first sprite of that name; null when the atlas has none.
    SpriteRef Get(std::string_view spriteName) const;
    const std::vector<SpriteRef>& Sprites() const { return sprites_; }
    size_t Count() const { return sprites_.size(); }

    // Adds a sprite made in code; a name already present keeps its first sprite.
    void Add(SpriteRef sprite);

private:
    std::string name_;
    std::vector<SpriteRef> sprites_;
    std::map<std::string, SpriteRef, std::less<>> byName_;
};

}  // namespace Engine
