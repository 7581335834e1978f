#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/ui/AddressOpener.h"
#include "engine/ui/SystemCursor.h"

namespace Engine {

void SdlPlatform::Install(bool headless) {
    if (headless) {
        // Answers false, as a failed opening does, so the caller is not told that a page was
        // shown.
        AddressOpener::SetOpener([](const std::string& address) {
            Log::Info("[SDL] Headless: not opening " + address);
            return false;
        });
        SystemCursor::SetBackend({});
        return;
    }
    AddressOpener::SetOpener([](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        Log::Error("[SDL] The address could not be opened: " + address + ": " + SDL_GetError());
        return false;
    });
    SystemCursor::SetBackend([](bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); });
}

void SdlPlatform::Uninstall() {
    AddressOpener::SetOpener({});
    SystemCursor::SetBackend({});
}

std::filesystem::path SdlPlatform::PrefPath(const std::string& organisation, const std::string& application) {
    char* p = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!p) return {};
    // The path takes its own copy first, because the buffer is SDL's allocation and goes back
    // through SDL_free.
    std::filesystem::path path(p);
    SDL_free(p);
    return path;
}

std::filesystem::path SdlPlatform::BasePath() {
    char* p = SDL_GetBasePath();
    if (!p) return {};
    std::filesystem::path path(p);
    SDL_free(p);
    return path;
}

}  // namespace Engine
