/*
 * Keeps one stored volume in step with an audio source and plays clips on it. Awake reads the
 * setting, and SetVol applies a new value before saving it. Whether the source loops decides how a
 * clip is started.
 */
#include "ui/audio/AudioPlayer.h"

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/ui/AudioSource.h"

AudioPlayer::AudioPlayer(std::string key, float def) : saveKey(std::move(key)), defalutVol(def), volume_(def) {}

void AudioPlayer::Awake() {
    source_ = Engine::Handle<Engine::AudioSource>(GetNode().Get<Engine::AudioSource>());
    float stored = Engine::StoredSettings::Shared().GetFloat(saveKey, defalutVol);
    // The settings file lives on the device and can be edited by hand.
    if (!std::isfinite(stored) || stored < 0 || stored > 1) {
        Engine::Log::Warning("[Audio] Stored volume " + saveKey + " is out of range; using the default");
        stored = defalutVol;
    }
    // Set directly and not through SetVol, so loading writes nothing back; a rejected value stays
    // in the settings until the next volume change.
    volume_ = stored;
    Apply();
}

void AudioPlayer::Apply() {
    if (Engine::AudioSource* s = source_.Get()) {
        s->SetVolume(volume_);
        s->SetMute(volume_ <= 0);
    }
}

void AudioPlayer::SetVol(float v) {
    volume_ = v;
    Apply();
    auto& settings = Engine::StoredSettings::Shared();
    settings.SetFloat(saveKey, v);
    settings.Save();
}

void AudioPlayer::Play(std::string_view path) {
    if (!source_) return;
    Play(GetWorld().Assets().TryLoad<Engine::AudioClip>("audio", path));
}

void AudioPlayer::Play(const Engine::AudioClipRef& clip) {
    Engine::AudioSource* s = source_.Get();
    if (!clip || !s) return;
    if (!s->Loop()) {
        if (Engine::AudioSource::ListenerPaused()) return;
        s->PlayOneShot(clip);
        return;
    }
    // A looping source holds one clip at a time, so the old one is stopped before it is swapped.
    s->Stop();
    s->SetClip(clip);
    s->Play();
}

void AudioPlayer::Pause() {
    if (volume_ != 0 && source_) source_->Pause();
}

void AudioPlayer::Resume() {
    if (volume_ != 0 && source_) source_->UnPause();
}
