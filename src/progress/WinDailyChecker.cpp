/*
 * Narrows the events to daily challenge wins; the inherited OnEvent counts them.
 */
#include "progress/WinDailyChecker.h"

std::vector<ClientEvent> WinDailyChecker::ListenedEvents() const { return {ClientEvent::DailyChallengeWin}; }
