#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "Scripts.h"
#include "engine/core/Node.h"
#include "engine/core/PointerInput.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "table/GameManager.h"
#include "table/view/CardImage.h"
#include "table/view/CardItem.h"
#include "ui/windows/Window_Guide.h"
#include "ui/windows/Window_Setting.h"

namespace fs = std::filesystem;

using Scripts::ScriptLines;
using Scripts::LineOf;
using Scripts::ShotFolder;

namespace {

// The first window of that kind in the running game, open or not.
template <class T>
T* FindWindow(Engine::World& world) {
    for (size_t i = 0; i < world.RootCount(); ++i)
        if (T* w = world.Root(i)->GetInChildren<T>(true)) return w;
    return nullptr;
}

// A quick horizontal swipe across the guide's pages, as a finger makes it.
void Swipe(Window_Guide& guide, float dx) {
    Engine::Node* pages = guide.Root().Find("Content/Infos");
    const Engine::Vec2 from = pages->RectCenterWorld().XY();
    guide.GetWorld().Pointer().Drag(from, from + Engine::Vec2{dx, 0}, 6);
}

const std::vector<std::pair<int, int>> Sizes = {{1080, 1920}, {1920, 1080}};

}  // namespace

TEST(SettingsGuide, EverySwitchOfTheSettingsIsSavedAndTheTableFollowsHandAndLetters) {
    E2eRun run;
    run.PastTheGuide();
    const fs::path shots = ShotFolder(run);
    const std::vector<std::string> lines = ScriptLines("settings.jsonl", shots);
    ASSERT_GT(lines.size(), 20u);
    const JObjectPtr before = run.Saved("ModGame");
    ASSERT_NE(before, nullptr);
    const int closed = LineOf(lines, "\"open\":false");
    std::map<int, float> stockX;
    std::map<int, float> rankScale;
    run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
        if (!table || (r.line != 2 && r.line != closed)) return;
        stockX[r.line] = table->FindCardView(-100)->GetNode().WorldPosition().x;
        // The ace of diamonds lies face up on the first deal.
        if (CardImage* card = table->FindCardView(14)->GetNode().GetInChildren<CardImage>())
            if (Engine::Image* rank = card->Rank.Get()) rankScale[r.line] = rank->GetNode().LocalScale().x;
    };
    ASSERT_EQ(run.Run(lines, std::nullopt, Sizes[0]), 0);
    const JObjectPtr after = run.Saved("ModGame");
    for (const char* key : {"IsAutoHintSet", "IsLeftHandSet", "IsAutoMoveSet", "IsShowScoreSet", "IsShowTimeMovesSet",
                            "IsMagicWandSet"})
        EXPECT_NE(after->OptBool(key, false), before->OptBool(key, false)) << key;
    EXPECT_TRUE(after->OptBool("IsLeftHandSet", false));
    EXPECT_NEAR(after->OptFloat("LetterSize", 0), 1.2f, 0.01f);
    EXPECT_FALSE(run.Saved("ModConfig")->OptBool("IsVibrationOn", true));
    // The stock went over to the left hand, the letters grew.
    ASSERT_EQ(stockX.size(), 2u);
    EXPECT_LT(stockX[closed], stockX[2] - 300);
    ASSERT_EQ(rankScale.size(), 2u);
    EXPECT_GT(rankScale[closed], rankScale[2] * 1.1f);
    EXPECT_TRUE(fs::exists(shots / "settings-portrait.png"));
}

TEST(SettingsGuide, DrawThreeChosenInTheSettingsDealsANewDrawThreeGameOnceConfirmed) {
    E2eRun run;
    run.PastTheGuide();
    const std::string firstDeal = run.Saved("ModGame")->OptString("Data", "");
    const std::vector<std::string> lines = ScriptLines("settings-draw.jsonl", run.Folder());
    ASSERT_EQ(run.Run(lines), 0);
    const JObjectPtr game = run.Saved("ModGame");
    EXPECT_FALSE(game->OptBool("IsOneCardSet", true));
    EXPECT_FALSE(game->OptBool("CurrentOneCardSet", true));
    EXPECT_NE(game->OptString("Data", ""), firstDeal);
    // One tap on the stock turned three cards over.
    size_t waste = 0;
    for (const PileRecord& pile : Scripts::Piles(game))
        if (pile.id == -300) waste = pile.cards.size();
    EXPECT_EQ(waste, 3u);
}

