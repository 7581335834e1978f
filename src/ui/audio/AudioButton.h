#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressReceiver.h"

// The press sound and the short buzz of a button: once per press, on the press itself, the tap
// clip when the button reacts and the decline clip when it does not. A press that never sees
// its release (the button hidden or switched off under the finger, input switched off) is
// forgotten, so the button is never left silent.
class AudioButton : public Engine::Behaviour, public Engine::PressReceiver {
public:
    using Vibrator = std::function<void(int32_t milliseconds, int32_t amplitude)>;

    std::string AudioTap;
    std::string AudioDecline;
    bool IsVibration = true;

    Engine::Button* button() const { return button_.Get(); }
    bool isPressed() const { return isPressed_; }

    // Gives every button at or below `root` that has none an AudioButton.
    static void AddToButtons(Engine::Node& root);
    // Who buzzes; by default the SDK, when the configuration allows vibration and the player
    // has it on. Empty puts the default back.
    static void SetVibrator(Vibrator vibrator);

    void OnButtonDown(const Engine::PointerEvent& e) override;
    void OnButtonUp(const Engine::PointerEvent& e) override;

protected:
    void Awake() override;
    void OnDisable() override { isPressed_ = false; }
    void Update() override;

private:
    Engine::Handle<Engine::Button> button_;
    bool isPressed_ = false;
};
