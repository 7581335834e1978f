/*
 * Turns a JSON index and the texture it names into a set of named sprites. Load reads the file and
 * passes its text to FromIndex, with the file's stem as the atlas name and its folder as the place
 * of the texture. A fault in the index as a whole gives null, while a faulty sprite entry costs
 * only that sprite. Accepted sprites go through Add, which keeps the ordered list and the name map
 * in step.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/Json.h"

namespace Engine {

namespace {

// Accepts whole numbers only, so 12.0 passes and 12.5 does not; out is untouched on failure.
bool IntMember(const JObject& o, std::string_view key, int& out) {
    auto t = o.At(key);
    if (!t || !t->IsNumber()) return false;
    const double v = t->AsDouble();
    // The range test comes first because casting a double that int cannot hold is undefined.
    // Written with a negation, it also turns away NaN.
    if (!(v >= -1e9 && v <= 1e9) || v != static_cast<double>(static_cast<int>(v))) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& indexFile, const TextureLoader& loadTexture) {
    auto text = AtomicFile::ReadAllText(indexFile);
    if (!text) {
        Log::Error("[UI] Atlas index cannot be read: " + indexFile.string());
        return nullptr;
    }
    return FromIndex(indexFile.stem().string(), *text, indexFile.parent_path(), loadTexture);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromIndex(std::string name, std::string_view indexText,
                                                    const std::filesystem::path& folder,
                                                    const TextureLoader& loadTexture) {
    const std::string where = "[UI] Atlas " + name + ": ";
    JObjectPtr index;
    try {
        index = JObject::Parse(indexText);
    } catch (const std::exception& e) {
        Log::Error(where + "index does not parse: " + e.what());
        return nullptr;
    }
    if (!index) {
        Log::Error(where + "index is no object");
        return nullptr;
    }
    const std::string textureName = index->OptString("texture", "");
    // Only a bare file name passes, so the path joined below stays in the index's own folder.
    if (textureName.empty() || textureName.find('/') != std::string::npos || textureName.find('\\') != std::string::npos ||
        textureName == "." || textureName == "..") {
        Log::Error(where + "texture must name a file beside the index");
        return nullptr;
    }
    // An empty loader would throw when called, so it counts as a texture that did not load.
    std::shared_ptr<Texture> texture = loadTexture ? loadTexture(folder / textureName) : nullptr;
    if (!texture) {
        Log::Error(where + "texture does not load: " + textureName);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
    JObjectPtr sprites = index->At("sprites") ? index->At("sprites")->GetObject() : nullptr;
    if (!sprites) {
        Log::Error(where + "has no sprites object");
        return nullptr;
    }
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        const std::string& spriteName = it.Key();
        JObjectPtr entry = (*it)->GetObject();
        int x = 0, y = 0, w = 0, h = 0;
        const bool numbers = entry && IntMember(*entry, "x", x) && IntMember(*entry, "y", y) && IntMember(*entry, "w", w) &&
                             IntMember(*entry, "h", h);
        // The sums cannot overflow, as IntMember caps each number at 1e9. On a texture 256 wide, x
        // = 200 with w = 56 just fits and w = 57 is left out.
        if (!numbers || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture->Width() || y + h > texture->Height()) {
            Log::Error(where + "sprite " + spriteName + " has no valid rectangle inside the texture");
            continue;
        }
        Sprite::Border border{0, 0, 0, 0};
        if (auto b = entry->At("border"); b && b->IsValid()) {
            JArrayPtr arr = b->GetArray();
            // The border needs exactly four entries; the loop stops at the first one that is no
            // integer or is negative.
            bool ok = arr && arr->Count() == 4;
            for (int i = 0; ok && i < 4; ++i) {
                auto v = arr->At(i)->GetInt();
                ok = v && *v >= 0;
                if (ok) border[static_cast<size_t>(i)] = *v;
            }
            // Opposite insets may meet but not overlap: on a width of 128, 44 + 44 is fine and 70
            // + 70 is not. A bad border is reset whole, as the loop may have filled part of it,
            // and the sprite itself is kept.
            if (!ok || border[0] + border[2] > w || border[1] + border[3] > h) {
                Log::Error(where + "sprite " + spriteName + " has a bad border; drawn unsliced");
                border = {0, 0, 0, 0};
            }
        }
        atlas->Add(std::make_shared<const Sprite>(spriteName, texture, Sprite::PixelRect{x, y, w, h}, border));
    }
    return atlas;
}

SpriteRef SpriteAtlas::Get(std::string_view spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : it->second;
}

void SpriteAtlas::Add(SpriteRef sprite) {
    if (!sprite) return;
    // The list takes its copy before the pointer is moved into the map. emplace leaves an existing
    // name alone, so a duplicate appears in Sprites() and Count() while Get still returns the
    // first.
    sprites_.push_back(sprite);
    byName_.emplace(sprite->Name(), std::move(sprite));
}

}  // namespace Engine
