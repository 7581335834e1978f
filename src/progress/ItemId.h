#pragma once

#include <cstdint>
#include <string>

// An item's id: the Id of its row in the item table. The named members are the items the code
// refers to directly; the themes have ids without names, and a variable of this type holds any
// id of the table.
enum class ItemId : int32_t {
    Coin = 1001,
    Magic = 3001,
    Shuffle = 3002,
    NoAd = 5001,
};

// The member's name ("Coin", "Magic", ...), or the id in decimal when it has none; analytics
// and log lines name items this way.
std::string ItemIdName(ItemId id);
