#pragma once

#include "engine/ui/WindowMsg.h"

class ShopItem;

// The two ways to refill one prop: the paid entry and the video entry whose first good it is.
// Either may be null when the shop table offers none; the window then hides that way.
struct Msg_Window_Refill : Engine::WindowMsg {
    ShopItem* RefillItem = nullptr;
    ShopItem* FreeItem = nullptr;
};
