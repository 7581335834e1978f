#pragma once

#include "engine/ui/WindowMsg.h"

struct Msg_Window_GameStart : Engine::WindowMsg {
    // False after a daily win: only the menu's buttons leave it, never a backdrop tap.
    bool CanClose = true;
};
