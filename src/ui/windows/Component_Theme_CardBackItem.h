#pragma once

#include "ui/windows/Component_ThemeItem.h"

// A card back of the theme list.
class Component_Theme_CardBackItem : public Component_ThemeItem {
public:
    Engine::PropSprite imgIcon{*this, "Icon"};

    ItemType Kind() const override { return ItemType::ThemeCardBack; }
    void UpdateContent(std::shared_ptr<BagItem> info) override;
};
