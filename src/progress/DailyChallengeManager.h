#pragma once

#include "client/ClientModule.h"

// The daily challenge: its deals by date and the medals won.
class DailyChallengeManager : public ClientModule {
public:
    DailyChallengeManager();

    // The game on the table is a daily-challenge level. Nothing starts one yet.
    bool isPlaying = false;
    // The calendar was opened since the last day change, or the guide took its place at a new
    // player's first table.
    bool isTodayShow = false;

    // The daily-challenge level on the table was won: the challenge ends.
    void OnChallengeWin();
};
