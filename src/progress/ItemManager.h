#pragma once

#include <map>

#include "client/ClientModule.h"
#include "client/ItemData.h"
#include "progress/ItemId.h"

// The items of the game and their kinds: the item table, filled once at start; saves nothing.
class ItemManager : public ClientModule {
public:
    ItemManager();

    // Reads the item table. A row's InitAmount below 0 is logged and read as 0, so that no
    // stack starts in debt.
    void InitData(Done done) override;

    // The row of that id; null when the table has none.
    const ItemData* GetItemData(ItemId id) const;
    const std::map<ItemId, ItemData>& Items() const { return items_; }

private:
    std::map<ItemId, ItemData> items_;
};
