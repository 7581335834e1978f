#pragma once

#include <functional>
#include <string>

#include "engine/ui/PropValue.h"
#include "engine/ui/Props.h"
#include "rules/ScoringMode.h"

// One block of the statistics window: the figures of one scoring mode and draw setting.
class Item_Statistics : public Engine::Props {
public:
    Engine::PropText txtPlayCount{*this, "PlayCount/Text"};
    Engine::PropText txtWinCount{*this, "WinCount/Text"};
    Engine::PropText txtWinStreak{*this, "WinStreak/Text"};
    Engine::PropText txtWinRate{*this, "WinRate/Text"};
    Engine::PropText txtBestMove{*this, "BestMove/Text"};
    Engine::PropText txtBestTime{*this, "BestTime/Text"};
    Engine::PropText txtBestScore{*this, "BestScore/Text"};
    Engine::PropText txtTotalScore{*this, "TotalScore/Text"};

    // A rate from 0 to 1 as a percentage with two decimals: 0.5 reads "50.00%".
    static std::string RateText(float rate);

    // Fills the block from the game module's statistics (zeros without them), then commits.
    void Set(ScoringMode mode, bool drawOne, const std::function<void()>& onCommit);
};
