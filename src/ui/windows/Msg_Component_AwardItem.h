/*
 * Carries a shared reference to one item stack, null until set.
 */
#pragma once

#include <memory>

#include "engine/ui/WindowMsg.h"

class ItemStack;

struct Msg_Component_AwardItem : Engine::WindowMsg {
    std::shared_ptr<ItemStack> ItemInfo;
};
