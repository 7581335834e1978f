#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "foundation/util/Singleton.h"
#include "ui/audio/AudioPlayer.h"

namespace Engine {
class Node;
class World;
}  // namespace Engine

// The game's sound: music, effects and voice players under one switch. Muting sets every
// volume to exactly 0 and unmuting to exactly 1, so a mute and an unmute always give full
// sound back whatever was stored before. The ad module silences everything while an ad plays.
class AudioManager : public Engine::Behaviour, public Singleton<AudioManager> {
public:
    // The scene object: "AudioManager" with the players "Music" (looping, "Vol_Music"), "Sfx"
    // ("Vol_Sfx") and "Voice" ("Vol_Voice") below it, kept across scene loads.
    static AudioManager& Create(Engine::World& world);

    Engine::Handle<AudioPlayer> MusicPlayer;
    Engine::Handle<AudioPlayer> SfxPlayer;
    Engine::Handle<AudioPlayer> VoicePlayer;
    std::vector<std::string> MusicList;
    // Raised after a mute change, with the new IsMute.
    std::function<void(bool)> OnChange;

    // All three volumes are 0.
    bool IsMute() const;
    void SetIsMute(bool mute);

    // On: the whole output pauses and so does the music; off: both resume.
    void Silence(bool silence);
    void PauseMusic();
    void ResumeMusic();
    // One of MusicList, chosen uniformly, on the music player; nothing when the list is empty.
    void PlayRandomMusic();

    // The effects player of the running game, for the callers that play a clip path.
    static void PlaySfx(std::string_view path);
};
