#pragma once

#include <functional>

// The table as the game flow drives it: the table controller implements it and hands itself to
// the game module (GameDataManager::SetTable). Each call runs onReady once the table is ready
// for play; a table that never gets there leaves it uncalled, and the input block then lifts by
// its own time limit.
class ITableControl {
public:
    virtual ~ITableControl() = default;

    // Opens the current deal: rebuilt from the saved board when there is one, else dealt (a
    // deal is chosen first when there is none).
    virtual void StartGame(std::function<void()> onReady, bool animate) = 0;
    // Clears the table, then opens the current deal or a fresh one.
    virtual void NewGame(std::function<void()> onReady) = 0;
    // Deals the same deal again.
    virtual void RestartGame(std::function<void()> onReady) = 0;
};
