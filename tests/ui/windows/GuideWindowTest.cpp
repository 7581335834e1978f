/*
 * Drives the real guide window through simulated pointer input and a test clock, then reads back
 * its page index, dots, buttons and scroll position. Open must come first in a test, because the
 * other helpers reach the window through the pointer it stores. Input goes to the world's pointer,
 * and seconds of clock time then let the scrolling settle before anything is checked. One test
 * builds a small scroll view of its own to pin down the tap rule apart from the window's layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbedHudFixture.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/PointerInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/ScrollViewAutoAlign.h"
#include "ui/windows/Window_Guide.h"

using namespace Engine;

namespace {

constexpr int GuideId = WindowId(WindowEnum::Guide);

struct GuideWindowTest : ::testing::Test, ProbedHudFixture {
    Window_Guide* guide = nullptr;

    void SetUp() override {
        clock.SetFrameSeconds(0.02);
        // The hooks are one shared object reached through a static call, so they are reset here
        // and again in TearDown. A hook set by one test would otherwise still be in place for the
        // next.
        GameFlowHooks::Current() = GameFlowHooks::Defaults();
        StartClientAndHud();
    }
    void TearDown() override { GameFlowHooks::Current() = GameFlowHooks::Defaults(); }

    Window_Guide& Open() {
        // The cast is unchecked, so the id must stay registered with Window_Guide. The second that
        // follows lets the opening finish before a test touches the window.
        guide = static_cast<Window_Guide*>(manager->Show(GuideId));
        EXPECT_NE(guide, nullptr);
        Seconds(1);
        return *guide;
    }
    ScrollViewAutoAlign& Pages() { return *guide->svAutoAlign; }
    // The result of the search is dereferenced at once, so a path must exist in the template. Test
    // for null through Root().Find where a node may be absent.
    Node& Find(const std::string& path) { return *guide->Root().Find(path); }
    Vec2 Centre(const std::string& path) { return Find(path).RectCenterWorld().XY(); }
    Node& Content() { return Find("Content/Infos/Viewport/Content"); }
    // A swipe across the middle of the pages, all within one frame.
    void Swipe(float dx) {
        const Vec2 from = Centre("Content/Infos");
        world->Pointer().Drag(from, from + Vec2{dx, 0}, 6);
        Seconds(3);
    }
    void GoTo(int page) {
        Pages().SetTargetPage(page);
        Seconds(3);
        // A fatal failure here returns only from this helper, and the calling test carries on with
        // the wrong page.
        ASSERT_EQ(guide->currentIndex, page);
    }
    // The dots are named from 1 while pages count from 0, so page 2 belongs to the dot named "3".
    Color Dot(int k) { return Find("Content/Bottom/Points/" + std::to_string(k)).Get<Graphic>()->GetColor(); }
    bool Interactable(const std::string& path) { return Find(path).Get<Selectable>()->Interactable(); }
    std::string SkipText() { return Find("Content/Bottom/BtnSkip/Text").Get<Text>()->GetText(); }
};

}  // namespace

TEST_F(GuideWindowTest, QuickSwipesStepOnePageAndNeverLeaveThePagesThereAre) {
    struct Case {
        int from;
        float dx;
        int to;
    };
    const Case cases[] = {
        {0, -200, 1},  // a swipe to the left shows the next page
        {3, -200, 3},  // past the last page there is none
        {0, 200, 0},   // before the first neither
        {2, 200, 1},
        {1, -100, 1},  // too short for a swipe: the nearest page stays
        {1, 100, 1},
    };
    Open();
    for (const Case& c : cases) {
        // Each case starts from its own page, so the outcome of one row does not feed the next.
        // The first row ends on page 1 and the second is still swiped from page 3.
        GoTo(c.from);
        Swipe(c.dx);
        EXPECT_EQ(guide->currentIndex, c.to) << c.from << " by " << c.dx;
        // The window's index and the scroll view's target are separate values and must agree. The
        // content then lies one pitch to the left per page: page 3 rests at minus three pitches,
        // within 6 units.
        EXPECT_EQ(Pages().TargetPage(), c.to) << c.from << " by " << c.dx;
        EXPECT_NEAR(Content().AnchoredPosition().x, -Window_Guide::PortraitPitch * static_cast<float>(c.to), 6)
            << c.from << " by " << c.dx;
    }
}

TEST_F(GuideWindowTest, ASlowDragSettlesOnTheNearestPage) {
    Open();
    const Vec2 from = Centre("Content/Infos");
    world->Pointer().Press(from);
    // Thirty moves of 20 units, one per frame, add up to 600 units. The release is at the last
    // point reached, so it adds no travel of its own.
    for (int i = 1; i <= 30; ++i) {
        world->Pointer().MoveTo(from - Vec2{20.0f * static_cast<float>(i), 0});
        clock.Step();
    }
    world->Pointer().Release(from - Vec2{600, 0});
    Seconds(3);
    EXPECT_EQ(guide->currentIndex, 1);
}

TEST_F(GuideWindowTest, TheDotsButtonsAndSkipTextFollowThePage) {
    Open();
    EXPECT_EQ(guide->currentIndex, 0);
    EXPECT_FALSE(Interactable("Content/Bottom/BtnPre"));
    // The previous button on the first page keeps it.
    guide->BtnPre();
    Seconds(1);
    EXPECT_EQ(guide->currentIndex, 0);
    // The tap at the end of each round is what turns the page, and the check at the top of the
    // next round confirms it. Rounds 0 to 2 step forward, and round 3 taps the same button as
    // "SKIP" and closes the window.
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(guide->currentIndex, page);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Dot(k), k == page + 1 ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0.4f)) << page << " dot " << k;
        EXPECT_EQ(Interactable("Content/Bottom/BtnPre"), page > 0);
        EXPECT_EQ(Interactable("Content/Bottom/BtnNext"), page < 3);
        EXPECT_EQ(SkipText(), page < 3 ? "NEXT" : "SKIP");
        world->Pointer().Tap(Find("Content/Bottom/BtnSkip"));
        Seconds(1);
    }
    // Skip on the last page closed it.
    EXPECT_FALSE(guide->IsOpen());
    EXPECT_FALSE(Game().IsNeeShowGuide);
}

TEST_F(GuideWindowTest, APlainTapOnAPageGoesToThatPageWhereverOnThePageItLands) {
    // Three pages side by side in view, each with a picture of its own on top.
    Put("Windows/Test_Pages", R"({"stretch": true, "children": [{"name": "View", "size": [900, 300],
        "elements": [{"type": "Image"},
                     {"type": "ScrollViewAutoAlign", "centerEle": 1, "distanceBetweenEles": 300,
                      "elements": ["Content/A", "Content/B", "Content/C"]},
                     {"type": "ScrollRect", "axis": "Horizontal", "content": "Content", "movement": "Unrestricted",
                      "inertia": false}],
        "children": [{"name": "Content", "size": [900, 300], "children": [
            {"name": "A", "pos": [-300, 0], "size": [280, 280], "elements": [{"type": "Image"}],
             "children": [{"name": "Art", "size": [100, 100], "elements": [{"type": "Image"}]}]},
            {"name": "B", "size": [280, 280], "elements": [{"type": "Image"}],
             "children": [{"name": "Art", "size": [100, 100], "elements": [{"type": "Image"}]}]},
            {"name": "C", "pos": [300, 0], "size": [280, 280], "elements": [{"type": "Image"}],
             "children": [{"name": "Art", "size": [100, 100], "elements": [{"type": "Image"}]}]}]}]}]})");
    auto t = world->Assets().Load<Template>(Template::AssetKind, "Windows/Test_Pages");
    ASSERT_NE(t, nullptr);
    Node* root = world->Instantiate(*t);
    root->SetAnchors({0, 0}, {1, 1});
    clock.Step();
    auto* pages = root->Find("View")->Get<ScrollViewAutoAlign>();
    ASSERT_NE(pages, nullptr);
    std::vector<int> ended;
    // Connected after the view has settled on its start page, so the list holds just the pages
    // reached by the two taps below.
    pages->OnEndPage = [&](int i) { ended.push_back(i); };
    ASSERT_EQ(pages->TargetPage(), 1);
    // On the page's own picture, not only beside it; a few units of travel are still a tap.
    world->Pointer().Tap(*root->Find("View/Content/C/Art"));
    Seconds(3);
    EXPECT_EQ(pages->TargetPage(), 2);
    // C sits at 300 within the content, so the content moves to -300 to bring it to the middle.
    EXPECT_NEAR(root->Find("View/Content")->AnchoredPosition().x, -300, 6);
    // Read after the first move, since the content has carried A along. The offset of 60 is
    // outside the picture, which reaches 50 from the centre, but inside the page, which reaches
    // 140.
    const Vec2 a = root->Find("View/Content/A")->RectCenterWorld().XY() + Vec2{60, 60};
    world->Pointer().Drag(a, a + Vec2{6, 0}, 2);
    Seconds(3);
    EXPECT_EQ(pages->TargetPage(), 0);
    EXPECT_EQ(ended, (std::vector<int>{2, 0}));
}

TEST_F(GuideWindowTest, TheFirstRunGuideIgnoresTheBackdropUntilItsOwnButtonClosesIt) {
    ASSERT_TRUE(Game().IsNeeShowGuide);
    Open();
    Node* backdrop = guide->Root().Find("Component_AlphaBG/AlphaBG");
    ASSERT_NE(backdrop, nullptr);
    // Far enough above the middle to hit the backdrop and not the window's content. The same point
    // is tapped in both halves, so the difference in outcome comes from the first-run flag.
    const Vec2 edge = backdrop->RectCenterWorld().XY() + Vec2{0, 900};
    world->Pointer().Tap(edge);
    Seconds(1);
    EXPECT_TRUE(guide->IsOpen());
    EXPECT_TRUE(Game().IsNeeShowGuide);

    world->Pointer().Tap(Find("Content/Title/BtnClose"));
    Seconds(1);
    EXPECT_FALSE(guide->IsOpen());
    EXPECT_FALSE(Game().IsNeeShowGuide);
    EXPECT_EQ(hud->got.back(), Window_Main_MsgEnum::ReleaseUI);
    EXPECT_EQ(Component_AlphaBG::Owner(), nullptr);

    // Opened again later (from the settings), the backdrop closes it.
    Open();
    EXPECT_EQ(guide->currentIndex, 0);
    world->Pointer().Tap(edge);
    Seconds(1);
    EXPECT_FALSE(guide->IsOpen());
}

TEST_F(GuideWindowTest, TurningTheScreenReAimsAtTheSamePageWithTheNewPitch) {
    Open();
    GoTo(2);
    // Size and orientation are set before the event goes out, because listeners run inside
    // Dispatch and read the screen as it is then.
    world->Screen().SetSize(1920, 1080);
    world->Screen().SetOrientation(ScreenOrientation::LandscapeLeft);
    client->Event->Dispatch(ClientEvent::ScreenOrientationRefresh);
    Seconds(3);
    EXPECT_EQ(guide->currentIndex, 2);
    EXPECT_FLOAT_EQ(Pages().distanceBetweenEles, Window_Guide::LandscapePitch);
    EXPECT_NEAR(Content().AnchoredPosition().x, -2 * Window_Guide::LandscapePitch, 6);
    // The page in view is the one aimed at.
    EXPECT_NEAR(Centre("Content/Infos/Viewport/Content/3").x, Centre("Content/Infos").x, 8);
}
