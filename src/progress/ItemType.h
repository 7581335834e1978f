#pragma once

#include <cstdint>

// The kind of an item (the ItemType column of the item table); it decides how a stack counts.
enum class ItemType : int32_t {
    Currency = 1000,
    AutoRestore = 2000,   // regenerates when the row's RestoreTime is above 0
    Prop = 3000,
    AutoTiming = 4000,    // the amount is running time
    Ad = 5000,
    ThemeBackDrop = 6000,
    ThemeCardFront = 7000,
    ThemeCardBack = 8000,
};
