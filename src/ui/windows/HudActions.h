#pragma once

#include <functional>

// What the head-up display asks of the table and of modules that do not offer it yet, in one
// place so that the composition layer can point each call at its owner. The table's calls are
// empty until the composition sets them: the display then logs and does nothing (a prop use
// answers false without a tip). The banner's room comes from the ad module (none without
// it), the daily gift from the player module. The other defaults do what the game does when
// the module has nothing to offer: tasks locked with nothing to collect; the first opening
// continues the game through the game module.
struct HudActions {
    using UseProp = std::function<void(std::function<void(bool used)>)>;

    std::function<void()> AutoCompleteGame;
    std::function<void()> HintGame;
    std::function<void()> UndoGame;
    UseProp MagicGame;
    UseProp ShuffleGame;

    std::function<float()> BannerHeight;
    std::function<bool()> IsBannerAllowed;
    std::function<bool()> IsTaskUnlocked;
    std::function<bool()> HasTaskCollectable;
    std::function<void()> ClaimDailyGift;
    std::function<void()> ContinueGame;

    static HudActions& Current();
    static HudActions Defaults();
};
