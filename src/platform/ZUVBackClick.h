#pragma once

#include "engine/core/Behaviour.h"

// The phone's back key asks the SDK to exit the game (the SDK confirms with the player). Other
// platforms have no back key, so there it does nothing.
class ZUVBackClick : public Engine::Behaviour {
public:
    static constexpr bool IsAndroid() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }

    explicit ZUVBackClick(bool android = IsAndroid()) : android_(android) {}

    // The back-end's key event: the back key went up.
    void BackKeyReleased() { released_ = true; }

protected:
    void Update() override;

private:
    bool android_;
    bool released_ = false;
};
