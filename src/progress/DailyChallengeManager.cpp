#include "progress/DailyChallengeManager.h"

DailyChallengeManager::DailyChallengeManager() : ClientModule("ModDailyChallenge") {}
