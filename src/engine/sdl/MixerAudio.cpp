/*
 * Plays clips on SDL_mixer channels and gives callers voice numbers in place of channel numbers.
 * Play takes a free channel and records a fresh voice against it; later calls go through
 * ChannelOf, which finds the channel again or reports that the sound has ended. Pausing has two
 * layers, one flag per voice and one for everything, and a channel resumes once neither holds it.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/MixerClip.h"

namespace Engine {

namespace {

// Values outside 0 to 1 are clamped before rounding; with the mixer's maximum of 128, 0.5 gives 64
// and 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::shared_ptr<MixerAudio> MixerAudio::Open() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("[Audio] Audio cannot open (") + Mix_GetError() + "); the game runs silent");
        return nullptr;
    }
    std::shared_ptr<MixerAudio> a(new MixerAudio());
    Mix_AllocateChannels(Channels);
    // One entry per mixer channel, so an index in this vector is also the channel number.
    a->channels_.resize(Channels);
    return a;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
}

int MixerAudio::ChannelOf(Voice voice) const {
    // Unused entries hold voice 0, so without this test a 0 would match one of them.
    if (voice == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice) return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
    return -1;
}

AudioOutput::Voice MixerAudio::Play(const AudioClip& clip, float volume, bool loop) {
    auto* mc = dynamic_cast<const MixerClip*>(&clip);
    if (!mc || !mc->Chunk()) return 0;
    const int ch = Mix_PlayChannel(-1, mc->Chunk(), loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channels_.size())) return 0;  // every channel busy: the sound is dropped
    // A mixer channel keeps the volume of its previous sound, so it is set on every play.
    Mix_Volume(ch, MixVolume(volume));
    const Voice v = next_++;
    channels_[static_cast<size_t>(ch)] = {v, false};
    if (allPaused_) Mix_Pause(ch);
    return v;
}

void MixerAudio::Stop(Voice voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[static_cast<size_t>(ch)].voice = 0;
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void MixerAudio::SetPaused(Voice voice, bool paused) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    // Recorded even while everything is paused, so that SetAllPaused(false) knows which voices to
    // leave paused.
    channels_[static_cast<size_t>(ch)].paused = paused;
    if (paused)
        Mix_Pause(ch);
    else if (!allPaused_)
        Mix_Resume(ch);
}

bool MixerAudio::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

void MixerAudio::SetAllPaused(bool paused) {
    allPaused_ = paused;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int ch = static_cast<int>(i);
        if (paused)
            Mix_Pause(ch);
        else if (!channels_[i].paused)
            Mix_Resume(ch);
    }
}

}  // namespace Engine
