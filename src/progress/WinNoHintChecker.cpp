#include "progress/WinNoHintChecker.h"

void WinNoHintChecker::OnEvent(ClientEvent id, const EventArgs& args) {
    // The win events carry the hints used in the won game.
    if (ArgInt(args, 0, 0) > 0 || !IsOnline()) return;
    SetProgress(GetProgress() + 1);
    TaskChecker::OnEvent(id, args);
}

std::vector<ClientEvent> WinNoHintChecker::ListenedEvents() const {
    return {ClientEvent::GameWin, ClientEvent::DailyChallengeWin};
}
