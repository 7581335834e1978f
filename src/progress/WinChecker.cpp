/*
 * Adds one for each win event that arrives while online, then has the base class save and announce
 * it.
 */
#include "progress/WinChecker.h"

void WinChecker::OnEvent(ClientEvent id, const EventArgs& args) {
    if (!IsOnline()) return;
    SetProgress(GetProgress() + 1);
    TaskChecker::OnEvent(id, args);
}

std::vector<ClientEvent> WinChecker::ListenedEvents() const {
    return {ClientEvent::GameWin, ClientEvent::DailyChallengeWin};
}
