/*
 * Turns the figures of one scoring mode and draw setting into display texts. Set picks a source
 * first, the current game's statistics or a default-constructed GameStatistics, so one path serves
 * both cases. The commit callback runs last, once every text is assigned.
 */
#include "ui/windows/Item_Statistics.h"

#include <cmath>
#include <cstdio>

#include "client/GameUtil.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "ui/windows/GameFlowHooks.h"

std::string Item_Statistics::RateText(float rate) {
    // A rate that is no number reads as none rather than as "nan%".
    const double percent = std::isfinite(rate) ? static_cast<double>(rate) * 100.0 : 0.0;
    char text[32];
    // The rate is already scaled by 100 here: 0.125 becomes 12.5 and reads "12.50%". Text beyond
    // 31 characters would be cut, not overflow.
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}

void Item_Statistics::Set(ScoringMode mode, bool drawOne, const std::function<void()>& onCommit) {
    const GameDataManager* game = GameFlowHooks::CurrentGame();
    // Has to live as long as s, which refers to it when there is no game or the game has no
    // statistics.
    const GameStatistics none;
    const GameStatistics& s = game && game->Stats ? *game->Stats : none;
    txtPlayCount = std::to_string(s.GetPlayCount(mode, drawOne, false));
    txtWinCount = std::to_string(s.GetWinCount(mode, drawOne, false));
    txtWinStreak = std::to_string(s.GetWinStreak(mode, drawOne));
    txtWinRate = RateText(s.GetWinRate(mode, drawOne, false));
    txtBestMove = std::to_string(s.GetBestMove(mode, drawOne));
    txtBestTime = GameUtil::FormatDuration(static_cast<double>(s.GetBestTime(mode, drawOne)));
    txtBestScore = std::to_string(s.GetBestScore(mode, drawOne));
    txtTotalScore = std::to_string(s.GetTotalScore(mode, drawOne, false));
    if (onCommit) onCommit();
}
