#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/AudioClip.h"
#include "engine/ui/AudioOutput.h"

namespace Engine {

// A player of sounds on a node: its own clip (played with Play, looping or not) and any number
// of overlapping one-shots. Volume and mute apply to everything it plays; switching the
// behaviour off or destroying it stops its sounds.
class AudioSource : public Behaviour {
public:
    const AudioClipRef& Clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    bool Mute() const { return mute_; }
    void SetMute(bool on);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Stops the clip that is playing and starts the source's clip from the beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Plays alongside whatever already plays; volume scaled by `scale`.
    void PlayOneShot(const AudioClipRef& clip, float scale = 1);

    // The listener's pause over all sound of the game.
    static void SetListenerPaused(bool paused) { AudioOutput::Current().SetAllPaused(paused); }
    static bool ListenerPaused() { return AudioOutput::Current().AllPaused(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Effective(float scale = 1) const { return mute_ ? 0 : volume_ * scale; }
    void Prune();

    AudioClipRef clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    AudioOutput::Voice main_ = 0;
    struct Shot {
        AudioOutput::Voice voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace Engine
