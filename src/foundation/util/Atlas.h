#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
class Sprite;
}

// A packaged atlas: sprites and their names, paired by position, looked up by name. The map is
// built on the first lookup (or by Prepare): a null sprite is logged and left out, and the first
// sprite of a name wins. Names without a sprite beside them find nothing.
//
// Written over the sprite type so that it needs nothing of the interface toolkit but the name;
// the game's atlas is Atlas, over the toolkit's sprites.
template <class SpriteT>
class BasicAtlas {
public:
    using SpritePtr = std::shared_ptr<const SpriteT>;

    std::vector<SpritePtr> Sprites;
    std::vector<std::string> SpriteNames;

    void Prepare() {
        dics_.clear();
        const size_t n = std::min(Sprites.size(), SpriteNames.size());
        for (size_t i = 0; i < n; ++i) {
            if (!Sprites[i]) {
                Engine::Log::Error("null sprite for " + SpriteNames[i]);
                continue;
            }
            dics_.try_emplace(SpriteNames[i], Sprites[i]);
        }
        prepared_ = true;
    }

    SpritePtr GetSprite(std::string_view spriteName) {
        if (!prepared_) Prepare();
        auto it = dics_.find(spriteName);
        return it == dics_.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, SpritePtr, std::less<>> dics_;
    bool prepared_ = false;
};

using Atlas = BasicAtlas<Engine::Sprite>;
