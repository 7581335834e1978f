#pragma once

#include <functional>

// What the start screens ask of the ad, player and purchase modules, in one place so that the
// composition layer can point each call at its module. The splash and the ads-removed state
// come from the ad module; going to the table and the purchase restore are the player
// module's; "Game_Open" goes to analytics and the leaderboard starts through the SDK.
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