TEST(SettingsGuide, TheLowerRowsOpenTheLinksTheMailTheRestoreTheRemovalOfAdsAndTheGuide) {
    E2eRun run;
    run.PastTheGuide();
    const std::vector<std::string> lines = ScriptLines("settings-rows.jsonl", run.Folder());
    const int scroll = LineOf(lines, "\"seconds\":0.25");
    const int again = LineOf(lines, "\"seconds\":0.25", scroll);
    run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
        if ((r.line != scroll && r.line != again) || !table) return;
        Window_Setting* settings = FindWindow<Window_Setting>(table->GetWorld());
        ASSERT_NE(settings, nullptr);
        Engine::Node* list = settings->Root().Find("Content/Options");
        const Engine::Vec2 from = list->RectCenterWorld().XY() - Engine::Vec2{0, 300};
        table->GetWorld().Pointer().Drag(from, from + Engine::Vec2{0, 900}, 12);
    };
    ASSERT_EQ(run.Run(lines), 0);
    EXPECT_TRUE(run.Logged("not opened: https://klondike.example.com/terms"));
    EXPECT_TRUE(run.Logged("not opened: https://klondike.example.com/privacy"));
    EXPECT_TRUE(run.Logged("not opened: mailto:support@klondike.example.com?subject="));
    // The start-up's own query, and the player's restore.
    EXPECT_GE(run.Calls("queryPurchases").size(), 2u);
    EXPECT_FALSE(run.Logged("not registered"));
}

TEST(SettingsGuide, TheFirstRunGuideIsPagedBySwipesAndClosedForGoodByItsButtons) {
    for (const auto& size : Sizes) {
        const bool portrait = size.first < size.second;
        E2eRun run;
        const fs::path shots = ShotFolder(run);
        std::vector<std::string> lines = ScriptLines("guide.jsonl", shots);
        if (!portrait)
            for (auto& l : lines)
                if (const size_t at = l.find("guide-portrait.png"); at != std::string::npos)
                    l.replace(at, 18, "guide-landscape.png");
        const int first = LineOf(lines, "\"seconds\":0.25");
        const int second = LineOf(lines, "\"seconds\":0.25", first);
        std::map<int, int> page;
        const int closed = LineOf(lines, "\"seconds\":2");
        bool showOnDisk = true;
        run.observe = [&](const ScriptRunner::Result& r, GameManager* table) {
            if (r.line == closed) showOnDisk = run.Saved("ModGame")->OptBool("IsNeeShowGuide", true);
            if (!table) return;
            Window_Guide* guide = FindWindow<Window_Guide>(table->GetWorld());
            if (!guide) return;
            page[r.line] = guide->currentIndex;
            if (r.line == first) Swipe(*guide, -200);
            if (r.line == second) Swipe(*guide, -100);
        };
        ASSERT_EQ(run.Run(lines, std::nullopt, size), 0) << size.first;
        EXPECT_EQ(page[first], 0);
        EXPECT_EQ(page[first + 1], 1) << "200 units: one page";
        EXPECT_EQ(page[second + 1], 1) << "100 units: none";
        EXPECT_FALSE(showOnDisk) << "the closed guide reaches the disk without a quit";
        EXPECT_FALSE(run.Saved("ModGame")->OptBool("IsNeeShowGuide", true));
        EXPECT_TRUE(fs::exists(shots / (portrait ? "guide-portrait.png" : "guide-landscape.png")));
    }
}

TEST(SettingsGuide, TheSettingsWindowInLandscape) {
    E2eRun run;
    run.PastTheGuide();
    const fs::path shots = ShotFolder(run);
    const std::vector<std::string> lines = {
        Scripts::Settle,
        R"({"action":"press","window":1001,"path":"Content/Bottom/Table/Options/Button"})",
        R"({"action":"expect","window":1002,"open":true})",
        R"({"action":"wait","seconds":1})",
        R"({"action":"screenshot","file":")" + (shots / "settings-landscape.png").string() + R"("})",
        R"({"action":"press","window":1002,"path":"Content/Title/BtnClose"})",
        R"({"action":"expect","window":1002,"open":false})",
        Scripts::Quit,
    };
    ASSERT_EQ(run.Run(lines, std::nullopt, Sizes[1]), 0);
    EXPECT_TRUE(fs::exists(shots / "settings-landscape.png"));
}

// Every button of the head-up display and the game menu that opens a window opens it, and
// nothing the whole run asks for is a window that is missing.
TEST(SettingsGuide, EveryWindowOfTheDisplayAndTheMenuOpensFromItsButton) {
    E2eRun run;
    run.PastTheGuide();
    // One game won already, so the tasks are open and their button shows.
    const JObjectPtr document = E2eRun::Document(run.Folder() / "data");
    ASSERT_NE(document, nullptr);
    document->OptObject("ModGame")->Set("WinCount", JToken::Create(1));
    run.WriteSave(document->ToString());
    const std::vector<std::string> lines = ScriptLines("buttons-every-window.jsonl", run.Folder());
    ASSERT_GT(lines.size(), 30u);
    ASSERT_EQ(run.Run(lines, std::nullopt, Sizes[0]), 0);
    for (const std::string& line : run.Log()) EXPECT_EQ(line.find("not registered"), std::string::npos) << line;
}
