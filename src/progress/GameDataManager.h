#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/ClientModule.h"
#include "engine/core/Signal.h"
#include "progress/GameStatistics.h"
#include "rules/Card.h"
#include "rules/PileRecord.h"
#include "rules/ScoringMode.h"
#include "rules/StepRecord.h"
#include "rules/UndoHistory.h"

class ITableControl;
class JObject;

// The game module: the player's game settings, the deal being played with its board snapshot,
// step log and counters, the win count and streaks, and the statistics. The table reports every
// recorded action here; a continued game is rebuilt from what this module saved.
//
// It also runs the game flow around the table: the first opening, new games with the loss of
// an abandoned game, replays, and the accounting, events and windows of a win. The table is
// reached through ITableControl, the input block through the hook the interface installs, and
// the head-up display through the signals below.
class GameDataManager : public ClientModule {
public:
    // A new player's first game deals this.
    static constexpr std::string_view FirstDeal =
        "29:3:2:1*13:13:0:0*48:9:3:1*33:7:2:0*10:10:0:0*26:13:1:1*41:2:3:0*17:4:1:0*32:6:2:0*14:1:1:1*"
        "23:10:1:0*11:11:0:0*24:11:1:0*39:13:2:0*38:12:2:1*46:7:3:0*42:3:3:0*5:5:0:0*51:12:3:0*"
        "50:11:3:0*22:9:1:1*3:3:0:0*35:9:2:0*19:6:1:0*6:6:0:0*7:7:0:0*49:10:3:0*40:1:3:1*34:8:2:0*"
        "27:1:2:0*30:4:2:0*37:11:2:0*4:4:0:0*18:5:1:0*20:7:1:0*28:2:2:0*12:12:0:0*47:8:3:0*2:2:0:0*"
        "43:4:3:0*1:1:0:0*25:12:1:0*36:10:2:0*9:9:0:0*8:8:0:0*31:5:2:0*15:2:1:0*52:13:3:0*16:3:1:0*"
        "45:6:3:0*21:8:1:0*44:5:3:0";

    // Seconds after which an input block lifts by itself.
    static constexpr float BlockLimit = 15;
    static constexpr int GuideWindowId = 1009;
    static constexpr int GameWinWindowId = 2002;

    // The letter sizes the cards can show; a saved size outside is drawn at the nearer end.
    static constexpr float MinLetterSize = 0.8f;
    static constexpr float MaxLetterSize = 1.2f;

    // A deal to play: the two strings of CurrentData and its index in the preset tables (-1 for
    // the built-in first deal).
    struct DealChoice {
        std::vector<std::string> Deal;
        int Index = -1;
    };

    GameDataManager();

    // Settings.
    bool IsEffectSet = true;
    bool IsLeftHandSet = false;
    bool IsAutoMoveSet = true;
    bool IsShowScoreSet = true;
    bool IsShowTimeMovesSet = true;
    bool IsMagicWandSet = true;
    bool IsAutoTapMoveSet = true;
    bool IsAutoHintSet = true;
    bool IsOneCardSet = true;
    bool IsNeeShowGuide = true;
    float LetterSize = 1;
    ScoringMode Mode = ScoringMode::Standard;

    // The current deal: element 0 the deal string, element 1 always empty; both empty means no
    // deal yet, and the table picks one when it opens.
    std::vector<std::string> CurrentData{std::string(FirstDeal), std::string()};
    int CurrentDataIndex = -1;
    bool CurrentOneCardSet = true;
    // The player's steps of the current game, oldest first (pile id 0).
    PileRecord ClickCard;
    // One record per pile, bottom card first. The table owns the records and refills them for
    // every snapshot, so they are held, not copied.
    std::vector<std::shared_ptr<PileRecord>> DataInMatch;

    int Move = 0;
    float Timer = 0;
    int Score = 0;
    int CountDeckTurn = 0;
    // Built at load; null before.
    std::unique_ptr<GameStatistics> Stats;
    int WinCount = 0;
    int WinStreak = 0;
    int FailStreak = 0;
    int UseHintTimes = 0;

    // Where the head-up display must redraw score, time and moves (its RefreshUI message).
    Engine::Signal<> CountersChanged;
    // Where the prop buttons must wiggle (the display's TweenProp message).
    Engine::Signal<> PropPromptDue;
    // The display's ShowUI, HideUI and HideTop messages.
    Engine::Signal<> ShowUIRequested;
    Engine::Signal<> HideUIRequested;
    Engine::Signal<> HideTopRequested;

