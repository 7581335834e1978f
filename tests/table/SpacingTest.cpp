/*
 * Checks the distances between cards in a column and the place of everything on the table across
 * screen shapes. The first tests call CardDistance::Compute directly or watch when a column is
 * spaced again. The later ones load a saved board with a very long column, force its spacing, let
 * the moves settle and measure the canvas rectangles of the views. ExpectLaidOut holds the checks
 * shared by the tests that look at a whole board, and it needs at least three waste cards. Canvas
 * y grows upwards, so a rectangle's y is its lower edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "Boards.h"
#include "TableFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "table/TableLayout.h"
#include "table/view/CardDistance.h"
#include "table/view/CardImage.h"

namespace {

// Views for CardDistance::Compute: a column of cards with the given face states.
class Column {
public:
    // Borrows the fixture's own card views, starting at id 1, and turns them up or down as asked.
    // The cards are not linked to each other; only their order in the list makes them a column. At
    // most 52 states make sense, one per card.
    explicit Column(TableFixture& f, std::vector<bool> open) {
        int id = 1;
        for (bool o : open) {
            CardItem* card = f.View(id++);
            card->OpenCard(o);
            cards.push_back(card);
        }
    }
    std::vector<CardItem*> cards;
};

TEST(Spacing, ALongColumnSqueezesOnlyItsFaceUpGaps) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    std::vector<bool> open(13, true);
    open[0] = false;
    const CardDistance::Spacing s = CardDistance::Compute(Column(f, open).cards, true, 900);
    // Thirteen cards have twelve gaps, gap i lying between cards i and i + 1. Gap 0 follows the
    // face-down card and keeps its 40, while the eleven others shrink to 60, so the gaps take 40 +
    // 11 * 60 = 700 of the 900 units.
    ASSERT_EQ(s.gaps.size(), 12u);
    EXPECT_FALSE(s.openPair[0]);
    EXPECT_EQ(s.gaps[0], -40);
    for (size_t i = 1; i < 12; ++i) EXPECT_FLOAT_EQ(s.gaps[i], -60) << i;
    // Landscape keeps the gap after a face-down card at 20; a tiny height stops at 1 unit.
    const CardDistance::Spacing tight = CardDistance::Compute(Column(f, open).cards, false, 100);
    EXPECT_EQ(tight.gaps[0], -20);
    EXPECT_EQ(tight.gaps[5], CardDistance::MinGap);
    // Room enough: nothing squeezed.
    const CardDistance::Spacing roomy = CardDistance::Compute(Column(f, open).cards, true, 2000);
    EXPECT_EQ(roomy.gaps[5], CardDistance::FaceUpGap);
}

TEST(Spacing, AnUnchangedColumnIsNotSpacedAgainUnlessAsked) {
    TableFixture f(1080, 1920, Boards::Save(Boards::ThirteenUp()));
    ASSERT_TRUE(f.Start());
    CardItem& root = *f.View(Piles::Column(0));
    CardItem& fifth = *f.View(f.Pile(Piles::Column(0))[4]);
    root.CheckDistance(true);
    ASSERT_TRUE(f.Settle());
    const float gap = fifth.GetNode().LocalPosition().y;
    // Moves the card by hand to a place no spacing would give it. If it is still there after
    // CheckDistance(false), the column was skipped; the forced call must bring it back.
    fifth.GetNode().SetLocalPosition({0, gap + 30, 0});
    root.CheckDistance(false);
    ASSERT_TRUE(f.Settle());
    EXPECT_FLOAT_EQ(fifth.GetNode().LocalPosition().y, gap + 30);
    root.CheckDistance(true);
    ASSERT_TRUE(f.Settle());
    EXPECT_NEAR(fifth.GetNode().LocalPosition().y, gap, 0.01);
}

TEST(Spacing, PortraitHeightIsMeasuredInLayoutUnitsWhateverThePixels) {
    TableFixture big(1080, 1920);
    // Exactly half of the other screen in both directions, so only the pixel count differs and not
    // the shape.
    TableFixture small(540, 960);
    ASSERT_TRUE(big.Start());
    ASSERT_TRUE(small.Start());
    EXPECT_GT(big.table().GameHeight(), 1000);
    EXPECT_FLOAT_EQ(small.table().GameHeight(), big.table().GameHeight());
}

TEST(Spacing, LandscapeHeightFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float height;
    };
    // The pixel height is 1080 in all three cases, so the width alone changes the result: the
    // narrower the screen, the more height the layout gets.
    for (const Case c : {Case{2160, 1080, 780}, Case{1620, 1080, 925.6f}, Case{1296, 1080, 1107}}) {
        TableFixture f(c.w, c.h);
        ASSERT_TRUE(f.Start());
        EXPECT_NEAR(f.table().GameHeight(), c.height, 0.01) << c.w << "x" << c.h;
    }
}

TEST(Spacing, TheSameHeightAgainSpacesNothing) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    CardDistance& d = *f.View(Piles::Column(6))->distancer;
    // Setting the height it already has must not mark the columns for spacing. One unit more does,
    // and the pending flag can be read without stepping the clock.
    f.table().SetGameHeight(f.table().GameHeight());
    EXPECT_FALSE(d.SpacingPending());
    f.table().SetGameHeight(f.table().GameHeight() + 1);
    EXPECT_TRUE(d.SpacingPending());
}

// Every card and place shows whole and clear of the head-up display's bars; the columns do
// not touch; the waste's top three fan out without covering the stock or a foundation.
void ExpectLaidOut(TableFixture& f, const std::string& what) {
    const bool portrait = f.world().Screen().IsPortrait();
    const Engine::Vec2 canvas = f.world().Screen().CanvasSize();
    // The usable band runs from the bottom bar's height up to the canvas height less the top bar.
    const float top = canvas.y - TableLayout::TopBar(portrait);
    const float bottom = TableLayout::BottomBar(portrait);
    auto bounds = [](const CardItem& v) { return Engine::Graphic::CanvasBoundsOf(v.GetNode()); };
    // Negative ids are places and positive ones cards. The range has holes, and ids without a view
    // are skipped.
    for (int id = -300; id <= 52; ++id) {
        const CardItem* v = f.View(id);
        if (!v) continue;
        const Engine::Rect r = bounds(*v);
        EXPECT_GE(r.x, 0) << what << " view " << id;
        // The small allowance absorbs rounding in the float positions, here and in the checks
        // below.
        EXPECT_LE(r.x + r.width, canvas.x + 0.01) << what << " view " << id;
        EXPECT_GE(r.y, bottom - 0.01) << what << " view " << id;
        EXPECT_LE(r.y + r.height, top + 0.01) << what << " view " << id;
    }
    for (int i = 0; i + 1 < 7; ++i) {
        const Engine::Rect a = bounds(*f.View(Piles::Column(i)));
        const Engine::Rect b = bounds(*f.View(Piles::Column(i + 1)));
        EXPECT_LT(a.x + a.width, b.x) << what << " columns " << i;
    }
    const std::vector<int> waste = f.Pile(Piles::Waste);
    ASSERT_GE(waste.size(), 3u) << what;
    const size_t n = waste.size();
    // Third from the top, the left end of the fan; the card two places later must lie 150 units to
    // its right in either hand setting.
    const Engine::Rect w0 = bounds(*f.View(waste[n - 3]));
    const Engine::Rect w2 = bounds(*f.View(waste[n - 1]));
    EXPECT_NEAR(w2.x - w0.x, 150, 0.5) << what;
    std::vector<int> others{Piles::Stock};
    for (int i = 0; i < 4; ++i) others.push_back(Piles::Foundation(i));
    for (int i = 0; i < 7; ++i) others.push_back(Piles::Column(i));
    for (int id : others) {
        const Engine::Rect o = bounds(*f.View(id));
        // The fan is treated as one rectangle, 150 units wider than a card. Two rectangles are
        // apart as soon as one lies wholly left of, right of, below or above the other, so a
        // single true condition is enough.
        const bool apart = w0.x + 150 + w0.width <= o.x || o.x + o.width <= w0.x || w0.y >= o.y + o.height ||
                           o.y >= w0.y + w0.height;
        EXPECT_TRUE(apart) << what << " the waste fan covers " << id;
    }
}

// Size in pixels, with the shape's name for failure messages.
struct Screen {
    int w, h;
    const char* name;
};
const Screen Screens[] = {{1080, 2520, "9:21"}, {1080, 1920, "9:16"}, {1440, 1920, "3:4"},
                          {2520, 1080, "21:9"}, {1920, 1080, "16:9"}, {1920, 1440, "4:3"}};

TEST(Spacing, EveryBoardFitsEveryScreenInBothHands) {
    for (const Screen& s : Screens) {
        for (bool left : {false, true}) {
            for (const auto& board : {Boards::LongestColumn(), Boards::ThirteenUp()}) {
                const std::string what = std::string(s.name) + (left ? " left-handed" : "");
                // The hand setting goes in through the fixture's callback, so it is there before
                // Start lays the table out. Six screens, two hands and two boards make 24 tables.
                TableFixture f(s.w, s.h, Boards::Save(board), [left](GameDataManager& d) { d.IsLeftHandSet = left; });
                ASSERT_TRUE(f.Start()) << what;
                // Forced, so that the columns are spaced for this screen even if they count as
                // unchanged. ThirteenUp has its long pile in column 0.
                f.table().GetScene().TableuStacks[6]->CheckDistance(true);
                f.table().GetScene().TableuStacks[0]->CheckDistance(true);
                ASSERT_TRUE(f.Settle()) << what;
                ExpectLaidOut(f, what);
            }
        }
    }
}

// Under the card that lies on it, a face-up card shows only its top strip: both corner signs
// must fit in it whole, however far the column is squeezed, or a Q reads as an O and a J as an I.
TEST(Spacing, EveryCoveredFaceUpCardShowsItsCornerSignsWholeOnEveryScreen) {
    for (const Screen& s : Screens) {
        for (const auto& [name, board] : {std::pair{"six down, thirteen up", Boards::LongestColumn()},
                                          std::pair{"thirteen up", Boards::ThirteenUp()}}) {
            const std::string what = std::string(s.name) + ", " + name;
            TableFixture f(s.w, s.h, Boards::Save(board));
            ASSERT_TRUE(f.Start()) << what;
            for (const auto& column : f.table().GetScene().TableuStacks) column->CheckDistance(true);
            ASSERT_TRUE(f.Settle()) << what;
            int covered = 0;
            for (int column = 0; column < 7; ++column) {
                for (int id : f.Pile(Piles::Column(column))) {
                    const CardItem& card = *f.View(id);
                    const CardItem* above = card.childCard();
                    // Face-down cards have no signs to read, and the top card of a column is not
                    // covered.
                    if (!card.IsOppened() || !above) continue;
                    ++covered;
                    const Engine::Rect next = Engine::Graphic::CanvasBoundsOf(above->GetNode());
                    // Everything of the lower card beneath this edge is hidden. With the edge at
                    // 500, a sign whose lower edge is at 498 runs 2 units under the next card and
                    // fails.
                    const float strip = next.y + next.height;  // the covering card's top edge
                    for (const Engine::Image* sign : {card.cardImage()->Rank.Get(), card.cardImage()->Suit.Get()}) {
                        ASSERT_NE(sign, nullptr) << what;
                        const Engine::Rect r = Engine::Graphic::CanvasBoundsOf(sign->GetNode());
                        EXPECT_GE(r.y, strip - 0.01) << what << ": card " << id << "'s " << sign->GetNode().Name()
                                                      << " sign runs " << strip - r.y << " units under the next card";
                    }
                }
            }
            // Thirteen face-up cards in one column give twelve covered ones. The count also keeps
            // the test from passing when the loops find nothing to measure.
            EXPECT_EQ(covered, 12) << what;
        }
    }
}

TEST(Spacing, TurningTheScreenLaysTheTableOutAgain) {
    TableFixture f(1080, 1920, Boards::Save(Boards::LongestColumn()));
    ASSERT_TRUE(f.Start());
    f.SetScreen(1920, 1080);
    // The step lets the table notice the new size; only then is there a move for Settle to wait
    // for.
    f.clock().Step();
    ASSERT_TRUE(f.Settle());
    ExpectLaidOut(f, "turned to landscape");
    // No event is sent here: the changed setting alone has to be picked up on the next step.
    f.data().IsLeftHandSet = true;
    f.clock().Step();
    ASSERT_TRUE(f.Settle());
    ExpectLaidOut(f, "then left-handed");
}

}  // namespace
