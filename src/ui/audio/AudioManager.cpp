/*
 * Builds the three sound players under one persistent node and applies muting, pausing and random
 * music choice to them. The volumes live in the players, so the mute state is worked out from them
 * each time instead of being stored here. Handles are checked before use, which lets a missing
 * player be skipped.
 */
#include "ui/audio/AudioManager.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/AudioSource.h"
#include "foundation/util/Random.h"

namespace {

Engine::Handle<AudioPlayer> MakePlayer(Engine::World& world, Engine::Node& parent, const char* name,
                                       const char* key, bool loop) {
    Engine::Node& node = world.CreateNode(name, &parent);
    // The source goes on the node before the player, because AudioPlayer::Awake looks it up there
    // and keeps what it finds.
    auto* source = node.Add<Engine::AudioSource>();
    source->SetLoop(loop);
    return Engine::Handle<AudioPlayer>(node.Add<AudioPlayer>(key, 1.0f));
}

}  // namespace

AudioManager& AudioManager::Create(Engine::World& world) {
    Engine::Node& root = world.CreateNode("AudioManager");
    world.DontDestroyOnLoad(root);
    auto* manager = root.Add<AudioManager>();
    manager->MusicPlayer = MakePlayer(world, root, "Music", "Vol_Music", true);
    manager->SfxPlayer = MakePlayer(world, root, "Sfx", "Vol_Sfx", false);
    manager->VoicePlayer = MakePlayer(world, root, "Voice", "Vol_Voice", false);
    manager->MusicList = {"Audio/Music_Main"};
    return *manager;
}

// A missing player does not count as audible, so with no players at all the answer is true.
bool AudioManager::IsMute() const {
    for (const auto* p : {&MusicPlayer, &SfxPlayer, &VoicePlayer})
        if (*p && (*p)->Vol() != 0) return false;
    return true;
}

void AudioManager::SetIsMute(bool mute) {
    for (const auto* p : {&VoicePlayer, &SfxPlayer, &MusicPlayer})
        if (*p) (*p)->SetIsMute(mute);
    // Listeners get the state recomputed from the volumes, not the argument.
    if (OnChange) OnChange(IsMute());
}

void AudioManager::Silence(bool silence) {
    Engine::AudioSource::SetListenerPaused(silence);
    if (silence)
        PauseMusic();
    else
        ResumeMusic();
}

void AudioManager::PauseMusic() {
    if (MusicPlayer) MusicPlayer->Pause();
}

void AudioManager::ResumeMusic() {
    if (MusicPlayer) MusicPlayer->Resume();
}

void AudioManager::PlayRandomMusic() {
    if (MusicList.empty() || !MusicPlayer) return;
    // The index relies on Range leaving out its upper bound: with one entry, only index 0 is
    // valid.
    MusicPlayer->Play(MusicList[static_cast<size_t>(Random::Range(0, static_cast<int>(MusicList.size())))]);
}

void AudioManager::PlaySfx(std::string_view path) {
    AudioManager* m = Inst();
    if (m && m->SfxPlayer) m->SfxPlayer->Play(path);
}
