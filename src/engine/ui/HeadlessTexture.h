#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/ui/Texture.h"

namespace Engine {

// Textures for a world without a back-end: the size read from a PNG file's header and no
// pixels, so headless tests lay out real atlases and sprites at their true sizes.
class HeadlessTexture {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // The width and height of a PNG file; empty when it is no PNG.
    static std::optional<Size> ReadPngSize(const std::filesystem::path& file);
    // Null when the file is no PNG.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
};

}  // namespace Engine
