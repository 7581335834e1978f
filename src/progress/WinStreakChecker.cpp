/*
 * Counts wins while online and drops an unfinished streak when a regular new game begins, online
 * or not.
 */
#include "progress/WinStreakChecker.h"

void WinStreakChecker::OnEvent(ClientEvent id, const EventArgs& args) {
    if (id == ClientEvent::NewGame) {
        const bool givenDeal = ArgInt(args, 0, 0) != 0;
        const bool afterWin = ArgInt(args, 1, 0) != 0;
        // A streak at nothing has nothing to lose, and nothing to save.
        if (givenDeal || afterWin || GetProgress() >= GetGoal() || GetProgress() == 0) return;
        // With a goal of 3, a count of 2 falls to 0 here, while a count of 3 has already returned
        // above.
        SetProgress(0);
        TaskChecker::OnEvent(id, args);
        return;
    }
    if (!IsOnline()) return;
    SetProgress(GetProgress() + 1);
    TaskChecker::OnEvent(id, args);
}

std::vector<ClientEvent> WinStreakChecker::ListenedEvents() const {
    return {ClientEvent::GameWin, ClientEvent::DailyChallengeWin, ClientEvent::NewGame};
}
