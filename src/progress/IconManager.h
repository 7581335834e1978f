#pragma once

#include <map>
#include <optional>

#include "client/ClientModule.h"
#include "client/IconData.h"
#include "engine/ui/Sprite.h"
#include "progress/IconSource.h"

// The icons of items, looked up by id. Filled once from the icon table at start; saves nothing.
class IconManager : public ClientModule {
public:
    IconManager();

    void InitData(Done done) override;

    // Where the icon's picture lives; none, with the error "Not exist icon: <id>", for an id
    // the table does not hold.
    std::optional<IconSource> GetIconSource(int iconId) const;
    // The icon's sprite: from its atlas, or its own picture under "Image/". None when the icon,
    // its atlas or its picture is missing (each logged), or the atlas lacks the sprite.
    Engine::SpriteRef GetIcon(int iconId) const;

    const std::map<int, IconData>& Icons() const { return icons_; }

private:
    std::map<int, IconData> icons_;
};
