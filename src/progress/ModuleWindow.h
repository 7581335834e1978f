#pragma once

#include <string_view>

#include "engine/ui/WindowMsg.h"

// A module opens a window on the bottom layer of the current interface. The interface may
// not have it (a headless run, a build without that window): then one warning line, headed by
// the module's tag, names it and nothing opens.
namespace ModuleWindow {

// True when the window was asked to show.
bool Show(std::string_view moduleTag, int id, std::string_view name, Engine::WindowMsgPtr msg = nullptr);

}  // namespace ModuleWindow
