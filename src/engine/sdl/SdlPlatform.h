#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The desktop's services behind the engine's seams: the address opener (SDL_OpenURL; headless,
// addresses are only logged), the system cursor, and the folders SDL knows.
class SdlPlatform {
public:
    static void Install(bool headless);
    static void Uninstall();

    // The user's data folder for the game (on Linux ~/.local/share/ORG/APP/); empty when SDL
    // cannot make it.
    static std::filesystem::path PrefPath(const std::string& organisation, const std::string& application);
    // The folder of the executable; empty when unknown.
    static std::filesystem::path BasePath();
};

}  // namespace Engine
