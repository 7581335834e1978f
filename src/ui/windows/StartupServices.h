#pragma once

#include <functional>

// What the start screens ask of the ad, player and purchase modules, in one place so that the
// composition layer can point each call at its module. Each default does what the game does
// when the module has nothing to offer: no splash ad plays (so none is waited for), ads are on, the head-up display
// opens (once it is built), nothing to restore; "Game_Open" goes to analytics and the
// leaderboard starts through the SDK.
struct StartupServices {
    std::function<bool()> IsSplashEnded;
    std::function<bool()> IsAdFree;
    std::function<void()> SendGameOpen;
    std::function<void()> InitLeaderboard;
    std::function<void(bool showFirstInter)> GoMain;
    std::function<void(bool showWait)> RestorePurchases;

    static StartupServices& Current();
    static StartupServices Defaults();
};
