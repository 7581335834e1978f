/*
 * Drives the settings window through its buttons and slider and checks what reaches the game data,
 * the configuration, the audio and the head-up display. Switches take effect when pressed, while a
 * changed draw count stays pending until the window closes and the player confirms a new game.
 * SetUp replaces static game flow hooks with ones that note their calls in flow, and counts
 * refresh events in dispatched. Open fills settings, which Press, Shown and Close use, so it comes
 * first in a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProbedHudFixture.h"
#include "SilentAudio.h"
#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/ui/Button.h"
#include "foundation/security/AESKey.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "json/JObject.h"
#include "progress/GameDataManager.h"
#include "table/OrientationSetting.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/Window_CommonTip.h"
#include "ui/windows/Window_Guide.h"
#include "ui/windows/Window_Setting.h"

using namespace Engine;

namespace {

constexpr int SettingId = WindowId(WindowEnum::Options);
constexpr int TipId = WindowId(WindowEnum::CommonTip);
constexpr int GuideId = WindowId(WindowEnum::Guide);
const std::string Rows = Props_Window_Setting::Rows;

struct SettingWindowTest : ::testing::Test, ProbedHudFixture {
    SilentAudio audio;
    Window_Setting* settings = nullptr;
    // Indexing an event that never came yields 0, so a row can expect no dispatch without a
    // special case.
    std::map<ClientEvent, int> dispatched;
    std::vector<Subscription> listening;
    std::vector<std::string> flow;
    bool dailyPlaying = false;

    void SetUp() override {
        clock.SetFrameSeconds(0.05);
        // Start creates audio.folder, which AESKey::Setup is given next; a failure here ends SetUp
        // and the test body does not run.
        ASSERT_TRUE(audio.Start(*world));
        // The orientation setting is kept encrypted.
        AESKey::Setup(std::filesystem::path(KL_BINARY_DIR) / "assets", audio.folder);
        StartClientAndHud();
        for (ClientEvent id : {ClientEvent::LeftHandRefresh, ClientEvent::TopBarRefresh, ClientEvent::LetterSizeRefresh})
            listening.push_back(client->Event->Subscribe(id, [this](ClientEvent e, const EventArgs&) { ++dispatched[e]; }));

        GameFlowHooks& hooks = GameFlowHooks::Current();
        // Hooks not replaced below keep their default behaviour.
        hooks = GameFlowHooks::Defaults();
        // The move count is taken at the moment of the call, which shows whether the moves were
        // cleared before or after.
        hooks.StartNewGame = [this] { flow.push_back("StartNewGame move " + std::to_string(Game().Move)); };
        hooks.IsDailyPlaying = [this] { return dailyPlaying; };
        hooks.ExitChallenge = [this] {
            flow.push_back("ExitChallenge");
            dailyPlaying = false;
        };

    }
    void TearDown() override {
        // The hooks and the subscriptions capture this fixture, so they go first; then the
        // interface, the world it stands on, and last the audio folder that Stop deletes.
        GameFlowHooks::Current() = GameFlowHooks::Defaults();
        listening.clear();
        manager.reset();
        world.reset();
        audio.Stop();
    }

    Window_Setting& Open() {
        settings = static_cast<Window_Setting*>(manager->Show(SettingId));
        EXPECT_NE(settings, nullptr);
        Seconds(1);
        return *settings;
    }
    // The row's button as the player's press reaches it.
    void Press(const std::string& path) {
        // A missing path fails the test but returns only from Press; the caller goes on.
        Node* n = settings->Root().Find(Rows + path);
        ASSERT_NE(n, nullptr) << path;
        n->Get<Button>()->Click();
    }
    bool Shown(const std::string& path) { return settings->Root().Find(Rows + path)->ActiveSelf(); }
    void Close() {
        // A tap through the pointer, not a call on the button, so the window must be able to
        // receive input here.
        world->Pointer().Tap(*settings->Root().Find("Content/Title/BtnClose"));
        Seconds(1);
    }
    Window_CommonTip* Tip() {
        // A window that has closed may still be found by Get, so IsOpen decides; null stands for
        // both never shown and closed again.
        auto* tip = manager->Get<Window_CommonTip>(TipId);
        return tip && tip->IsOpen() ? tip : nullptr;
    }
};

}  // namespace

TEST_F(SettingWindowTest, EachSwitchWritesItsSettingAtOnceAndTellsWhoShowsIt) {
    struct Case {
        const char* row;
        bool GameDataManager::*field;
        ClientEvent event;
        int events;
    };
    // The last number is how many events one press may send: the hint, auto-move and wand rows
    // write their field but must not refresh the top bar.
    const Case cases[] = {
        {"Hint/Tog", &GameDataManager::IsAutoHintSet, ClientEvent::TopBarRefresh, 0},
        {"LeftHand/Tog", &GameDataManager::IsLeftHandSet, ClientEvent::LeftHandRefresh, 1},
        {"AutoMove/Tog", &GameDataManager::IsAutoMoveSet, ClientEvent::TopBarRefresh, 0},
        {"ShowScore/Tog", &GameDataManager::IsShowScoreSet, ClientEvent::TopBarRefresh, 1},
        {"ShowTimeMoves/Tog", &GameDataManager::IsShowTimeMovesSet, ClientEvent::TopBarRefresh, 1},
        {"MagicWand/Tog", &GameDataManager::IsMagicWandSet, ClientEvent::TopBarRefresh, 0},
    };
    for (const Case& c : cases) {
        Open();
        const bool before = Game().*c.field;
        EXPECT_EQ(Shown(std::string(c.row) + "/On"), before) << c.row;
        // Cleared after opening, so only the press is counted.
        dispatched.clear();
        Press(c.row);
        EXPECT_EQ(Game().*c.field, !before) << c.row;
        EXPECT_EQ(Shown(std::string(c.row) + "/On"), !before) << c.row;
        EXPECT_EQ(Shown(std::string(c.row) + "/Off"), before) << c.row;
        EXPECT_EQ(dispatched[c.event], c.events) << c.row;
        Close();
        // Shown as it is now at the next opening.
        Open();
        EXPECT_EQ(Shown(std::string(c.row) + "/On"), !before) << c.row;
        Close();
    }
    // The wand's switch also tells the display to show or hide its prop buttons.
    EXPECT_EQ(std::count(hud->got.begin(), hud->got.end(), Window_Main_MsgEnum::MagicWand), 1);
}

TEST_F(SettingWindowTest, SoundAndVibrationReachTheAudioAndTheConfiguration) {
    Open();
    AudioManager* sound = AudioManager::Inst();
    ASSERT_NE(sound, nullptr);
    ASSERT_FALSE(sound->IsMute());
    EXPECT_TRUE(Shown("Sound/Tog/On"));
    Press("Sound/Tog");
    EXPECT_TRUE(sound->IsMute());
    for (auto* player : {sound->MusicPlayer.Get(), sound->SfxPlayer.Get(), sound->VoicePlayer.Get()})
        EXPECT_EQ(player->Vol(), 0.0f);
    Press("Sound/Tog");
    for (auto* player : {sound->MusicPlayer.Get(), sound->SfxPlayer.Get(), sound->VoicePlayer.Get()})
        EXPECT_EQ(player->Vol(), 1.0f);

    const bool vibration = client->Config->IsVibrationOn();
    Press("Vibrate/Tog");
    EXPECT_EQ(client->Config->IsVibrationOn(), !vibration);
}

TEST_F(SettingWindowTest, AChangedDrawCountAsksForANewGameWhenThePlayerCloses) {
    struct Case {
        const char* name;
        int presses;
        bool daily;
        const char* answer;  // "yes", "no", or "" when no question comes
        bool oneCard;
        std::vector<std::string> flow;
    };
    // One press takes the draw from one card to three. Yes stores it and runs ExitChallenge before
    // StartNewGame, outside a daily level too; No keeps one card and runs neither. Two presses end
    // where they began, so no question comes.
    const Case cases[] = {
        {"three, yes", 1, false, "yes", false, {"ExitChallenge", "StartNewGame move 80"}},
        // Leaving a daily level this way is no loss: its moves are gone before the new game.
        {"three in a daily level, yes", 1, true, "yes", false, {"ExitChallenge", "StartNewGame move 0"}},
        {"three, no", 1, false, "no", true, {}},
        {"there and back", 2, false, "", true, {}},
    };
    for (const Case& c : cases) {
        // A confirmed case leaves the setting at three cards, so each case puts its own start
        // back.
        Game().IsOneCardSet = true;
        Game().Move = 80;
        dailyPlaying = c.daily;
        flow.clear();
        Open();
        EXPECT_FALSE(Shown("Draw/Tog/On")) << c.name;
        for (int i = 0; i < c.presses; ++i) Press("Draw/Tog");
        // Not before the player agrees.
        EXPECT_TRUE(Game().IsOneCardSet) << c.name;
        Close();
        EXPECT_FALSE(settings->IsOpen()) << c.name;
        Window_CommonTip* tip = Tip();
        // Presence and expectation are compared both ways: an unexpected question fails as well as
        // a missing one.
        ASSERT_EQ(tip != nullptr, std::string(c.answer) != "") << c.name;
        if (tip) {
            EXPECT_EQ(tip->props.txtInfo.Get(), "Start a new game with the selected settings?");
            world->Pointer().Tap(*tip->Root().Find(std::string(c.answer) == "yes" ? "Content/Bottom/BtnYes"
                                                                                   : "Content/Bottom/BtnNo"));
            Seconds(1);
            EXPECT_EQ(Tip(), nullptr);
        }
        EXPECT_EQ(Game().IsOneCardSet, c.oneCard) << c.name;
        EXPECT_EQ(flow, c.flow) << c.name;
    }
}

TEST_F(SettingWindowTest, TheGuideButtonHandsOverAndDropsAnUnconfirmedDrawCount) {
    Open();
    Press("Draw/Tog");
    Press("Introduction");
    Seconds(1);
    EXPECT_FALSE(settings->IsOpen());
    // Closing with this change pending would have asked; leaving by the guide must not.
    EXPECT_EQ(Tip(), nullptr);
    auto* guide = manager->Get<Window_Guide>(GuideId);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->IsOpen());
    EXPECT_TRUE(Game().IsOneCardSet);
    // The display stays held for the guide.
    EXPECT_NE(hud->got.back(), Window_Main_MsgEnum::ReleaseUI);
    world->Pointer().Tap(*guide->Root().Find("Content/Title/BtnClose"));
    Seconds(1);
    Open();
    // The row is read from the stored setting again, not from the choice that was dropped.
    EXPECT_FALSE(Shown("Draw/Tog/On"));
}

TEST_F(SettingWindowTest, TheSliderSpansTheLetterSizesWhileTheWindowIsOpen) {
    Game().LetterSize = 1;
    Open();
    Slider* slider = settings->sliLetterSize.Get();
    ASSERT_NE(slider, nullptr);
    // The slider's 0 to 1 covers sizes 0.8 to 1.2: size = 0.8 + 0.4 * value, so size 1 sits at 0.5
    // and 0.25 gives 0.9.
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    struct Case {
        float value, size;
    };
    for (const Case c : {Case{0, 0.8f}, Case{1, 1.2f}, Case{0.25f, 0.9f}}) {
        dispatched.clear();
        slider->OnValueChanged().Emit(c.value);
        EXPECT_FLOAT_EQ(Game().LetterSize, c.size) << c.value;
        EXPECT_EQ(dispatched[ClientEvent::LetterSizeRefresh], 1) << c.value;
    }
    Close();
    Open();
    // Worked back from the stored size: (0.9 - 0.8) / 0.4 = 0.25.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Close();
    // Closed, the slider no longer writes the size.
    slider->OnValueChanged().Emit(1);
    // A listener left behind would have raised the size to 1.2.
    EXPECT_FLOAT_EQ(Game().LetterSize, 0.9f);
    // Opened again, one listener again: one change, one refresh.
    Open();
    dispatched.clear();
    slider->OnValueChanged().Emit(1);
    EXPECT_EQ(dispatched[ClientEvent::LetterSizeRefresh], 1);
}

TEST_F(SettingWindowTest, OneOrientationIsChosenAndTappingItAgainKeepsIt) {
    Open();
    struct Case {
        const char* choice;
        int setting;
    };
    // Landscape comes twice because these are choices, not switches: the second press must leave
    // it lit and stored as 2.
    for (const Case c : {Case{"Landscape", 2}, Case{"Landscape", 2}, Case{"Auto", 3}, Case{"Portrait", 1}}) {
        Press(std::string("Orientation/") + c.choice);
        EXPECT_EQ(OrientationSetting::GetOrientationSetting(), c.setting) << c.choice;
        for (const char* o : {"Portrait", "Landscape", "Auto"})
            EXPECT_EQ(Shown(std::string("Orientation/") + o + "/On"), std::string(o) == c.choice) << c.choice << o;
    }
}

TEST_F(SettingWindowTest, RowsFollowTheConfigurationAndTheVersionIsShown) {
    Open();
    for (const char* row : {"Vibrate", "Orientation", "Contact", "Restore"}) EXPECT_TRUE(Shown(row)) << row;
    // No shop module: nothing to buy.
    EXPECT_FALSE(Shown("RemoveAds"));
    EXPECT_EQ(settings->props.txtVersion.Get(),
              "v" + client->Config->Version() + "(" + std::to_string(client->Config->VersionCode()) + ")");
    Close();

    // The window is closed while the configuration changes, and the rows are checked at the next
    // opening. One merged layer hides all four rows that showed before.
    auto layer = JObject::New();
    layer->Set("ADPolicyEnable", true);
    layer->Set("VibrationEnable", false);
    layer->Set("EmailEnable", false);
    layer->Set("IAPEnable", false);
    client->Config->MergeRuntimeConfig(layer);
    client->Config->ApplyConfig();
    Open();
    for (const char* row : {"Vibrate", "Orientation", "Contact", "Restore"}) EXPECT_FALSE(Shown(row)) << row;
}
