/*
 * Connects asset kinds and file extensions to the functions that load them, with the reading of
 * pictures and sounds supplied by the caller. The headless variant passes its own two loaders
 * through the same registration, so both set-ups offer the same kinds.
 */
#include "engine/ui/UiAssets.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/HeadlessTexture.h"
#include "engine/ui/LayoutTemplate.h"

namespace Engine {

void UiAssets::Register(AssetStore& store, TextureLoader textures, ClipLoader clips) {
    store.RegisterLoader<Sprite>("sprite", {".png"}, [textures](const std::filesystem::path& file) -> std::shared_ptr<Sprite> {
        // An empty loader function is accepted and makes the load yield null, as a failed one
        // does.
        auto texture = textures ? textures(file) : nullptr;
        if (!texture) return nullptr;
        const Sprite::PixelRect rect{0, 0, texture->Width(), texture->Height()};
        return std::make_shared<Sprite>(file.stem().string(), texture, rect);
    });
    store.RegisterLoader<SpriteAtlas>("atlas", {".json"}, [textures](const std::filesystem::path& file) {
        return SpriteAtlas::Load(file, textures);
    });
    store.RegisterLoader<AudioClip>("audio", {".wav", ".ogg"}, [clips](const std::filesystem::path& file) -> std::shared_ptr<AudioClip> {
        return clips ? clips(file) : nullptr;
    });
    LayoutTemplate::RegisterLoader(store);
}

void UiAssets::RegisterHeadless(AssetStore& store) {
    Register(store, [](const std::filesystem::path& file) { return HeadlessTexture::Load(file); },
             [](const std::filesystem::path& file) -> std::shared_ptr<AudioClip> {
                 // With an error_code, a failed file check gives false instead of throwing.
                 std::error_code ec;
                 if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
                 return std::make_shared<AudioClip>(file.stem().string());
             });
}

}  // namespace Engine
