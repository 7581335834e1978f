/*
 * Shows the play statistics and resets them on request. RefreshUI is the one place that reads the
 * figures: it writes the totals itself, hands the two draw blocks their slot and commits. Opening
 * calls it, and so does the yes of the reset box after ResetStatistics has changed and saved the
 * data.
 */
#include "ui/windows/Window_Statistics.h"

#include <memory>
#include <string>

#include "client/GameUtil.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/WindowManager.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowEnum.h"

namespace {

GameDataManager* Game() { return GameFlowHooks::CurrentGame(); }

}  // namespace

void Window_Statistics::Init() {
    ModalWindow::Init();
    const std::string c = "Content/Statistics/Viewport/Content/";
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text", "Content/Statistics/Viewport/Content/BtnReset/Text"});
    for (const char* block : {"All", "Draw1", "Draw3"})
        for (const char* row : {"Header", "PlayCount/Label", "WinCount/Label", "WinStreak/Label", "WinRate/Label",
                                "BestMove/Label", "BestTime/Label", "BestScore/Label", "TotalScore/Label"}) {
            const std::string path = c + block + "/" + row;
            UIHelper::TranslateTexts(Root(), {path.c_str()});
        }
}

void Window_Statistics::OnOpen(const Engine::WindowMsgPtr&) {
    OnNext = nullptr;
    RefreshUI();
}

void Window_Statistics::RefreshUI() {
    const GameDataManager* game = Game();
    // Stands in when there is no game or it has no statistics, so the code below needs no null
    // checks. It must outlive the reference bound to it.
    const GameStatistics none;
    const GameStatistics& stats = game && game->Stats ? *game->Stats : none;
    // The totals count every slot; mode and draw are not read.
    props.txtAllPlayCount = std::to_string(stats.GetPlayCount(ScoringMode::Standard, true, true));
    props.txtAllWinCount = std::to_string(stats.GetWinCount(ScoringMode::Standard, true, true));
    props.txtAllWinRate = Item_Statistics::RateText(stats.GetWinRate(ScoringMode::Standard, true, true));
    props.txtAllTotalScore = std::to_string(stats.GetTotalScore(ScoringMode::Standard, true, true));
    auto commit = [this] { CommitProps(); };
    // The flag is the one-card setting: true selects the slots of the one-card draw, false those
    // of the other.
    props.draw1->Set(ScoringMode::Standard, true, commit);
    props.draw3->Set(ScoringMode::Standard, false, commit);
    CommitProps();
}

void Window_Statistics::BtnReset() {
    Engine::WindowManager* windows = Manager();
    const int tip = WindowId(WindowEnum::CommonTip);
    // Looks for the message box before building the question; without it nothing is reset, since
    // the player could not confirm.
    if (!windows || !windows->Registry().Find(tip)) {
        Engine::Log::Warning("[UI] The statistics are not reset without the message box to confirm it");
        return;
    }
    auto msg = std::make_shared<Msg_Window_CommonTip>();
    msg->Info = GameUtil::Localize("Are you sure you want to reset statistics?");
    Engine::Handle<Window_Statistics> self(this);
    // The game is looked up when the answer comes, not when the question is asked. The reset goes
    // ahead even if this window is gone by then; only the refresh needs it.
    msg->OnYes = [self] {
        if (GameDataManager* game = Game()) ResetStatistics(*game);
        if (self) self->RefreshUI();
    };
    windows->Show(tip, std::move(msg), Engine::WindowLayer::Bottom);
}

void Window_Statistics::ResetStatistics(GameDataManager& game) {
    if (!game.Stats) return;
    // The order is fixed: adding the play before Reset would wipe it, and saving earlier would
    // store figures without it. With 40 plays and a game on the table, the current slot ends at 1;
    // with no deal it ends at 0.
    game.Stats->Reset();
    // The win accounting counts in the slot of the current settings, so the play goes there.
    if (!game.CurrentDeal().empty()) game.Stats->AddPlay(game.Mode, game.IsOneCardSet);
    game.SaveInfo(true);
}