    // shown, limit in seconds: keeps touches off the table while it deals or rebuilds.
    using InputBlock = std::function<void(bool shown, float limit)>;
    void SetTable(ITableControl* table) { table_ = table; }
    ITableControl* Table() const { return table_; }
    void SetInputBlock(InputBlock block) { inputBlock_ = std::move(block); }

    void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done) override;
    std::shared_ptr<JObject> ToJson() override;

    // Step log, of at most MaxSteps steps: beyond it the oldest go, as they do from the undo history.
    static constexpr size_t MaxSteps = UndoHistory::MaxEntries;
    void AddStep(int id, int bestPlaceId, int parentID, bool isOpen);
    void RemoveLastStep();
    void ClearStepLog();

    // Board snapshot.
    void ClearBoardSnapshot();
    void AddPileRecord(std::shared_ptr<PileRecord> record);
    bool HasBoardSnapshot() const { return !DataInMatch.empty(); }
    // Makes a saved snapshot whole against the current deal: cards it lost go to the stock, the
    // top card of each column lies face up. Nothing changes without a deal that can be dealt.
    void RepairBoardSnapshot();

    // Counters.
    void OnMove(int weight);
    void AddScore(int delta);
    void AddTime(float seconds);
    void OnHintUsed();
    // The waste turned over into the stock, or with back that turn taken back.
    void OnStockTurned(bool back);
    // Asked only outside Standard, which recycles without limit.
    bool CanRecycleStock() const;
    // Clears the match (and with clearDeal the deal too) and saves.
    void ResetMatch(bool clearDeal);
    // Games played over every statistics slot: the player's level for unlocks; 1 until loaded.
    int GetTotalPlayCount() const;
    int IdleMoves() const { return idleMoves_; }
    int PropPromptCount() const { return propPromptCount_; }

    // --- the game flow -------------------------------------------------------------------
    // The table's first opening: the saved game, or the current deal.
    void ContinueGame();
    // Another game: with useGivenDeal the deal and index given (the daily challenge), else one
    // the table chooses. Leaving an ordinary game of more than "fail_move_count" moves counts
    // it as lost.
    void StartNewGame(bool useGivenDeal, const std::vector<std::string>& deal, int dealIndex, bool afterWin);
    // The same deal again; no loss, no streak change.
    void RestartGame();
    // The table was won.
    void OnGameWin();
    // The rating prompt when it is due, else an interstitial when the pacing allows one.
    void ShowInterstitial(const std::string& placement);
    // The table dealt a fresh table of the current deal: one game played in the statistics,
    // once per deal, however often a deal without a move is opened again.
    void OnDealt();
    // 10000 / seconds in single precision, truncated; 0 when that is no finite number.
    static int WinTimeBonus(float seconds);

    // The letter size to draw with.
    float LetterSizeInUse() const;

    // Deal index dealIndex of the draw setting's table, or with -1 the next deal of the level
    // package. A deal that cannot be had gives the built-in first deal with index -1.
    DealChoice GetDeal(bool drawOne, int dealIndex);
    // The cards of the current deal for the table to deal or rebuild: picks a deal when there
    // is none; a deal string that does not parse is replaced by a fresh deal, and the match
    // played on it is dropped.
    std::vector<Card> LoadCurrentDeal();
    // Element 0 of CurrentData, empty when there is none.
    const std::string& CurrentDeal() const;

private:
    void ReadInfo(const JObject& info);
    // Saved matches come from the device and the cloud: anything the table could not rebuild
    // is dropped here.
    void CheckCurrentDeal();
    void CheckBoardSnapshot();
    void CheckStepLog();
    // The counters and records of the match, without saving; the deal stays.
    void DropMatch();
    void ChooseDeal();

    enum class StartKind { Continue, New, Replay };
    void OnTableReady(StartKind kind);
    void ShowBlock();
    void HideBlock();
    // Daily or Main, and the draw and deal of the current game, for analytics.
    bool IsDailyPlaying() const;
    std::string LevelModel() const;
    int CardSet() const { return CurrentOneCardSet ? 1 : 3; }

    int idleMoves_ = 0;
    int propPromptCount_ = 0;
    bool stepDropReported_ = false;
    ITableControl* table_ = nullptr;
    InputBlock inputBlock_;
    // The deal whose play the statistics have counted; empty when none has been.
    std::string playedDeal_;
};
