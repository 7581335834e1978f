/*
 * Each constructor only passes its arguments to the matching BagItem constructor and adds no
 * state.
 */
#include "progress/RewardItem.h"

RewardItem::RewardItem(const ItemStack& other) : BagItem(other) {}

RewardItem::RewardItem(ItemId id, int count) : BagItem(id, count) {}

RewardItem::RewardItem(const JArray& pair) : BagItem(pair) {}

RewardItem::RewardItem(const ItemData& row, int count) : BagItem(row, count) {}
