#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/AudioClip.h"

namespace Engine {

// Where sound goes. A voice is one playing clip; 0 names none. The back-end installs its mixer;
// until then (and in tests) a silent output stands in and keeps a record of what was played.
class AudioOutput {
public:
    using Voice = uint64_t;

    virtual ~AudioOutput() = default;

    // Starts a clip at a volume from 0 to 1; a looping voice plays until stopped. 0 when the
    // clip cannot play.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    // Still sounding or paused mid-way.
    virtual bool IsPlaying(Voice voice) const = 0;
    // The listener's pause: nothing sounds while it is on; voices resume where they were.
    virtual void SetAllPaused(bool paused) = 0;
    virtual bool AllPaused() const = 0;

    static AudioOutput& Current();
    // Null puts a fresh silent output back.
    static void SetCurrent(std::shared_ptr<AudioOutput> output);
};

// Plays nothing; remembers every start, for tests. Looping voices count as playing until
// stopped, one-shots end at once.
class SilentAudioOutput : public AudioOutput {
public:
    struct Started {
        std::string clip;
        float volume;
        bool loop;
    };

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    bool IsPlaying(Voice voice) const override { return voices_.count(voice) > 0; }
    void SetAllPaused(bool paused) override { allPaused_ = paused; }
    bool AllPaused() const override { return allPaused_; }

    const std::vector<Started>& History() const { return history_; }
    // The volume and pause state of a live voice.
    float VolumeOf(Voice voice) const;
    bool IsVoicePaused(Voice voice) const;

private:
    struct Live {
        float volume;
        bool paused;
    };
    std::map<Voice, Live> voices_;
    std::vector<Started> history_;
    Voice next_ = 1;
    bool allPaused_ = false;
};

}  // namespace Engine
