#pragma once

#include <functional>

#include "client/ClientModule.h"

// The player: rating prompt, daily gift, free props, new-player protection and first-entry flags.
class PlayerManager : public ClientModule {
public:
    PlayerManager();

    // Games started, continued or restarted since the application started or the last
    // interstitial ended; the interstitial pacing reads it.
    int gamesSinceLaunch = 0;

    // Shows the rating prompt when it is due and answers whether it did; otherwise onDone (when
    // given) runs at once. No prompt is due yet.
    bool TryShowPraise(const std::function<void()>& onDone);
};
