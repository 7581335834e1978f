#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "client/ArchiveManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/StoredSettings.h"

using namespace Scripts;
namespace fs = std::filesystem;

namespace {

// A saved game of the first deal after its first move, to be spoiled.
JObjectPtr FirstMoveGame() {
    // Board, step log and move count all tell of the same single move, card 14 going to pile -101.
    // They have to agree, so that each case differs from a sound game by its own damage alone.
    auto game = JObject::New();
    game->Set("Data", std::string(GameDataManager::FirstDeal) + "|");
    game->Set("DataInMatch", ToJson(AfterTheFirstAce()));
    PileRecord log;
    log.cards = {{14, -101, 32, false}};
    game->Set("ClickCard", JTokenPtr(PileRecordJson::ToJson(log)));
    game->Set("Move", 1);
    return game;
}

// Saved state damaged in every way a crash, an old version or a hostile hand can leave it: the
// game starts, takes a draw, says what it let go, and keeps a copy of whatever it refused.
TEST(DamagedSave, EachDamageStartsAPlayableGameAndKeepsWhatItRefused) {
    // The fields after name and spoil are what the case expects. The last two have defaults, so
    // most cases stop at keptCopies.
    struct Case {
        const char* name;
        std::function<void(JObject& game, JObject& all)> spoil;
        bool restored;         // the saved board, else the first deal dealt again
        const char* logged;    // null for no line to look for
        size_t keptCopies;     // of the main copy, aside
        std::function<void(const E2eRun&)> check = {};
        // The script sees a draw by the step log's growth, which a full log no longer shows:
        // an undo first makes room.
        bool undoFirst = false;
    };
    // The first case is the control: nothing is spoiled, so the board comes back and no copy is
    // put aside. In the second the draw is made with the count at INT_MAX, and the saved count
    // must still be INT_MAX instead of wrapping to a negative number.
    const std::vector<Case> cases{
        {"a sound game", [](JObject&, JObject&) {}, true, nullptr, 0},
        {"a move count at the top of its range", [](JObject& g, JObject&) { g.Set("Move", INT_MAX); }, true, nullptr, 0,
         [](const E2eRun& run) { EXPECT_EQ(run.Saved("ModGame")->OptInt("Move", 0), INT_MAX); }},
        {"a king on an empty foundation",
         [](JObject& g, JObject&) {
             // Cards 52 and 14 change places between pile 7, a foundation, and pile 11, the stock.
             // No card is doubled or lost, so the foundation rule is the one that refuses the
             // board.
             std::vector<PileRecord> piles = AfterTheFirstAce();
             piles[7].cards = {{52, 0, 0, true}};
             std::erase_if(piles[11].cards, [](const StepRecord& c) { return c.id == 52; });
             piles[11].cards.push_back({14, 0, 0, false});
             g.Set("DataInMatch", ToJson(piles));
         },
         false, "[ModGame] The saved board breaks the rules (pile -101: card 52 starts a foundation but is no ace)", 1},
        {"a face-up card under a face-down one",
         [](JObject& g, JObject&) {
             std::vector<PileRecord> piles = AfterTheFirstAce();
             // The card lying on this one stays face down, which is an order that play cannot
             // produce.
             piles[2].cards[0].isOpen = true;
             g.Set("DataInMatch", ToJson(piles));
         },
         false, "lies face down on face-up card", 1},
        {"a board a card short",
         [](JObject& g, JObject&) {
             std::vector<PileRecord> piles = AfterTheFirstAce();
             // The card is taken from the end of the stock, and the repair puts missing cards
             // there, so the restored board equals the undamaged one. A repair is no refusal,
             // hence no copy aside.
             piles[11].cards.pop_back();
             g.Set("DataInMatch", ToJson(piles));
         },
         true, "[ModGame] The saved board lacked 1 cards of the deal; they go to the stock", 0},
        {"a member of the wrong kind", [](JObject& g, JObject&) { g.Set("Move", std::string("many")); }, true,
         "Saved members of the wrong kind are read as their defaults: Move", 1},
        {"a game that is no object", [](JObject&, JObject& all) { all.Set("ModGame", 7); }, false,
         "[ModGame] The saved state is no object", 1},
        {"a step log of 200000 steps",
         [](JObject& g, JObject&) {
             // Through the stock and back 8000 times before the ace went up.
             PileRecord log;
             // Each round is 24 draws and one step back, 25 steps, so 8000 rounds make 200000. The
             // ace's step makes 200001, and dropping 198001 leaves 2000.
             for (int round = 0; round < 8000; ++round) {
                 log.cards.insert(log.cards.end(), 24, StepRecord{-99, -99, 1, false});
                 log.cards.push_back(StepRecord{0, 0, 0, false});
             }
             log.cards.push_back({14, -101, 32, false});
             g.Set("ClickCard", JTokenPtr(PileRecordJson::ToJson(log)));
         },
         true, "[ModGame] The saved step log holds 200001 steps; the oldest 198001 are dropped", 0,
         [](const E2eRun& run) {
             // The undo takes the log one below its limit and the draw fills it again, so the save
             // holds exactly MaxSteps.
             EXPECT_EQ(PileRecordJson::ReadPile(run.Saved("ModGame")->At("ClickCard")).cards.size(),
                       GameDataManager::MaxSteps);
         },
         true},
        {"a member of no module over a megabyte",
         [](JObject&, JObject& all) { all.Set("ModLeftOver", std::string(2 << 20, 'x')); }, true,
         "[Client] The saved member \"ModLeftOver\" of", 0,
         [](const E2eRun& run) {
             // 2 << 20 is 2097152 characters, so a file below 100000 bytes shows that the big
             // member was not written back.
             EXPECT_LT(fs::file_size(run.Folder() / "data" / std::string(ArchiveManager::MainName)), 100000u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JObjectPtr game = FirstMoveGame();
        auto all = JObject::New();
        all->Set("ModGame", game);
        // Spoiling has to come before the text is taken, since the same text is written as the
        // save and later compared with the copy put aside.
        c.spoil(*game, *all);

        E2eRun run;
        run.WriteSave(all->ToString());
        std::vector<PileRecord> shown;
        int views = 0;
        run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
            if (r.line != 1 || !table) return;
            shown = Shown(*table);
            views = table->CardViewCount();
        };
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> script{Settle, Scripts::CloseGuide, Stock, Settle, Quit};
        if (c.undoFirst) script.insert(script.begin() + 2, Undo);
        ASSERT_EQ(run.Run(script), 0);
        // The limit is there for the huge step log and the huge member, where slow reading would
        // show. A steady clock is not affected by changes of the wall clock.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(views, 52);
        EXPECT_TRUE(run.Logged(c.undoFirst ? "[Script] line 4 stock: ok" : "[Script] line 3 stock: ok"))
            << "the table takes a draw";
        if (c.logged) {
            EXPECT_TRUE(run.Logged(c.logged));
        }
        EXPECT_EQ(shown, c.restored ? AfterTheFirstAce() : Dealt());
        const fs::path main = run.Folder() / "data" / std::string(ArchiveManager::MainName);
        const std::vector<fs::path> kept = ArchiveManager::AsideCopies(main);
        ASSERT_EQ(kept.size(), c.keptCopies);
        if (!kept.empty()) {
            // An unreadable copy turns into empty text, which cannot equal the document, so it
            // fails here without a crash.
            EXPECT_EQ(Engine::AtomicFile::ReadAllText(kept.front()).value_or(""), all->ToString()) << "the refused document is kept whole";
        }
        if (c.check) c.check(run);
    }
}

// Files around the saved copies: a torn main copy with last session's backup, what killed
// writes left, a key of the wrong length and a garbage settings file.
TEST(DamagedSave, TheFilesAroundTheSavedCopiesDoNotCostTheGame) {
    // The cases hold this text by reference, so it is declared before them and lives as long as
    // they do.
    const std::string saved = SaveOf(FirstMoveGame());
    struct Case {
        const char* name;
        std::function<void(const E2eRun&)> prepare;
        const char* logged;
        std::function<void(const E2eRun&)> check;
    };
    const std::vector<Case> cases{
        {"a torn main copy and a backup",
         [&](const E2eRun& run) {
             // No whole main copy exists in this case, so the board checked below can come from
             // the backup alone. Each unnamed stream closes at the end of its statement, so both
             // files are complete before the game starts.
             std::ofstream(run.Folder() / "data" / std::string(ArchiveManager::BackupName)) << saved;
             std::ofstream(run.Folder() / "data" / std::string(ArchiveManager::MainName)) << "{\"ModGame\":{\"Da";
         },
         "[ArchiveManager] Unreadable copy",
         [](const E2eRun& run) {
             const auto kept = ArchiveManager::AsideCopies(run.Folder() / "data" / std::string(ArchiveManager::MainName));
             EXPECT_EQ(kept.size(), 1u);
         }},
        {"what killed writes left",
         [&](const E2eRun& run) {
             run.WriteSave(saved);
             // These are four leftovers of three different files. The log line looked for counts 2
             // of them, so the removal is not reported as one total; the check therefore searches
             // the folder for all four.
             for (const char* name : {"AllModInfo.tmp.41.0", "AllModInfo.tmp.41.1", "AllModInfo_BackUp.tmp.41.2",
                                      "StoredSettings.json.tmp.41.3"})
                 std::ofstream(run.Folder() / "data" / name) << "killed";
         },
         "[AtomicFile] Removed 2 temporary files",
         [](const E2eRun& run) {
             for (const auto& e : fs::directory_iterator(run.Folder() / "data"))
                 EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
         }},
        {"a key of the wrong length",
         [&](const E2eRun& run) {
             run.WriteSave(saved);
             setenv("KL_AES_KEY", "short", 1);
         },
         "[AESKey] KL_AES_KEY holds 5 bytes", nullptr},
        {"a garbage settings file",
         [&](const E2eRun& run) {
             run.WriteSave(saved);
             // The escape ends at the g, which is no hex digit, so the file holds the byte 1 and
             // then the word. A word starting with a to f would be drawn into the escape.
             std::ofstream(run.Folder() / "data" / std::string(Engine::StoredSettings::FileName)) << "\x01garbage";
         },
         "[StoredSettings] Not a settings file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eRun run;
        c.prepare(run);
        std::vector<PileRecord> shown;
        run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
            if (r.line == 1 && table) shown = Shown(*table);
        };
        const int code = run.Run({Settle, Scripts::CloseGuide, Stock, Settle, Quit});
        // The environment belongs to the whole process. The variable is cleared before the first
        // ASSERT, which could leave the loop, and before Saved sets the key up again.
        unsetenv("KL_AES_KEY");
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(run.Logged("[Script] line 3 stock: ok"));
        EXPECT_TRUE(run.Logged(c.logged));
        EXPECT_EQ(shown, AfterTheFirstAce()) << "the saved game goes on";
        // The draw was saved where the next start reads it.
        const std::vector<PileRecord> after = Piles(run.Saved("ModGame"));
        // The size is asserted first because the next line reads index 12, the waste, which is the
        // last of the 13 piles.
        ASSERT_EQ(after.size(), 13u);
        EXPECT_EQ(after[12].cards.size(), 1u) << "one card drawn to the waste";
        if (c.check) c.check(run);
    }
}

}  // namespace
