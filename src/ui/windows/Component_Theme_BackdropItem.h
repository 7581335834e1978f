#pragma once

#include "ui/windows/Component_ThemeItem.h"

// A backdrop of the theme list, with the card back in use laid on it.
class Component_Theme_BackdropItem : public Component_ThemeItem {
public:
    Engine::PropSprite imgIcon{*this, "Icon"};
    Engine::PropSprite imgMask{*this, "Icon/Mask"};

    ItemType Kind() const override { return ItemType::ThemeBackDrop; }
    void UpdateContent(std::shared_ptr<BagItem> info) override;
};
