#include "progress/DailyChallengeManager.h"

DailyChallengeManager::DailyChallengeManager() : ClientModule("ModDailyChallenge") {}

void DailyChallengeManager::OnChallengeWin() { isPlaying = false; }
