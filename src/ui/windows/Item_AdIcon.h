#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
}

// The mark on buttons that pay out after an ad: where the configuration asks for the ad
// policy's wording, the icon shows the letters AD instead of its picture.
class Item_AdIcon : public Engine::Behaviour {
public:
    // The letters, from the icon atlas unless given.
    Engine::SpriteRef sprADTxt;
    // The image that changes; the one on this node unless given.
    Engine::Handle<Engine::Image> imgAdIcon;

    static constexpr const char* AdTextAtlas = "Atlas/Icon";
    static constexpr const char* AdTextSprite = "ad_text";

protected:
    void Awake() override;
    void OnEnable() override;
};
