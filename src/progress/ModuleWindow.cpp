/*
 * Opens a window for a module once the current interface is known to have it registered, and
 * otherwise logs a warning and reports false.
 */
#include "progress/ModuleWindow.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/WindowManager.h"

namespace ModuleWindow {

bool Show(std::string_view moduleTag, int id, std::string_view name, Engine::WindowMsgPtr msg) {
    Engine::WindowManager* windows = Engine::WindowManager::Current();
    // The null test goes first, so having no interface ends in the same warning as an unknown id.
    if (windows == nullptr || windows->Registry().Find(id) == nullptr) {
        Engine::Log::Warning(std::string(moduleTag) + " Window " + std::string(name) + " (" + std::to_string(id) +
                             ") is not registered");
        return false;
    }
    windows->Show(id, std::move(msg), Engine::WindowLayer::Bottom);
    return true;
}

}  // namespace ModuleWindow
