/*
 * Prepares the image and the lettered sprite once in Awake, keeping whatever was already set, and
 * swaps the picture in OnEnable.
 */
#include "ui/windows/Item_AdIcon.h"

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

void Item_AdIcon::Awake() {
    if (!imgAdIcon) imgAdIcon = Engine::Handle<Engine::Image>(GetNode().Get<Engine::Image>());
    if (!sprADTxt)
        if (auto atlas = GetWorld().Assets().Load<Engine::SpriteAtlas>("atlas", AdTextAtlas)) sprADTxt = atlas->Get(AdTextSprite);
}

void Item_AdIcon::OnEnable() {
    // Asked at each enabling, so a configuration that arrives later takes effect the next time the
    // icon is enabled.
    const bool policy = Client::Inst && Client::Inst->Config && Client::Inst->Config->ADPolicyEnable();
    if (policy && imgAdIcon && sprADTxt) imgAdIcon->SetSprite(sprADTxt);
}
