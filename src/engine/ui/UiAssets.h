#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/ui/AudioClip.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {

class AssetStore;

// The asset kinds of the toolkit, registered with a world's store:
//   "sprite"  a picture file (.png) as one sprite, named after the file;
//   "atlas"   an atlas index (.json) with its texture beside it (see SpriteAtlas);
//   "audio"   a sound file (.wav, .ogg);
//   "template"  a layout template (Template::AssetKind; see LayoutTemplate).
// The back-end passes its texture and sound loaders; headless worlds get textures that know
// their size and clips that know their name.
class UiAssets {
public:
    using TextureLoader = SpriteAtlas::TextureLoader;
    using ClipLoader = std::function<std::shared_ptr<AudioClip>(const std::filesystem::path& file)>;

    static void Register(AssetStore& store, TextureLoader textures, ClipLoader clips);
    static void RegisterHeadless(AssetStore& store);
};

}  // namespace Engine
