/*
 * Starts SDL and its companion libraries and shuts them down in the destructor. Only a failure of
 * video stops the start; missing sound, fonts or PNG support is logged and the rest goes on.
 */
#include "engine/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<SdlContext> SdlContext::Start(bool headless) {
    if (headless) {
        // The drivers must be chosen before SDL_Init reads them; the last argument overwrites a
        // value already in the environment.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // One pointer only: touches are read as touches, and never also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("[SDL] Video cannot start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlContext> c(new SdlContext());
    c->headless_ = headless;
    c->audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!c->audio_) Log::Warning(std::string("[Audio] No audio device (") + SDL_GetError() + "); the game runs silent");
    c->ttf_ = TTF_Init() == 0;
    if (!c->ttf_) Log::Error(std::string("[SDL] Fonts cannot start: ") + TTF_GetError());
    // IMG_Init returns the formats that are ready, so the PNG bit is tested rather than a zero
    // result.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Error(std::string("[SDL] PNG pictures cannot be read: ") + IMG_GetError());
    return c;
}

SdlContext::~SdlContext() {
    Mix_Quit();
    IMG_Quit();
    if (ttf_) TTF_Quit();
    // SDL goes last, as the libraries above are built on it.
    SDL_Quit();
}

}  // namespace Engine
