/*
 * Plays sound through voices of the current AudioOutput: one main voice for the source's own clip
 * and a list of one-shot voices, each kept with its scale. A main_ of 0 means there is no main
 * voice. Volume and mute changes reach voices that already play, while a new clip or loop setting
 * waits for the next Play. Stop ends the main voice alone; OnDisable ends the one-shots too.
 */
#include "engine/ui/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    AudioOutput& out = AudioOutput::Current();
    if (main_) out.SetVolume(main_, Effective());
    // With volume 0.5, a shot of scale 0.5 plays at 0.25, or at 0 while muted.
    for (const Shot& s : shots_) out.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    // Pushes the new mute state to the voices; volume_ itself is kept for unmuting.
    SetVolume(volume_);
}

void AudioSource::Play() {
    AudioOutput& out = AudioOutput::Current();
    if (main_) out.Stop(main_);
    main_ = 0;
    paused_ = false;
    // Without a clip the old voice has still been stopped.
    if (!clip_) return;
    main_ = out.Play(*clip_, Effective(), loop_);
}

void AudioSource::Stop() {
    if (main_) AudioOutput::Current().Stop(main_);
    main_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    AudioOutput& out = AudioOutput::Current();
    Prune();
    if (main_) out.SetPaused(main_, true);
    for (const Shot& s : shots_) out.SetPaused(s.voice, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    AudioOutput& out = AudioOutput::Current();
    if (main_) out.SetPaused(main_, false);
    for (const Shot& s : shots_) out.SetPaused(s.voice, false);
    paused_ = false;
}

bool AudioSource::IsPlaying() const { return main_ && !paused_ && AudioOutput::Current().IsPlaying(main_); }

void AudioSource::PlayOneShot(const AudioClipRef& clip, float scale) {
    if (!clip) return;
    Prune();
    if (auto v = AudioOutput::Current().Play(*clip, Effective(scale), false)) shots_.push_back({v, scale});
}

void AudioSource::Prune() {
    AudioOutput& out = AudioOutput::Current();
    std::erase_if(shots_, [&](const Shot& s) { return !out.IsPlaying(s.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    AudioOutput& out = AudioOutput::Current();
    for (const Shot& s : shots_) out.Stop(s.voice);
    shots_.clear();
    Stop();
}

}  // namespace Engine
