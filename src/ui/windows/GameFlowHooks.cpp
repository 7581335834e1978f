/*
 * Supplies the default answers behind the game-flow hooks and keeps the one set in use. Each
 * default looks up Client::Inst when it is called, not when it is made, so the hooks may be set up
 * before the client exists. Without the client or the module, actions do nothing, questions answer
 * false and pointers come back null.
 */
#include "ui/windows/GameFlowHooks.h"

#include "client/Client.h"
#include "platform/AdManager.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"

namespace {

GameDataManager* ClientGame() { return Client::Inst ? Client::Inst->Game : nullptr; }
DailyChallengeManager* ClientDaily() { return Client::Inst ? Client::Inst->DailyChallenge : nullptr; }

}  // namespace

GameFlowHooks GameFlowHooks::Defaults() {
    GameFlowHooks h;
    h.Game = [] { return ClientGame(); };
    // Through the Game hook, so that whatever game module it names is the one that plays.
    h.StartNewGame = [] {
        // CurrentGame is called only when the hook runs. Calling it while Defaults is still
        // building the set would re-enter the initialisation of the static in Current.
        if (GameDataManager* game = CurrentGame()) game->StartNewGame(false, {}, -1, false);
    };
    h.RestartGame = [] {
        if (GameDataManager* game = CurrentGame()) game->RestartGame();
    };
    h.IsDailyPlaying = [] {
        DailyChallengeManager* daily = ClientDaily();
        return daily != nullptr && daily->isPlaying;
    };
    h.ExitChallenge = [] {
        if (DailyChallengeManager* daily = ClientDaily()) daily->ExitChallenge();
    };
    h.IsTodayCompleted = [] {
        const DailyChallengeManager* daily = ClientDaily();
        return daily != nullptr && daily->IsTodayCompleted();
    };
    h.IsBannerAllowed = [] {
        AdManager* ad = Client::Inst ? Client::Inst->Ad : nullptr;
        return ad != nullptr && ad->IsBannerAllowed();
    };
    h.Events = []() -> EventManager* { return Client::Inst ? Client::Inst->Event : nullptr; };
    return h;
}

GameFlowHooks& GameFlowHooks::Current() {
    // Built on the first call and shared from then on; a hook replaced through the reference stays
    // replaced for every later caller.
    static GameFlowHooks current = Defaults();
    return current;
}

GameDataManager* GameFlowHooks::CurrentGame() {
    const auto& game = Current().Game;
    // Calling an empty std::function throws, so a cleared hook is answered with null instead.
    return game ? game() : nullptr;
}
