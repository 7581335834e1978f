/*
 * Loads a sound file into a mixer chunk that the clip owns and frees in its destructor.
 */
#include "engine/sdl/MixerClip.h"

#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<MixerClip> MixerClip::Load(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Error("[Audio] Sound cannot be read: " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "a/tap.wav" becomes "tap".
    return std::shared_ptr<MixerClip>(new MixerClip(file.stem().string(), chunk));
}

MixerClip::~MixerClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace Engine
