/*
 * Runs the theme manager inside a whole test client and checks selection, saving, the automatic
 * choice and the loading of card face sets. The fixture starts a client from saved JSON and can
 * save and restart it, which shows what outlives a session. Themes are bag items: the selected one
 * carries a flag, and a theme can be chosen only when it is held and its unlock level is reached
 * by the number of games played. GetSelected is not a plain read, since it flags the lowest id
 * when nothing is flagged, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemTestClient.h"
#include "client/EventManager.h"
#include "engine/core/Log.h"
#include "foundation/util/Random.h"
#include "progress/BagManager.h"
#include "progress/GameDataManager.h"
#include "progress/ThemeManager.h"

namespace {

// Every theme refresh the hub raised, in order.
class RefreshLog {
public:
    // The callbacks capture this, so a log must stay at the address where it was built. It hears
    // only what is raised after its construction; tests therefore create it once their starting
    // state is set up.
    explicit RefreshLog(Client& client) {
        for (ClientEvent id : {ClientEvent::BackdropRefresh, ClientEvent::CardFrontRefresh, ClientEvent::CardBackRefresh})
            tokens_.push_back(client.Event->Subscribe(id, [this](ClientEvent e, const EventArgs& args) {
                seen.push_back(e);
                // A refresh tells only which kind changed; listeners must ask the manager for the
                // new theme.
                EXPECT_TRUE(args.empty());
            }));
    }
    std::vector<ClientEvent> seen;

private:
    // Keeps the subscriptions together with the log, whose list the callbacks write to.
    std::vector<Engine::Subscription> tokens_;
};

// Gives 0 for a null item, which differs from the four-digit ids of the fixture, so a missing
// selection shows up as a failed comparison instead of a crash.
int IdOf(const std::shared_ptr<BagItem>& item) { return item ? static_cast<int>(item->GetId()) : 0; }

// A player of ten games: the fixture's themes of unlock level 5 are open, those of 50 are not.
const std::string TenGames = R"({"ModGame":{"Stats":{"PlayCount":[4,0,6,0,0,0]}}})";

class ThemeManagerTest : public testing::Test {
protected:
    // A failed assertion here leaves only this helper, not the calling test, which goes on with
    // whatever game_ then holds.
    void StartWith(const std::string& saved) {
        game_ = std::make_unique<ItemTestClient>(saved);
        ASSERT_TRUE(game_->StartUp());
    }
    // Saves everything, as pausing does, and starts again over what was saved.
    void Restart() {
        game_->client().SaveAllInfo();
        // Taken as a local string, because the client it comes from is destroyed on the next line.
        const std::string saved = game_->Saved();
        // Destroys the old client before the new one is built. Without this, make_unique in
        // StartWith would construct the second client while the first was still alive.
        game_.reset();
        StartWith(saved);
    }
    ThemeManager& Theme() { return game_->Theme(); }
    // The ids whose flag is set, in list order.
    std::vector<int> Flagged(ItemType kind) {
        std::vector<int> ids;
        // The list is dereferenced unchecked, so kind must be a theme kind; for ItemType::Prop the
        // manager has no list and answers null.
        for (const auto& item : *Theme().GetItems(kind))
            if (item->IsSelected()) ids.push_back(IdOf(item));
        return ids;
    }

    std::unique_ptr<ItemTestClient> game_;
};

TEST_F(ThemeManagerTest, ListsComeFromTheBagByAscendingId) {
    StartWith("");
    auto* backdrops = Theme().GetItems(ItemType::ThemeBackDrop);
    ASSERT_NE(backdrops, nullptr);
    // Asking twice gives the same list object, not a fresh copy.
    EXPECT_EQ(backdrops, Theme().GetItems(ItemType::ThemeBackDrop));
    std::vector<int> ids;
    for (const auto& item : *backdrops) ids.push_back(IdOf(item));
    EXPECT_EQ(ids, (std::vector<int>{6001, 6002, 6003, 6004, 6005}));
    // The very objects of the bag.
    EXPECT_EQ(backdrops->front(), game_->Bag().GetItem(static_cast<ItemId>(6001)));
    EXPECT_EQ(Theme().GetItems(ItemType::Prop), nullptr);
    EXPECT_EQ(Theme().GetSelected(ItemType::Prop), nullptr);
}

// Starting up sets no flag. The first GetSelected finds none, picks 8001 and flags it, so the
// empty check has to come before that call.
TEST_F(ThemeManagerTest, AFirstStartSelectsTheLowestIdOfAKind) {
    StartWith("");
    EXPECT_TRUE(Flagged(ItemType::ThemeCardBack).empty());
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeCardBack)), 8001);
    EXPECT_EQ(Flagged(ItemType::ThemeCardBack), (std::vector<int>{8001}));
}

struct KindCase {
    const char* name;
    ItemType kind;
    int pick;
    ClientEvent event;
};

// Takes the parameter through WithParamInterface because ThemeManagerTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class ThemeSelect : public ThemeManagerTest, public testing::WithParamInterface<KindCase> {};

// The bag loads before the player's statistics, so a theme above unlock level 1 must keep its
// flag while its level is not known yet.
TEST_P(ThemeSelect, SelectingRaisesTheKindsEventOnceAndSurvivesARestart) {
    const KindCase& c = GetParam();
    StartWith(TenGames);
    // The saved counts add up as 4 + 0 + 6 = 10. The level 5 cases depend on this, so the test
    // stops if the statistics were not read.
    ASSERT_EQ(game_->client().Game->GetTotalPlayCount(), 10);
    // Lets the default be chosen before the log listens, so the events seen below come from Select
    // alone.
    Theme().GetSelected(c.kind);
    {
        // The log lives in its own block so that it is gone before Restart destroys the client it
        // subscribed to.
        RefreshLog events(game_->client());
        Theme().Select(c.kind, c.pick);
        EXPECT_EQ(events.seen, std::vector<ClientEvent>{c.event});
    }
    EXPECT_EQ(Flagged(c.kind), std::vector<int>{c.pick});
    EXPECT_EQ(IdOf(Theme().GetSelected(c.kind)), c.pick);

    Restart();
    // Had the flag been dropped while loading, GetSelected would fall back to the lowest id, for
    // example 6001 instead of 6005.
    EXPECT_EQ(IdOf(Theme().GetSelected(c.kind)), c.pick);
    EXPECT_EQ(Flagged(c.kind), std::vector<int>{c.pick});
}

// No pick is the lowest id of its kind, so a fallback to the first item cannot pass for a kept
// selection.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ThemeSelect,
    testing::Values(KindCase{"Backdrop", ItemType::ThemeBackDrop, 6002, ClientEvent::BackdropRefresh},
                    KindCase{"BackdropOfLevel5", ItemType::ThemeBackDrop, 6005, ClientEvent::BackdropRefresh},
                    KindCase{"CardFront", ItemType::ThemeCardFront, 7002, ClientEvent::CardFrontRefresh},
                    KindCase{"CardFrontOfLevel5", ItemType::ThemeCardFront, 7003, ClientEvent::CardFrontRefresh},
                    KindCase{"CardBack", ItemType::ThemeCardBack, 8002, ClientEvent::CardBackRefresh},
                    KindCase{"CardBackOfLevel5", ItemType::ThemeCardBack, 8003, ClientEvent::CardBackRefresh}),
    [](const auto& info) { return std::string(info.param.name); });

struct FallbackCase {
    const char* name;
    int pick;
};

class ThemeFallback : public ThemeManagerTest, public testing::WithParamInterface<FallbackCase> {};

// A refused pick still clears the old flag and raises the event, leaving nothing flagged. The next
// GetSelected then flags 6001. Flagged must be read before GetSelected, or the empty state in
// between could not be seen.
TEST_P(ThemeFallback, SelectingWhatCannotBeSelectedFallsBackToTheFirstItem) {
    StartWith("");
    // Puts the flag on something other than the first item, so the fall back to 6001 is a visible
    // change.
    Theme().Select(ItemType::ThemeBackDrop, 6002);
    RefreshLog events(game_->client());
    Theme().Select(ItemType::ThemeBackDrop, GetParam().pick);
    EXPECT_EQ(events.seen, std::vector<ClientEvent>{ClientEvent::BackdropRefresh});
    EXPECT_TRUE(Flagged(ItemType::ThemeBackDrop).empty());
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeBackDrop)), 6001);
    EXPECT_EQ(Flagged(ItemType::ThemeBackDrop), std::vector<int>{6001});
}

// With no games played, 6003 is held but locked and 6004 is not in the bag. 9999 is no item at
// all, and 8001 exists but is a card back, not a backdrop.
INSTANTIATE_TEST_SUITE_P(Picks, ThemeFallback,
                         testing::Values(FallbackCase{"NotHeld", 6004}, FallbackCase{"Locked", 6003},
                                         FallbackCase{"NoSuchItem", 9999}, FallbackCase{"OtherKind", 8001}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeManagerTest, OnlyTheBackdropsAutomaticChoiceIsSaved) {
    StartWith("");
    Theme().autoBackdrop = true;
    Theme().autoCardBack = true;
    Theme().autoCardFront = true;
    Restart();
    // The default is false, so this fails too if the key was never written.
    EXPECT_TRUE(game_->SavedModule("ModTheme")->OptBool("IsAutoBackdropSet", false));
    EXPECT_TRUE(Theme().autoBackdrop);
    EXPECT_FALSE(Theme().autoCardBack);
    EXPECT_FALSE(Theme().autoCardFront);
    // Switching it off must be stored as well, or the saved true would come back on the next
    // start.
    Theme().autoBackdrop = false;
    Restart();
    EXPECT_FALSE(Theme().autoBackdrop);
}

// The backdrop's flag is left off, so its theme must stay while the other two change. The events
// come with the card back first and the card front second, whatever order the flags were set in.
TEST_F(ThemeManagerTest, ANewGameChangesTheKindsWhoseChoiceIsAutomaticInOrder) {
    StartWith("");
    const int backdrop = IdOf(Theme().GetSelected(ItemType::ThemeBackDrop));
    const int back = IdOf(Theme().GetSelected(ItemType::ThemeCardBack));
    const int front = IdOf(Theme().GetSelected(ItemType::ThemeCardFront));
    Theme().autoCardBack = true;
    Theme().autoCardFront = true;
    RefreshLog events(game_->client());
    Theme().RandomizeAutoThemes();
    EXPECT_EQ(events.seen, (std::vector<ClientEvent>{ClientEvent::CardBackRefresh, ClientEvent::CardFrontRefresh}));
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeBackDrop)), backdrop);
    // Certain in spite of the random draw, because the choice leaves out the current theme and
    // another one is open for each of the two kinds.
    EXPECT_NE(IdOf(Theme().GetSelected(ItemType::ThemeCardBack)), back);
    EXPECT_NE(IdOf(Theme().GetSelected(ItemType::ThemeCardFront)), front);
}

struct AutoCase {
    const char* name;
    ItemType kind;
    int current;
    // The ids that may be drawn while current is selected; current itself is not among them.
    std::set<int> eligible;
};

class ThemeAuto : public ThemeManagerTest, public testing::WithParamInterface<AutoCase> {};

// Draws 300 times from the same starting theme and collects the results. Comparing the whole set
// catches both a theme that is never drawn and one that should not be: the current, a locked or an
// unheld one.
TEST_P(ThemeAuto, TheAutomaticChoicePicksEveryEligibleThemeAndNothingElse) {
    const AutoCase& c = GetParam();
    StartWith(TenGames);
    Theme().autoBackdrop = true;
    Theme().autoCardBack = true;
    Theme().autoCardFront = true;
    std::map<int, int> picks;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        // Put back before each draw, since the previous round changed the selection and with it
        // the set of candidates.
        Theme().Select(c.kind, c.current);
        ASSERT_EQ(IdOf(Theme().GetSelected(c.kind)), c.current);
        // A different seed for each round, set right before the draw, makes the 300 results vary
        // yet come out the same on every run.
        Random::Seed(seed);
        Theme().RandomizeAutoThemes();
        ++picks[IdOf(Theme().GetSelected(c.kind))];
    }
    std::set<int> picked;
    for (const auto& [id, count] : picks) picked.insert(id);
    EXPECT_EQ(picked, c.eligible);
    // Roughly even: each of two candidates well above a third of the draws.
    for (const auto& [id, count] : picks) EXPECT_GT(count, 300 / static_cast<int>(c.eligible.size()) / 2) << id;
}

// Backdrops: 6003 needs 50 games and 6004 is not held. Card fronts and backs: all held, level 5 open.
INSTANTIATE_TEST_SUITE_P(Kinds, ThemeAuto,
                         testing::Values(AutoCase{"BackdropFromTheFirst", ItemType::ThemeBackDrop, 6001, {6002, 6005}},
                                         AutoCase{"BackdropFromTheSecond", ItemType::ThemeBackDrop, 6002, {6001, 6005}},
                                         AutoCase{"BackdropFromTheLast", ItemType::ThemeBackDrop, 6005, {6001, 6002}},
                                         AutoCase{"CardFront", ItemType::ThemeCardFront, 7001, {7002, 7003}},
                                         AutoCase{"CardBack", ItemType::ThemeCardBack, 8002, {8001, 8003}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeManagerTest, WithOneCandidateTheAutomaticChoiceAlwaysTakesIt) {
    // A first start: nothing above unlock level 0 is open.
    StartWith("");
    Theme().autoCardFront = true;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        // The current 7001 is left out and 7003 needs level 5, which leaves 7002 for all the
        // seeds.
        Theme().Select(ItemType::ThemeCardFront, 7001);
        Random::Seed(seed);
        Theme().RandomizeAutoThemes();
        EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeCardFront)), 7002);
    }
}

TEST_F(ThemeManagerTest, WithNothingElseToPickTheAutomaticChoiceDoesNothing) {
    // The other card backs are not held, or not yet unlocked on a first start.
    StartWith(R"({"ModBag":{"8002":{"Amount":0}}})");
    // Guards the premise: with games played, 8003 could be open and there would be something to
    // pick. 8002 is ruled out by its amount of 0 and 8001 by being the current one.
    ASSERT_EQ(game_->client().Game->GetTotalPlayCount(), 0);
    Theme().autoCardBack = true;
    RefreshLog events(game_->client());
    for (int i = 0; i < 20; ++i) Theme().RandomizeAutoThemes();
    // No candidate means no refresh either, so listeners do not redraw for an unchanged theme.
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(IdOf(Theme().GetSelected(ItemType::ThemeCardBack)), 8001);
}

// GetCardFace goes from the item id to its set, reads it and resolves the sprites before handing
// it out, so the sprite pointers can be used at once.
TEST_F(ThemeManagerTest, ACardFaceSetIsLoadedOnceWithItsSprites) {
    StartWith("");
    auto face = Theme().GetCardFace(7001);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->AtlasName, "CardFront_Plain");
    ASSERT_NE(face->Face, nullptr);
    EXPECT_EQ(face->Face->Name(), "face");
    EXPECT_EQ(face->NumOf(12)->Name(), "rank_12");
    EXPECT_EQ(face->SuitOf(3)->Name(), "suit_3");
    EXPECT_EQ(face->JQKOf(12, 3)->Name(), "court_12_3");
    ASSERT_EQ(face->Cards.size(), 52u);
    // Whole cards are named from 1 but stored from 0, so index 51 holds card_52.
    EXPECT_EQ(face->Cards[51]->Name(), "card_52");
    EXPECT_EQ(face->Face->Size().x, 4);
    EXPECT_NEAR(face->Red.r, 0xD3 / 255.0f, 1e-6);
    ASSERT_TRUE(face->Layout);
    EXPECT_EQ(face->Layout->Main, (CardFace::Rect{16, 80, 112, 112}));

    // The cached set answers even when its files are gone.
    game_->world().Assets().ClearCache();
    // Both steps are needed: with the asset cache cleared and the root pointing at a folder
    // without files, only the set kept by the theme manager can still answer. The comparison is of
    // pointers, so it must be the same object.
    game_->world().Assets().SetRootFolder(game_->world().Assets().RootFolder() / "nowhere");
    EXPECT_EQ(Theme().GetCardFace(7001), face);
}

TEST_F(ThemeManagerTest, AMissingOrBrokenSetIsLoggedAndGivesNothing) {
    StartWith("");
    // Created after the start, so lines logged while starting up are not counted.
    Engine::LogCapture log;
    EXPECT_EQ(Theme().GetCardFace(7002), nullptr);
    EXPECT_EQ(Theme().GetCardFace(7002), nullptr);
    // Two requests give two lines: a failed load is not remembered, and the next request tries
    // again.
    EXPECT_EQ(log.Count("Not exist sprite: CardFace/Lost"), 2u);
    EXPECT_EQ(Theme().GetCardFace(7003), nullptr);
    EXPECT_TRUE(log.Contains("[ModTheme] Card face set CardFace/Broken is broken: Suits is no list of 4 sprite names"));
    // Not a card front: nothing to load, nothing said.
    log.Clear();
    EXPECT_EQ(Theme().GetCardFace(6001), nullptr);
    EXPECT_EQ(Theme().GetCardFace(12345), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
