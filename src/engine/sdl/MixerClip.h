#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/AudioClip.h"

struct Mix_Chunk;

namespace Engine {

// A sound decoded into memory by SDL2_mixer.
class MixerClip : public AudioClip {
public:
    // Null, with a log line, when the file does not decode.
    static std::shared_ptr<MixerClip> Load(const std::filesystem::path& file);
    ~MixerClip() override;

    Mix_Chunk* Chunk() const { return chunk_; }

private:
    MixerClip(std::string name, Mix_Chunk* chunk) : AudioClip(std::move(name)), chunk_(chunk) {}
    Mix_Chunk* chunk_;
};

}  // namespace Engine
