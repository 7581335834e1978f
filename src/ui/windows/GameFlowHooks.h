#pragma once

#include <functional>

class EventManager;
class GameDataManager;

// What the game menu and the win window ask of the game flow, the daily challenge, the ad
// module and the event hub, in one place so that the composition (or a test) can point each
// call elsewhere. The defaults reach the client's modules (the banner: the ad module); where a
// module has no answer yet, each does what the game does when there is nothing to offer:
// today's challenge is not solved, no challenge is being played (so there is none to leave).
struct GameFlowHooks {
    // The game module; null before the client has made it.
    std::function<GameDataManager*()> Game;
    // The menu's new game: another deal of the table's choosing, counted as lost when left late.
    std::function<void()> StartNewGame;
    // The same deal again.
    std::function<void()> RestartGame;
    // A daily-challenge level is on the table.
    std::function<bool()> IsDailyPlaying;
    // Leaves the daily challenge being played.
    std::function<void()> ExitChallenge;
    // Today's daily challenge is solved.
    std::function<bool()> IsTodayCompleted;
    // A banner may show below the windows.
    std::function<bool()> IsBannerAllowed;
    // Where the banner and orientation events come from; null when there is none.
    std::function<EventManager*()> Events;

    static GameFlowHooks& Current();
    // The game module the Game hook names; null when there is no hook or no module.
    static GameDataManager* CurrentGame();
    static GameFlowHooks Defaults();
};
