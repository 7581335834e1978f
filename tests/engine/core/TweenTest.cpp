/*
 * Tests tweens: single values, node properties, text, paths and sequences of these. The fixture
 * steps its world by 0.25 s, so four steps play one second, and the tests compare values at those
 * points with results worked out by hand. Most tweens belong to a node and end with it. Callbacks
 * and setters report through local variables, which shows both when they run and that they stay
 * silent after a kill or a destroyed owner.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PathTween.h"
#include "engine/core/TestClock.h"
#include "engine/core/TextTween.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

struct TweenTest : ::testing::Test {
    World world;
    TestClock clock{world, 0.25};
    Node& node = world.CreateNode("N");
    float value = 0;

    // Passes a getter instead of a start value, so the tween begins from whatever value holds when
    // it starts.
    TweenHandle FloatTo(float to, double duration) {
        return Tweens::Float(Owner(node), [this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
};

struct EaseCase {
    Ease ease;
    float at25, at50, at75;
};

}  // namespace

TEST_F(TweenTest, ValueAtSetTimesForEachEase) {
    // Progress in percent after a quarter, half and three quarters of the time. OutQuart at a
    // quarter, for example, is 1 - 0.75^4 = 0.68359375.
    const EaseCase cases[] = {
        {Ease::Linear, 25, 50, 75},
        {Ease::InQuad, 6.25f, 25, 56.25f},
        {Ease::OutQuad, 43.75f, 75, 93.75f},
        {Ease::InOutQuad, 12.5f, 50, 87.5f},
        {Ease::OutQuart, 68.359375f, 93.75f, 99.609375f},
        {Ease::OutSine, 38.268343f, 70.710678f, 92.387953f},
    };
    for (const auto& c : cases) {
        // Each tween reads its start from here, so the 100 left by the last case has to go.
        value = 0;
        bool done = false;
        FloatTo(100, 1).SetEase(c.ease).OnComplete([&] { done = true; });
        clock.Step();
        EXPECT_NEAR(value, c.at25, 1e-3) << static_cast<int>(c.ease);
        clock.Step();
        EXPECT_NEAR(value, c.at50, 1e-3) << static_cast<int>(c.ease);
        clock.Step();
        EXPECT_NEAR(value, c.at75, 1e-3) << static_cast<int>(c.ease);
        EXPECT_FALSE(done);
        clock.Step();
        EXPECT_FLOAT_EQ(value, 100);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, OutQuadIsTheDefaultEase) {
    FloatTo(100, 1);
    clock.Step();
    // Linear would give 25 here, which is why tests that want even speed set the ease themselves.
    EXPECT_NEAR(value, 43.75f, 1e-3);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
    int completions = 0;
    FloatTo(100, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    clock.Step(2);
    EXPECT_NEAR(value, 25, 1e-3);
    clock.Step(2);
    EXPECT_NEAR(value, 100, 1e-3);
    clock.Step();  // mirrored in time: the value it had at 0.75 s
    // InQuad tells mirroring from easing afresh: a new ease from 100 back to 0 would stand at
    // 93.75 here.
    EXPECT_NEAR(value, 56.25f, 1e-3);
    clock.Step(3);
    EXPECT_NEAR(value, 0, 1e-3);
    EXPECT_EQ(completions, 1);
    clock.Step(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, IncrementalLoopsCarryOnAndRestartLoopsJumpBack) {
    FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    clock.Step(6);
    // At 1.5 s one loop has added 10 and the second is halfway through its own 10.
    EXPECT_NEAR(value, 15, 1e-3);
    clock.Step(6);
    EXPECT_NEAR(value, 30, 1e-3);

    value = 0;
    FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    clock.Step(5);
    // At 1.25 s the second loop is a quarter in and counts from 0 again, not from 10.
    EXPECT_NEAR(value, 2.5f, 1e-3);
}

TEST_F(TweenTest, EndlessRelativeIncrementalSpinKeepsTurning) {
    // A loop count of -1 never ends. The angle isn't wrapped into one turn: 1.5 turns read as
    // -540.
    Tweens::RotateZ(node, -360, 1).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    clock.Step(6);
    EXPECT_NEAR(node.LocalRotationZ(), -540, 1e-2);
    clock.Step(400);
    // 406 steps are 101.5 s. The wider tolerance allows for float rounding at an angle of this
    // size.
    EXPECT_NEAR(node.LocalRotationZ(), -360 * 101.5f, 1);
}

TEST_F(TweenTest, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
    value = 7;
    FloatTo(107, 1).SetEase(Ease::Linear).SetDelay(0.5);
    clock.Step();
    EXPECT_FLOAT_EQ(value, 7);
    value = 57;  // changed during the delay: the tween starts from here
    clock.Step();
    EXPECT_FLOAT_EQ(value, 57);
    clock.Step(2);
    // Halfway from 57 to 107. Had the start been read when the tween was made, this would be 57,
    // halfway from 7.
    EXPECT_NEAR(value, 82, 1e-3);
}

TEST_F(TweenTest, KillByTargetRunsNoCallbacksAndCompleteRunsThem) {
    int completions = 0;
    Tweens::AnchorPosY(node, 100, 1).OnComplete([&] { ++completions; });
    Tweens::Scale(node, 2, 1).OnComplete([&] { ++completions; });
    clock.Step();
    const float y = node.AnchoredPosition().y;
    // Returns how many tweens it ended. The position stays where the last step put it.
    EXPECT_EQ(world.Tweening().KillTarget(node), 2u);
    clock.Step(8);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(node.AnchoredPosition().y, y);

    TweenHandle t = Tweens::AnchorPosX(node, 30, 1).OnComplete([&] { ++completions; });
    // Jumps to the end value and runs the callback within the call, without a step of the clock.
    t.Complete();
    EXPECT_FLOAT_EQ(node.AnchoredPosition().x, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TheUnscaledClockRunsWhileTheGameIsPaused) {
    float game = 0;
    Tweens::Float(Owner(node), 0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
    FloatTo(1, 1).SetEase(Ease::Linear).SetUnscaled();
    world.Clock().SetTimeScale(0);
    // With the game clock stopped, the first tween stays at 0 while the unscaled one reaches the
    // middle.
    clock.Step(2);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(TweenTest, ACallbackWhoseTargetWasDestroyedDoesNotRun) {
    Node& card = world.CreateNode("Card");
    int calls = 0;
    Tweens::LocalMoveX(card, 100, 1).OnComplete([&] { ++calls; });
    Node& other = world.CreateNode("Other");
    auto seq = Tweens::Sequence(Owner(other));
    seq.AppendInterval(0.5).AppendCallback([&] { ++calls; });
    clock.Step();
    // Both nodes go at 0.25 s, before the move ends at 1 s and before the sequence's callback is
    // due at 0.5 s.
    card.Destroy();
    other.Destroy();
    clock.Step(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.Tweening().ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallback) {
    Node& n = world.CreateNode("Panel");
    std::vector<std::string> log;
    auto seq = Tweens::Sequence(Owner(n));
    // Join starts together with the move before it, and Append follows the end of what is there.
    // The moves take 0 to 1 s and 0 to 0.5 s, the interval lasts to 1.5 s, where the callback
    // runs, and the way back ends at 2.5 s.
    seq.Append(Tweens::AnchorPosX(n, 100, 1).SetEase(Ease::Linear))
        .Join(Tweens::AnchorPosY(n, 50, 0.5).SetEase(Ease::Linear))
        .AppendInterval(0.5)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Tweens::AnchorPosX(n, 0, 1).SetEase(Ease::Linear));
    seq.OnComplete([&] { log.push_back("done"); });

    clock.Step(2);  // 0.5 s
    EXPECT_NEAR(n.AnchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(n.AnchoredPosition().y, 50, 1e-3);
    clock.Step(3);  // 1.25 s: in the interval
    EXPECT_NEAR(n.AnchoredPosition().x, 100, 1e-3);
    EXPECT_TRUE(log.empty());
    clock.Step();  // 1.5 s
    EXPECT_EQ(log, std::vector<std::string>{"callback"});
    clock.Step(2);  // 2 s: the second move began from where the first ended
    EXPECT_NEAR(n.AnchoredPosition().x, 50, 1e-3);
    clock.Step(2);
    EXPECT_NEAR(n.AnchoredPosition().x, 0, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "done"}));
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBack) {
    // The stock shake: out and back, three loops, yoyo.
    Node& card = world.CreateNode("Card");
    card.SetLocalPosition({0, 0, 0});
    std::vector<float> xs;
    auto seq = Tweens::Sequence(Owner(card));
    seq.Append(Tweens::LocalMoveX(card, -50, 0.5).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(card, 0, 0.5).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Yoyo);
    for (int i = 0; i < 12; ++i) {
        clock.Step();
        xs.push_back(card.LocalPosition().x);
    }
    // A loop lasts four steps and looks the same forwards and backwards, so the yoyo loop in the
    // middle repeats the same four values.
    const std::vector<float> expected{-25, -50, -25, 0, -25, -50, -25, 0, -25, -50, -25, 0};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-3) << i;

    // Restart loops run a callback at the start of every loop.
    int starts = 0;
    auto again = Tweens::Sequence(Owner(card));
    again.AppendCallback([&] { ++starts; }).AppendInterval(0.5).SetLoops(3);
    // Three loops of 0.5 s take six steps; the other six show that no fourth loop starts.
    clock.Step(12);
    EXPECT_EQ(starts, 3);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndEndsThatTweenAlone) {
    Tweens::Float(Owner(node), 0, 1, 1, [](float) { throw std::runtime_error("setter broke"); });
    FloatTo(1, 1).SetEase(Ease::Linear);
    LogCapture log;
    clock.Step(2);
    // Two steps but one message: the tween ended at its first throw instead of failing again each
    // frame.
    EXPECT_EQ(log.Count("setter broke"), 1u);
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(TweenTest, AlphaMovesOnlyTheAlpha) {
    Color c{0.2f, 0.4f, 0.6f, 1};
    // The setter takes a whole colour, so the tween has to read the current one at each step to
    // keep a change made to the other channels.
    Tweens::Alpha(Owner(node), [&] { return c; }, [&](Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
    clock.Step();
    c.r = 0.9f;  // someone else recolours meanwhile
    clock.Step();
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(c.r, 0.9f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
}

TEST_F(TweenTest, TextRevealsCharacterByCharacterAndRestarts) {
    std::string text = "x";
    Tweens::Text(Owner(node), [&](const std::string& s) { text = s; }, "...", 2)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    std::vector<std::string> seen;
    for (int i = 0; i < 9; ++i) {
        clock.Step();
        seen.push_back(text);
    }
    // At 2 s the loop starts again from empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"", ".", ".", "..", "..", "..", "...", "", ""}));
}

TEST(RevealText, CountsWholeCharactersAndKeepsTagsWhole) {
    // Counts characters, not bytes: the é takes two bytes in UTF-8 but counts once.
    EXPECT_EQ(RevealText("héllo", 2, false), "hé");
    EXPECT_EQ(RevealLength("héllo", false), 5u);
    // The line break counts as a character and the tag doesn't: six for "Score" and the break,
    // then one digit. The closing tag is kept, so the markup stays balanced.
    EXPECT_EQ(RevealText("Score\n<size=54>120</size>", 7, true), "Score\n<size=54>1</size>");
    EXPECT_EQ(RevealLength("<b>ab</b>", true), 2u);
    EXPECT_EQ(RevealText("<b>ab</b>", 0, true), "<b></b>");
    // A "<" that no ">" closes is ordinary text and counts as a character.
    EXPECT_EQ(RevealText("a<b", 2, true), "a<");
}

TEST(PathTween, PointAlongGoesAtEvenSpeedOverTheLength) {
    const std::vector<Vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 30, 0}};
    EXPECT_EQ(PathTween::PointAlong(path, 0.25f), Vec3(10, 0, 0));
    // The path is 10 + 30 = 40 long, so half of it is 20: the first leg and 10 of the second.
    EXPECT_EQ(PathTween::PointAlong(path, 0.5f), Vec3(10, 10, 0));
    EXPECT_EQ(PathTween::PointAlong(path, 1.0f), Vec3(10, 30, 0));
}

TEST_F(TweenTest, PathStartsFromWhereTheNodeIs) {
    node.SetWorldPosition({0, 0, 0});
    Tweens::Path(node, {{10, 0, 0}, {10, 30, 0}}, 1).SetEase(Ease::Linear);
    clock.Step(2);
    EXPECT_NEAR(node.WorldPosition().x, 10, 1e-3);
    // The node's own position is the first point. Without it the path would be the second leg
    // alone, and its middle would lie at y = 15.
    EXPECT_NEAR(node.WorldPosition().y, 10, 1e-3);
}

TEST_F(TweenTest, AThrowingCompletionIsLoggedAndTheFrameGoesOn) {
    int later = 0;
    FloatTo(1, 0.25).OnComplete([] { throw std::runtime_error("completion broke"); });
    auto seq = Tweens::Sequence(Owner(node));
    // Both callbacks are due at the very start of the sequence, so one step runs them, and the
    // throw in the first must not stop the second.
    seq.AppendCallback([] { throw std::runtime_error("callback broke"); }).AppendCallback([&] { ++later; });
    LogCapture log;
    clock.Step();
    EXPECT_TRUE(log.Contains("completion broke"));
    EXPECT_TRUE(log.Contains("callback broke"));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(later, 1);
}

TEST_F(TweenTest, ALinkedOwnerEndsTheTweenBesideItsOwnNode) {
    Node& holder = world.CreateNode("Holder");
    Node& card = world.CreateNode("Card");
    int calls = 0;
    // SetLink adds a second owner beside the card, and losing either one ends the tween. Here the
    // card goes, while the holder stays for the second half.
    TweenHandle byCard = Tweens::LocalMoveX(card, 100, 1).SetLink(holder).OnComplete([&] { ++calls; });
    clock.Step();
    card.Destroy();
    EXPECT_FALSE(byCard.IsActive());
    clock.Step(8);

    TweenHandle byHolder = Tweens::LocalMoveX(node, 100, 1).SetLink(holder).OnComplete([&] { ++calls; });
    clock.Step();
    const float x = node.LocalPosition().x;
    holder.Destroy();
    EXPECT_FALSE(byHolder.IsActive());
    clock.Step(8);
    EXPECT_EQ(calls, 0);
    // The node itself is still there, so its position shows that the tween stopped where it was.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, x);
}
