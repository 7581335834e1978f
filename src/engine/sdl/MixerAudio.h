#pragma once

#include <memory>
#include <vector>

#include "engine/ui/AudioOutput.h"

namespace Engine {

// Sound through SDL2_mixer: every voice, looping or not, on a mixer channel of its own, so
// that volumes and pauses stay per voice. When audio cannot open the game runs silent.
class MixerAudio : public AudioOutput {
public:
    // Null, with one log line, when the device does not open. The audio subsystem must be up.
    static std::shared_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    bool IsPlaying(Voice voice) const override;
    void SetAllPaused(bool paused) override;
    bool AllPaused() const override { return allPaused_; }

    static constexpr int Channels = 32;

private:
    MixerAudio() = default;
    // The channel a voice plays on, while it does; -1 otherwise.
    int ChannelOf(Voice voice) const;

    struct ChannelState {
        Voice voice = 0;
        bool paused = false;
    };
    std::vector<ChannelState> channels_;
    Voice next_ = 1;
    bool allPaused_ = false;
};

}  // namespace Engine
