/*
 * Exercises the tree that card links form when one is attached to another. Column builds a pile
 * root with three cards lying on one another, and the tests query that tree, move part of it, try
 * moves it must refuse and let a link die inside it. Links are compared by address, so an
 * expectation names the very object and not just an equal card.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "rules/CardLink.h"

namespace {

// Card ids follow suit * 13 + rank: 15 is suit 1, rank 2, and 29 is suit 2, rank 3. The finished
// chain runs root, a, b, c.
struct Column {
    CardLink root;
    CardLink a{1, true, 0, 1};
    CardLink b{15, true, 1, 2};
    CardLink c{29, true, 2, 3};
    Column(int rootId = -105) {
        root.InitRoot(rootId);
        CardLink::Attach(a, root);
        CardLink::Attach(b, a);
        CardLink::Attach(c, b);
    }
};

}  // namespace

TEST(CardLink, RootKindsFollowThePileId) {
    struct Case {
        int id;
        bool tableu, foundation, deck;
    };
    for (Case c : {Case{-100, false, false, true}, Case{-300, false, false, true},
                   Case{-101, false, true, false}, Case{-104, false, true, false},
                   Case{-105, true, false, false}, Case{-111, true, false, false}}) {
        CardLink root;
        root.InitRoot(c.id);
        EXPECT_TRUE(root.isRoot);
        EXPECT_EQ(root.isTableu, c.tableu) << c.id;
        EXPECT_EQ(root.isFoundation, c.foundation) << c.id;
        EXPECT_EQ(root.isDeck, c.deck) << c.id;
        EXPECT_EQ(root.Rank, -1);
        EXPECT_FALSE(root.IsOppened);
        EXPECT_FALSE(root.IsRedSuit() || root.IsBlackSuit());
    }
}

TEST(CardLink, TreeQueriesOfAThreeCardColumn) {
    Column col;
    EXPECT_TRUE(col.root.HasChildCard());
    // GetChildesCard follows the chain to its last card and yields the link itself when nothing
    // lies on it, so an empty pile answers with its own root.
    EXPECT_EQ(col.root.GetChildesCard(), &col.c);
    EXPECT_EQ(col.a.GetChildCardsList(), (std::vector<CardLink*>{&col.b, &col.c}));
    EXPECT_TRUE(col.c.GetChildCardsList().empty());
    EXPECT_EQ(col.c.GetChildesCard(), &col.c);
    EXPECT_EQ(col.b.GetFirstChildCard(), &col.c);
    EXPECT_EQ(col.c.GetParentCard(), &col.b);
    EXPECT_EQ(col.c.GetRootCard(), &col.root);
    EXPECT_EQ(col.c.FirstCard(), &col.root);
    EXPECT_EQ(col.root.GetRootCard(), &col.root);
    // The upward queries part at a root: GetRootCard answers with the root itself, FirstCard with
    // null.
    EXPECT_EQ(col.root.FirstCard(), nullptr);
    EXPECT_TRUE(col.c.LiesOn(col.a));
    EXPECT_FALSE(col.a.LiesOn(col.c));
    EXPECT_FALSE(col.c.CardInFoundationStack());

    CardLink empty;
    empty.InitRoot(-106);
    EXPECT_FALSE(empty.HasChildCard());
    EXPECT_EQ(empty.GetChildesCard(), &empty);
}

TEST(CardLink, FoundationAndWasteQueries) {
    Column foundation(-103);
    EXPECT_TRUE(foundation.b.CardInFoundationStack());
    EXPECT_FALSE(foundation.root.CardInFoundationStack());
    Column waste(-300);
    EXPECT_TRUE(waste.c.CanClick());
    EXPECT_FALSE(waste.b.CanClick());
    Column column;
    EXPECT_FALSE(column.c.CanClick());
}

TEST(CardLink, AttachMovesTheWholeRun) {
    Column col;
    CardLink other;
    other.InitRoot(-107);
    // Only b changes its parent; c comes along because it hangs on b.
    ASSERT_TRUE(CardLink::Attach(col.b, other));
    EXPECT_FALSE(col.a.HasChildCard());
    EXPECT_EQ(other.GetChildesCard(), &col.c);
    EXPECT_EQ(col.c.GetRootCard(), &other);
}

TEST(CardLink, AttachRefusesCyclesAndRoots) {
    Column col;
    CardLink otherRoot;
    otherRoot.InitRoot(-106);
    struct Case {
        const char* what;
        CardLink& card;
        CardLink& target;
    };
    const Case cases[] = {
        {"onto itself", col.b, col.b},
        {"onto a card of its own run", col.a, col.c},
        {"onto the card directly on it", col.b, col.c},
        {"a pile root", col.root, otherRoot},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the log line of an earlier refusal from satisfying
        // this one.
        Engine::LogCapture log;
        EXPECT_FALSE(CardLink::Attach(c.card, c.target)) << c.what;
        EXPECT_TRUE(log.Contains("[CardLink]")) << c.what;
        EXPECT_EQ(col.root.GetChildCardsList(), (std::vector<CardLink*>{&col.a, &col.b, &col.c})) << c.what;
        EXPECT_FALSE(otherRoot.HasChildCard()) << c.what;
    }
}

TEST(CardLink, DestroyedLinkLeavesTheTree) {
    CardLink root;
    root.InitRoot(-105);
    CardLink top{3, true, 0, 3};
    {
        // middle dies at the end of this scope with top still lying on it, so both ties have to be
        // cut: root loses its child, and top ends up as its own root with no parent.
        CardLink middle{2, true, 0, 2};
        CardLink::Attach(middle, root);
        CardLink::Attach(top, middle);
    }
    EXPECT_FALSE(root.HasChildCard());
    EXPECT_EQ(top.GetParentCard(), nullptr);
    EXPECT_EQ(top.GetRootCard(), &top);
    EXPECT_EQ(top.FirstCard(), nullptr);
}

TEST(CardLink, TwoCardsOnOneForAMomentResolveToTheRemainingOne) {
    // Auto-complete drops the cards on a waste card onto the card under it, then sends that
    // waste card away: for that moment two cards lie on the same view.
    Column col(-300);
    // b still lies on a here, so the lookup has to pick the newcomer c out of two children.
    ASSERT_TRUE(CardLink::Attach(col.c, col.a));
    EXPECT_EQ(col.a.GetFirstChildCard(), &col.c);
    col.b.Detach();
    EXPECT_EQ(col.root.GetChildCardsList(), (std::vector<CardLink*>{&col.a, &col.c}));
    EXPECT_EQ(col.b.GetParentCard(), nullptr);
}
