/*
 * Checks that the pictures on the 52 card views follow the player's look settings. One test picks
 * a front and a back through the theme manager, the other changes the saved letter size and
 * dispatches its event. Both read the views straight afterwards without stepping the clock, so the
 * redraw has to finish inside the call.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "client/EventManager.h"
#include "engine/ui/Image.h"
#include "progress/CardFace.h"
#include "progress/ThemeManager.h"
#include "table/view/CardImage.h"

namespace {

// Twenty games played unlock the second card front and the second back.
std::string Seasoned() { return R"({"ModGame":{"Stats":{"PlayCount":[20,0,0,0,0,0]}}})"; }

TEST(CardLook, ChangingTheFrontOrTheBackRedrawsEveryCardAtOnce) {
    TableFixture f(1080, 1920, Seasoned());
    ASSERT_TRUE(f.Start());
    ThemeManager& themes = *f.client().Theme;
    themes.Select(ItemType::ThemeCardFront, 7002);
    const std::shared_ptr<const CardFace> bold = themes.GetCardFace(7002);
    ASSERT_TRUE(bold);
    ASSERT_EQ(bold->Theme, "Bold");
    for (int id = 1; id <= 52; ++id) {
        const CardImage& look = *f.View(id)->cardImage();
        const CardItem& card = *f.View(id);
        ASSERT_EQ(look.Face->GetSprite(), bold->Face) << id;
        EXPECT_EQ(look.Rank->GetSprite(), bold->NumOf(card.Rank())) << id;
        EXPECT_EQ(look.Suit->GetSprite(), bold->SuitOf(card.Suit())) << id;
    }
    themes.Select(ItemType::ThemeCardBack, 8002);
    for (int id = 1; id <= 52; ++id) EXPECT_EQ(f.View(id)->cardImage()->Back->GetSprite()->Name(), "back_red") << id;
}

TEST(CardLook, TheLetterSizeScalesTheRankUpAndTheSignsDown) {
    TableFixture f;
    ASSERT_TRUE(f.Start());
    struct Case {
        float saved;
        float rank;
    };
    // A saved size out of range is drawn at the nearer end.
    for (const Case c : {Case{1.2f, 1.2f}, Case{0.8f, 0.8f}, Case{1.5f, 1.2f}, Case{0.1f, 0.8f}, Case{1, 1}}) {
        // The event carries no size, so the value has to be in the saved data before the dispatch.
        f.data().LetterSize = c.saved;
        f.client().Event->Dispatch(ClientEvent::LetterSizeRefresh);
        const CardImage& look = *f.View(7)->cardImage();
        EXPECT_FLOAT_EQ(look.Rank->GetNode().LocalScale().x, c.rank) << c.saved;
        // The signs mirror the rank around 1: a saved 1.5 gives rank 1.2 and signs 2 - 1.2 = 0.8,
        // a saved 0.1 gives 0.8 and 1.2.
        EXPECT_FLOAT_EQ(look.Suit->GetNode().LocalScale().x, 2 - c.rank) << c.saved;
        EXPECT_FLOAT_EQ(look.Main->GetNode().LocalScale().y, 2 - c.rank) << c.saved;
    }
}

}  // namespace
