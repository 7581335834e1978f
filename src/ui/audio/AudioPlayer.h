#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/AudioClip.h"
#include "engine/ui/AudioSource.h"

// One of the three players (music, effects, voice) on a node with an audio source. Its volume
// lives in the engine's plain stored settings under its own key, so it survives a restart;
// whether it loops (music) or plays overlapping one-shots (effects) is its source's setting.
class AudioPlayer : public Engine::Behaviour {
public:
    // The key and the default are fixed when the player is made: its volume is read as soon
    // as it sits on the scene.
    explicit AudioPlayer(std::string saveKey = "Vol", float defalutVol = 1);

    const std::string saveKey;
    const float defalutVol;

    float Vol() const { return volume_; }
    // Applied to the source (muted at 0 or below) and stored at once.
    void SetVol(float v);
    bool IsMute() const { return volume_ == 0; }
    void SetIsMute(bool mute) { SetVol(mute ? 0.0f : 1.0f); }
    Engine::AudioSource* Source() const { return source_.Get(); }

    // A path that names no clip plays nothing.
    void Play(std::string_view path);
    // A one-shot on a source that does not loop, dropped while the game's sound is silenced for
    // an ad (it would otherwise burst out when the ad ends); a looping source switches to the
    // clip and starts it.
    void Play(const Engine::AudioClipRef& clip);
    // Only an audible player is paused and resumed, so unmuting never needs a resume.
    void Pause();
    void Resume();

protected:
    void Awake() override;

private:
    void Apply();

    float volume_ = 1;
    Engine::Handle<Engine::AudioSource> source_;
};
