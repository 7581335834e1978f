/*
 * Starts the game from saves that are damaged in one way each and checks that a full, playable
 * table comes up. Every case begins with the same sound board and one-step log, which its spoil
 * function then changes before the save is written. An observer copies the table after the first
 * action, before the script draws from the stock. The result is then compared with the saved
 * board, with the first deal, or only with the shape of a whole deal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"

using namespace Scripts;

namespace {

// Saved matches come from the device and the cloud. Whatever is wrong with one, the game starts,
// the table can be played, and only what cannot be trusted is let go.
struct Case {
    const char* name;
    // Changes the sound game in place and runs last, so whatever it sets replaces the sound value.
    std::function<void(JObject& game)> spoil;
    // What the table shows once started: the saved board, or the first deal dealt again.
    bool restored;
    // Text that the log must contain, or null when no line is looked for.
    const char* logged;
};

TEST(CorruptSave, EachKindOfDamageStillGivesAPlayableTable) {
    const std::vector<Case> cases{
        {"a deal that is no deal", [](JObject& g) { g.Set("Data", std::string("1:1:0:1*2:x:0:0|")); }, false,
         "The saved deal cannot be dealt"},
        {"a pile twice",
         [](JObject& g) {
             std::vector<PileRecord> piles = AfterTheFirstAce();
             // Pile 1 becomes a copy of pile 0, so one pile id appears twice and another is gone.
             piles[1] = piles[0];
             g.Set("DataInMatch", ToJson(piles));
         },
         false, "The saved board cannot be rebuilt"},
        {"a card twice",
         [](JObject& g) {
             std::vector<PileRecord> piles = AfterTheFirstAce();
             piles[8].cards.push_back({29, 0, 0, true});
             g.Set("DataInMatch", ToJson(piles));
         },
         false, "The saved board cannot be rebuilt"},
        {"a pile that is no pile",
         [](JObject& g) {
             std::vector<PileRecord> piles = AfterTheFirstAce();
             piles[12].id = -999;
             g.Set("DataInMatch", ToJson(piles));
         },
         false, "The saved board cannot be rebuilt"},
        {"a board that is no list", [](JObject& g) { g.Set("DataInMatch", std::string("nothing")); }, false, nullptr},
        {"a step naming a card there is not",
         [](JObject& g) {
             PileRecord log;
             // The first step is the sound one; the second names card 99 and pile -102. The board
             // itself is untouched, so it is restored and only the log is dropped.
             log.cards = {{14, -101, 32, false}, {99, -102, 40, true}};
             g.Set("ClickCard", JTokenPtr(PileRecordJson::ToJson(log)));
         },
         true, "The saved step log names an unknown id"},
    };
    for (const Case& c : cases) {
        auto game = JObject::New();
        game->Set("DataInMatch", ToJson(AfterTheFirstAce()));
        PileRecord log;
        log.cards = {{14, -101, 32, false}};
        game->Set("ClickCard", JTokenPtr(PileRecordJson::ToJson(log)));
        c.spoil(*game);

        E2eRun run;
        run.WriteSave(SaveOf(game));
        std::vector<PileRecord> shown;
        // Starts at a count that no case expects, so an observer that never saw a table cannot
        // pass for an emptied history.
        size_t history = 99;
        int views = 0;
        run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
            if (r.line != 1 || !table) return;
            shown = Shown(*table);
            history = table->History().Count();
            views = table->CardViewCount();
        };
        ASSERT_EQ(run.Run({Settle, Scripts::CloseGuide, Stock, Settle, Quit}), 0) << c.name;
        // One view for each card of a full pack: none lost, none doubled.
        EXPECT_EQ(views, 52) << c.name;
        EXPECT_TRUE(run.Logged("[Script] line 3 stock: ok")) << c.name << ": the table takes a draw";
        if (c.logged) {
            EXPECT_TRUE(run.Logged(c.logged)) << c.name;
        }
        if (c.restored) {
            EXPECT_EQ(shown, AfterTheFirstAce()) << c.name;
            EXPECT_EQ(history, 0u) << c.name << ": only the undo is lost";
        } else if (std::string(c.name) != "a deal that is no deal") {
            // The board is lost but the saved deal is still good, so the same deal is dealt again.
            // Only the case that spoils the deal itself has nothing to compare with.
            EXPECT_EQ(shown, Dealt()) << c.name;
        } else {
            // A fresh deal: whatever it is, it is dealt whole.
            ASSERT_EQ(shown.size(), 13u);
            // Piles 0 to 6 hold 1 to 7 cards, 28 in all; with the 24 in pile 11 that makes 52.
            for (int i = 0; i < 7; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)].cards.size(), static_cast<size_t>(i + 1));
            EXPECT_EQ(shown[11].cards.size(), 24u);
        }
    }
}

}  // namespace
