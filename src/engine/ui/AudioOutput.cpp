/*
 * Holds the current sound output for the whole process and implements the silent one, which
 * records each start and tracks looping voices by number.
 */
#include "engine/ui/AudioOutput.h"

namespace Engine {

namespace {

std::shared_ptr<AudioOutput>& Installed() {
    static std::shared_ptr<AudioOutput> output = std::make_shared<SilentAudioOutput>();
    return output;
}

}  // namespace

AudioOutput& AudioOutput::Current() { return *Installed(); }

void AudioOutput::SetCurrent(std::shared_ptr<AudioOutput> output) {
    // Null is replaced here, so Current has an object to return. A reference taken from Current
    // earlier may dangle after this, unless someone else shares the old output.
    Installed() = output ? std::move(output) : std::make_shared<SilentAudioOutput>();
}

AudioOutput::Voice SilentAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    history_.push_back({clip.Name(), volume, loop});
    const Voice v = next_++;
    // A one-shot gets a number too but is not stored, so later calls on it change nothing.
    if (loop) voices_[v] = {volume, false};
    return v;
}

void SilentAudioOutput::SetVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioOutput::SetPaused(Voice voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

float SilentAudioOutput::VolumeOf(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

bool SilentAudioOutput::IsVoicePaused(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

}  // namespace Engine
