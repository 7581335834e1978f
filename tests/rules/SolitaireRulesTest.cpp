/*
 * Checks the questions the game and the interface ask of the rules: whether a drop is legal, where
 * a tapped card goes, which step to hint, whether the game is won and what lies where. Most tests
 * are tables of small text fixtures, each case played on a fresh board, so cases cannot affect one
 * another. Where equal targets are chosen by chance, the random generator is seeded first, which
 * makes a failure repeatable. The last test looks at the model's stock list itself, whose order
 * carries the state of the draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "BoardFixture.h"
#include "TestDeals.h"
#include "engine/core/Log.h"
#include "foundation/util/Random.h"
#include "rules/CardLink.h"

using namespace TestDeals;

namespace {

// Gives " AH 2H 3H" and so on up to the king, ace first as a foundation is built. The leading
// space lets it follow "f1:" directly.
std::string Suit(char suit) {
    std::string line;
    for (char r : std::string("A23456789TJQK")) line += std::string(" ") + r + suit;
    return line;
}

// Card names start upper case ("TH"), pile names lower case ("t1").
int IdOf(const std::string& name) { return std::islower(name[0]) ? Pile(name) : Id(name); }

// A set drops the order of the targets, which the tests do not fix, since equal columns may come
// in either order.
std::set<int> TargetSet(const HeadlessTable& t, int card) {
    std::vector<int> v = t.Game().Rules().GetTargets(card);
    return {v.begin(), v.end()};
}

}  // namespace

// Asks CanMove alone, so no card is moved. Both names go through IdOf, which lets a pile root
// stand in the card's place too.
TEST(SolitaireRules, DropLegality) {
    struct Case {
        const char* what;
        const char* fixture;
        const char* card;
        const char* target;  // a card name or a pile name
        bool legal;
    };
    // An occupied pile is entered by its top card and not by its root: 2H is legal on AH but not
    // on f1, which holds that ace. A run such as 9S 8D may go to a column, but a foundation takes
    // single cards, so 9S goes home just when nothing lies on it.
    const Case cases[] = {
        {"king to an empty column", "t1: #2C KH", "KH", "t2", true},
        {"queen to an empty column", "t1: #2C QH", "QH", "t2", false},
        {"ace to an empty foundation", "t1: #2C AH", "AH", "f1", true},
        {"two onto a foundation root", "t1: 2H\nf1: AH", "2H", "f1", false},
        {"two onto its ace", "t1: 2H\nf1: AH", "2H", "AH", true},
        {"two onto an ace of the other suit", "t1: 2H\nf1: AD", "2H", "AD", false},
        {"black nine run onto a red ten", "t1: #5C 9S 8D\nt2: TH", "9S", "TH", true},
        {"same colour", "t1: 9S\nt2: TC", "9S", "TC", false},
        {"rank two higher", "t1: 9S\nt2: JH", "9S", "JH", false},
        {"run onto a foundation", "t1: 9S 8D\nf1: AS 2S 3S 4S 5S 6S 7S 8S", "9S", "8S", false},
        {"single card onto a foundation", "t1: 9S\nf1: AS 2S 3S 4S 5S 6S 7S 8S", "9S", "8S", true},
        {"ace from one foundation to another", "f1: AH", "AH", "f2", true},
        {"foundation top back to a column", "f1: AH 2H 3H\nt1: 4S", "3H", "4S", true},
        {"waste top to a column", "waste: 5D 6H\nt1: 7S\nt2: 6C", "6H", "7S", true},
        {"waste card under the top", "waste: 5D 6H\nt1: 7S\nt2: 6C", "5D", "6C", false},
        {"face-down card", "t1: #9S 8D\nt2: TH", "9S", "TH", false},
        {"foundation card under the top", "f1: AH 2H 3H\nt1: 3S", "2H", "3S", false},
        {"a pile root is no card", "t1: 9S\nt2: TH", "t1", "TH", false},
    };
    for (const Case& c : cases) {
        auto table = Position(c.fixture);
        EXPECT_EQ(table->Game().CanMove(IdOf(c.card), IdOf(c.target)), c.legal) << c.what;
    }
}

// Callers may pass ids that are not on the board. The queries then answer false, -1 or an empty
// list, so their results need no check beforehand.
TEST(SolitaireRules, UnknownIdsGetNoAnswer) {
    auto table = Position("t1: #2C KH\nwaste: 5D");
    const auto& rules = table->Game().Rules();
    EXPECT_FALSE(rules.CanMove(99, -106));
    EXPECT_FALSE(rules.CanMove(Id("KH"), 99));
    EXPECT_FALSE(rules.CanMove(Id("AS"), -101));  // a real card, but not on this table
    EXPECT_TRUE(rules.GetTargets(99).empty());
    EXPECT_FALSE(rules.HasTarget(99));
    EXPECT_EQ(rules.PickTarget(99), -1);
    EXPECT_EQ(rules.FaceDownParentId(99), -1);
    EXPECT_FALSE(rules.IsInTableau(99));
    EXPECT_FALSE(rules.IsInFoundation(0));
    EXPECT_EQ(table->Game().GetBelowId(99), -1);
    table->Game().SetThronMoved(99, true);
    table->Game().SetCommunityMoved(-105, true);

    // Taken before the three bad moves below, to show that they leave the table as it was.
    std::string before = BoardFixture::Describe(*table);
    Engine::LogCapture log;
    table->MoveCard(99, -105, true, false);
    table->MoveCard(Id("KH"), 99, true, false);
    // Logged once for the unknown card and once for the unknown target.
    EXPECT_EQ(log.Count("[HeadlessTable] no view for move"), 2u);
    // KH is known to the table, so this move gets past the lookup and is refused by the link
    // itself, which will not put a card on itself.
    table->MoveCard(Id("KH"), Id("KH"), true, false);
    EXPECT_TRUE(log.Contains("[CardLink] card 13 not put on 13"));
    EXPECT_EQ(BoardFixture::Describe(*table), before);
}

// Foundations are tried before columns. A card that can go home gets that one target, even when a
// column would take it as well.
TEST(SolitaireRules, TapTargetsFollowTheirOrder) {
    struct Case {
        const char* what;
        const char* fixture;
        const char* card;
        std::set<std::string> targets;
    };
    // 2H gets AH alone although 3C and 3S would both take it. A king gets the first empty column
    // from the left, and an ace the first empty foundation: with f1 and f2 taken, AC goes to f3. A
    // card with others on it cannot go home, so 2H under AC is offered 3S instead. An empty set
    // means that a tap does nothing.
    const Case cases[] = {
        {"ace to the first empty foundation, never a column", "f1: AH\nf2: AD\nt1: AC\nt3: 2D", "AC", {"f3"}},
        {"foundation before column", "f2: AH\nt1: 2H\nt2: 3C\nt3: 3S", "2H", {"AH"}},
        {"king to the first empty column", "t1: QS\nt2: #5D KH\nt4: JC\nt5: 9C\nt7: 2C", "KH", {"t3"}},
        {"king on a column root to another empty column", "t1: KH\nt2: 5C", "KH", {"t3"}},
        {"king with no empty column", "t1: KH\nt2: 5C\nt3: 5D\nt4: 5S\nt5: 5H\nt6: 6C\nt7: 6D", "KH", {}},
        {"every column of the other colour one higher", "t1: 6H\nt2: 7C\nt3: 7D\nt5: 7S", "6H", {"7C", "7S"}},
        {"ace in a foundation stays", "f1: AH\nt1: 2C", "AH", {}},
        {"foundation card back onto a column", "f1: AH 2H\nt1: 3C", "2H", {"3C"}},
        {"ace with no empty foundation onto a column", "f1: 3H\nf2: 3D\nf3: 3C\nf4: 3S\nt1: AH\nt2: 2C", "AH", {"2C"}},
        {"face-down card", "t1: #AH 2C", "AH", {}},
        {"waste card under the top", "waste: AH 2C", "AH", {}},
        {"foundation card under the top", "f1: AH 2H 3H\nt1: 3C", "2H", {}},
        {"run head with cards on it skips the foundations", "f1: AH\nt1: 2H AC\nt2: 3S", "2H", {"3S"}},
    };
    for (const Case& c : cases) {
        auto table = Position(c.fixture);
        std::set<int> expected;
        for (const std::string& t : c.targets) expected.insert(IdOf(t));
        // The set of targets must not depend on the seed; chance may decide the order alone.
        for (uint64_t seed = 0; seed < 20; ++seed) {
            Random::Seed(seed);
            EXPECT_EQ(TargetSet(*table, Id(c.card)), expected) << c.what;
        }
    }
    auto table = Position("t1: KH");
    // The root of a column and the stock are piles, not cards, so they have no targets.
    EXPECT_TRUE(table->Game().Rules().GetTargets(-105).empty());
    EXPECT_TRUE(table->Game().Rules().GetTargets(-100).empty());
}

// 6H fits on 7C and 7S; 7D has its own colour and 8C is two ranks higher. An even choice gives
// about 100 picks each in 200 runs, so the bound of 50 leaves wide room for chance while still
// catching a choice that favours one side.
TEST(SolitaireRules, EqualColumnsAreBothPickedOverManySeeds) {
    auto table = Position("t1: 6H\nt2: 7C\nt3: 7D\nt5: 7S\nt6: 8C");
    std::map<int, int> picks;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        Random::Seed(seed);
        picks[table->Game().PickTarget(Id("6H"))]++;
    }
    // Two keys mean that no seed gave -1 or one of the columns that do not fit.
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_GT(picks[Id("7C")], 50);
    EXPECT_GT(picks[Id("7S")], 50);
}

// At most one step is suggested. The waste top comes before the column cards, and the stock is
// turned to when no card move helps.
TEST(SolitaireRules, HintSuggestsOneStepInItsOrder) {
    using K = MoveStepKind;
    struct Case {
        const char* what;
        const char* fixture;
        // Steps already made, given as card, target, former parent and a flag.
        std::vector<StepRecord> log;
        std::vector<MoveStep> hint;
    };
    // A logged step blocks a hint when both card and target match: 8D to 9S is skipped and 4C to
    // 5H comes next, while a logged 8D to 9C blocks nothing. A king on a column root gets no hint,
    // though a tap would move it, since an empty column would just change places. ShiftDeckOnce
    // names the stock's top card, or -100 when the waste is to be turned back.
    const Case cases[] = {
        {"waste top before a column ace", "waste: 5D\nt1: 6C\nt2: #9H AS", {}, {{K::Move, Id("5D"), Id("6C")}}},
        {"column ace to the first empty foundation", "t1: #3H AS\nf1: AH", {}, {{K::Move, Id("AS"), -102}}},
        {"column top to its foundation", "f1: AH\nt1: #9C 2H\nt2: 5S\nt3: 3C", {}, {{K::Move, Id("2H"), Id("AH")}}},
        {"face-up column card", "t1: #KC 8D\nt2: 9S\nt3: #2H 4C\nt4: 5H", {}, {{K::Move, Id("8D"), Id("9S")}}},
        {"a logged step is not suggested again", "t1: #KC 8D\nt2: 9S\nt3: #2H 4C\nt4: 5H",
         {{Id("8D"), Id("9S"), Id("KC"), false}}, {{K::Move, Id("4C"), Id("5H")}}},
        {"the same card to another place is no repeat", "t1: #KC 8D\nt2: 9S",
         {{Id("8D"), Id("9C"), Id("KC"), false}}, {{K::Move, Id("8D"), Id("9S")}}},
        {"a king on a column root stays", "t1: KH", {}, {}},
        {"a king on a face-down card moves", "t1: #5C KH", {}, {{K::Move, Id("KH"), -106}}},
        {"stock top when nothing else helps", "stock: 3D 9C\nt1: #4S 2H", {}, {{K::ShiftDeckOnce, Id("9C")}}},
        {"turn the waste back", "waste: 9C\nt1: 2H", {}, {{K::ShiftDeckOnce, -100}}},
        {"nothing to do", "t1: 2H", {}, {}},
    };
    for (const Case& c : cases) {
        auto table = Position(c.fixture);
        PileRecord log{0, c.log};
        EXPECT_EQ(table->Game().FindHint(&log), c.hint) << c.what;
        // No log and an empty log must lead to the same hint.
        if (c.log.empty()) {
            EXPECT_EQ(table->Game().FindHint(nullptr), c.hint) << c.what;
        }
    }
}

TEST(SolitaireRules, WinAndOpenTableau) {
    std::string won = "f1:" + Suit('H') + "\nf2:" + Suit('D') + "\nf3:" + Suit('C') + "\nf4:" + Suit('S');
    EXPECT_TRUE(Position(won)->Game().IsWon());
    // Cuts the three characters " KS" off the last foundation and puts the king on a column, so 51
    // cards at home are not yet a win.
    std::string almost = won.substr(0, won.size() - 3) + "\nt1: KS";
    EXPECT_FALSE(Position(almost)->Game().IsWon());

    // An empty tableau counts as open. Face-down cards in the stock do not matter, but a single
    // one in any column does, even the last.
    EXPECT_TRUE(Position("")->Game().AllTableauOpened());
    EXPECT_TRUE(Position("t1: 2H 3C\nstock: 5D")->Game().AllTableauOpened());
    EXPECT_FALSE(Position("t1: 2H\nt7: #4D 3C")->Game().AllTableauOpened());
}

TEST(SolitaireRules, TreeQueries) {
    auto table = Position("t1: #2H 3C\nt2: 4D 5S\nf1: AH\nwaste: 9D\nstock: 8C 7C");
    const auto& rules = table->Game().Rules();
    // The answer is the face-down card directly below: 2H for 3C. 5S lies on an open card and 4D
    // on the root, so both give -1.
    EXPECT_EQ(rules.FaceDownParentId(Id("3C")), Id("2H"));
    EXPECT_EQ(rules.FaceDownParentId(Id("5S")), -1);
    EXPECT_EQ(rules.FaceDownParentId(Id("4D")), -1);
    // A pile's root counts as part of its area, just like the cards on it.
    EXPECT_TRUE(rules.IsInTableau(-105));
    EXPECT_TRUE(rules.IsInTableau(Id("5S")));
    EXPECT_FALSE(rules.IsInTableau(Id("9D")));
    EXPECT_TRUE(rules.IsInFoundation(-104));
    EXPECT_TRUE(rules.IsInFoundation(Id("AH")));
    EXPECT_FALSE(rules.IsInFoundation(Id("3C")));
    // Two cards are left to draw; 9D in the waste is not counted.
    EXPECT_EQ(rules.StockViewCount(), 2);
    EXPECT_FALSE(rules.IsStockEmpty());
    EXPECT_TRUE(Position("waste: 9D")->Game().IsStockEmpty());
}

// The model holds drawn and undrawn cards in one list with the next card to draw at the front. A
// draw opens that card and moves it to the back, and undoing it does the reverse.
TEST(SolitaireRules, DrawRotatesTheModelStock) {
    auto table = Position("stock: 3D 2D AD");
    SolitaireGame& game = table->Game();
    auto ids = [&] {
        std::vector<int> v;
        // An opened card is written as a negative id, so one comparison covers both order and
        // face.
        for (const Card& c : game.Board().Piles()[0].Cards) v.push_back(c.Id * (c.IsOpened ? -1 : 1));
        return v;
    };
    EXPECT_EQ(game.Draw(), Id("AD"));
    // The list starts as AD 2D 3D; drawing AD leaves 2D 3D and puts AD, now open, behind them.
    EXPECT_EQ(ids(), (std::vector<int>{Id("2D"), Id("3D"), -Id("AD")}));
    game.UndoDraw();
    EXPECT_EQ(ids(), (std::vector<int>{Id("AD"), Id("2D"), Id("3D")}));
    game.Draw();
    game.Draw();
    game.Draw();
    // After as many draws as there are cards the order is the first one again, with all of them
    // open.
    EXPECT_EQ(ids(), (std::vector<int>{-Id("AD"), -Id("2D"), -Id("3D")}));
    // Closing the cards is enough to start over, as the order already fits.
    game.SetStockOpened(false);
    EXPECT_EQ(ids(), (std::vector<int>{Id("AD"), Id("2D"), Id("3D")}));

    // With one card, front and back are the same place, so opening it is the whole change.
    auto one = Position("stock: 9C");
    EXPECT_EQ(one->Game().Draw(), Id("9C"));
    EXPECT_TRUE(one->Game().Board().Piles()[0].Cards[0].IsOpened);

    auto none = Position("t1: 9C");
    EXPECT_EQ(none->Game().Draw(), -1);
    EXPECT_TRUE(none->Game().Board().Piles()[0].Cards.empty());
}
