#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/PropClick.h"
#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "progress/BagItem.h"
#include "progress/ItemType.h"

// A cell of a theme list: shows one theme item with a mark while it is the selected one, and
// selects it when tapped. The cell's elements are bound below its own node, whose button taps it.
class Component_ThemeItem : public Engine::Behaviour, public Engine::Props {
public:
    Engine::PropActive goSelected{*this, "Selected"};
    Engine::PropClick btnClick{*this, "", [this] { OnClick(); }};

    // The item the cell shows.
    std::shared_ptr<BagItem> itemInfo;

    // The kind the cell selects.
    virtual ItemType Kind() const = 0;
    // Shows info; the list calls it whenever the cell shows an item, and again to refresh it.
    virtual void UpdateContent(std::shared_ptr<BagItem> info);
    // Selects the item, unless the player cannot use it: a tap on a locked or unheld theme
    // leaves the choice as it was.
    void OnClick();
};
