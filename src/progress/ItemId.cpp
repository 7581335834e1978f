/*
 * Turns an item id into text, by name where the switch knows it and by number otherwise.
 */
#include "progress/ItemId.h"

#include <charconv>

std::string ItemIdName(ItemId id) {
    switch (id) {
        case ItemId::Coin: return "Coin";
        case ItemId::Magic: return "Magic";
        case ItemId::Shuffle: return "Shuffle";
        case ItemId::NoAd: return "NoAd";
    }
    char text[16];
    auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<int32_t>(id));
    // to_chars writes no terminating zero, so the end pointer sets the length. The longest value,
    // -2147483648, needs 11 of the 16 characters.
    return std::string(text, end);
}
