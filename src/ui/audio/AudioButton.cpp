/*
 * Plays a button's press sound and triggers a short vibration. Awake finds the button on the same
 * node; a press sets a flag that blocks further presses until the release, a disable or the
 * per-frame check clears it. Vibration goes through one replaceable function shared by all
 * instances.
 */
#include "ui/audio/AudioButton.h"

#include "client/AudioPath.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "platform/ZUVManager.h"
#include "ui/audio/AudioManager.h"

namespace {

void DefaultVibrate(int32_t milliseconds, int32_t amplitude) {
    Client* c = Client::Inst;
    if (!c || !c->Config || !c->ZUV) return;
    if (!c->Config->VibrationEnable() || !c->Config->IsVibrationOn()) return;
    c->ZUV->Vibrate(milliseconds, amplitude);
}

// The function-local static is built on the first call, so a vibrator can be installed at any
// point of start-up.
AudioButton::Vibrator& CurrentVibrator() {
    static AudioButton::Vibrator v = DefaultVibrate;
    return v;
}

}  // namespace

void AudioButton::SetVibrator(Vibrator vibrator) { CurrentVibrator() = vibrator ? std::move(vibrator) : DefaultVibrate; }

void AudioButton::AddToButtons(Engine::Node& root) {
    for (Engine::Button* b : root.GetAllInChildren<Engine::Button>(true))
        if (!b->GetNode().Get<AudioButton>()) b->GetNode().Add<AudioButton>();
}

void AudioButton::Awake() { button_ = Engine::Handle<Engine::Button>(GetNode().Get<Engine::Button>()); }

void AudioButton::Update() {
    if (!isPressed_) return;
    Engine::Button* b = button_.Get();
    if (!b || !b->IsActiveAndEnabled() || !GetWorld().Pointer().Enabled()) isPressed_ = false;
}

void AudioButton::OnButtonDown(const Engine::PointerEvent&) {
    Engine::Button* b = button_.Get();
    if (!b || isPressed_) return;
    isPressed_ = true;
    std::string clip;
    // Read at the moment of the press, so a button disabled afterwards has still played its tap
    // clip. An empty clip name is filled with the default here and kept.
    if (b->IsInteractable()) {
        if (AudioTap.empty()) AudioTap = AudioPath::ButtonTap;
        clip = AudioTap;
    } else {
        if (AudioDecline.empty()) AudioDecline = AudioPath::ButtonDecline;
        clip = AudioDecline;
    }
    AudioManager::PlaySfx(clip);
    if (IsVibration) CurrentVibrator()(15, -1);
}

void AudioButton::OnButtonUp(const Engine::PointerEvent&) { isPressed_ = false; }
