/*
 * Checks volumes, muting, music, effects and button sounds by what they leave behind: the output's
 * play history, the settings file and the recorded vibrations. The fixture keeps the output and
 * the settings for a whole test, while NewWorld replaces the world and its clock, which is how a
 * test plays a restart. A manager takes its volumes from the settings when it is created, so tests
 * store values first, then call NewWorld and Create. Button tests send presses through the world's
 * pointer and step the clock before they look at the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/AudioPath.h"
#include "engine/core/Node.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "engine/ui/AudioOutput.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "json/JObject.h"
#include "ui/audio/AudioButton.h"
#include "ui/audio/AudioManager.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

// A world over the built assets, a silent output that records what plays, and stored settings
// in a folder of their own.
struct AudioTest : ::testing::Test {
    // Shared by every world of a test, so its history runs on across NewWorld.
    std::shared_ptr<SilentAudioOutput> out = std::make_shared<SilentAudioOutput>();
    fs::path folder;
    std::unique_ptr<World> world;
    // Refers to the world, so it is declared after it and is destroyed first.
    std::unique_ptr<TestClock> clock;
    // One (milliseconds, amplitude) pair for each call of the vibrator.
    std::vector<std::pair<int, int>> buzzes;

    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a writable string, which then
        // holds the folder's path.
        std::string pattern = (fs::temp_directory_path() / "kl-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        StoredSettings::Setup(folder);
        AudioOutput::SetCurrent(out);
        AudioButton::SetVibrator([this](int ms, int amplitude) { buzzes.emplace_back(ms, amplitude); });
        NewWorld();
    }
    // The clock goes before the world it refers to. The vibrator captures this fixture, so it must
    // be cleared before the fixture dies, and the settings are pointed elsewhere before their
    // folder is deleted.
    void TearDown() override {
        clock.reset();
        world.reset();
        AudioButton::SetVibrator(nullptr);
        AudioOutput::SetCurrent(nullptr);
        StoredSettings::Setup({});
        fs::remove_all(folder);
    }
    // Stands for an app restart: nodes and managers are gone, settings and output stay. The old
    // clock is dropped before the world under it.
    void NewWorld() {
        clock.reset();
        world = std::make_unique<World>();
        world->Assets().SetRootFolder(fs::path(KL_BINARY_DIR) / "assets");
        UiAssets::RegisterHeadless(world->Assets());
        clock = std::make_unique<TestClock>(*world);
    }
    // What the settings file holds under a key, read afresh from the disk.
    float StoredOnDisk(const char* key) {
        StoredSettings fromDisk(folder);
        // -1 marks a missing key, apart from the 0 and 1 the tests expect to find.
        return fromDisk.GetFloat(key, -1);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& s : out->History()) names.push_back(s.clip);
        return names;
    }
    // With anchors and pivot at zero, the button covers x 100 to 300 and y 100 to 200 of its
    // parent.
    Node& MakeButton(bool interactable) {
        Node& n = world->CreateNode("Button");
        n.SetAnchors({0, 0}, {0, 0});
        n.SetPivot({0, 0});
        n.SetSizeDelta({200, 100});
        n.SetAnchoredPosition({100, 100});
        n.Add<Image>();
        n.Add<Button>()->SetInteractable(interactable);
        n.Add<AudioButton>();
        return n;
    }
};

}  // namespace

// Mute means that all three volumes are zero: a voice volume of 0.5 alone is enough to make IsMute
// false. Each player's source is muted by its own volume, whatever the others hold.
TEST_F(AudioTest, MuteReadsTheThreeVolumes) {
    struct Case {
        float music, sfx, voice;
        bool mute;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{0, 0, 0.5f, false}, Case{1, 0, 0, false}, Case{0, 0.2f, 0, false}}) {
        StoredSettings::Shared().SetFloat("Vol_Music", c.music);
        StoredSettings::Shared().SetFloat("Vol_Sfx", c.sfx);
        StoredSettings::Shared().SetFloat("Vol_Voice", c.voice);
        NewWorld();
        AudioManager& audio = AudioManager::Create(*world);
        EXPECT_FLOAT_EQ(audio.VoicePlayer->Vol(), c.voice);
        EXPECT_EQ(audio.IsMute(), c.mute) << c.music << " " << c.sfx << " " << c.voice;
        EXPECT_EQ(audio.MusicPlayer->Source()->Mute(), c.music <= 0) << "a silent player's source is muted";
    }
}

TEST_F(AudioTest, SoundOffStoresZeroAndSoundOnStoresOneUnderEveryKey) {
    StoredSettings::Shared().SetFloat("Vol_Music", 0.3f);
    NewWorld();
    AudioManager& audio = AudioManager::Create(*world);
    std::vector<bool> changes;
    // Receives the new mute state, so switching off and on again must record true, then false.
    audio.OnChange = [&](bool mute) { changes.push_back(mute); };

    audio.SetIsMute(true);
    for (const char* key : {"Vol_Music", "Vol_Sfx", "Vol_Voice"}) EXPECT_EQ(StoredOnDisk(key), 0.0f) << key;
    EXPECT_TRUE(audio.IsMute());

    audio.SetIsMute(false);
    for (const char* key : {"Vol_Music", "Vol_Sfx", "Vol_Voice"}) EXPECT_EQ(StoredOnDisk(key), 1.0f) << key;
    EXPECT_EQ(audio.MusicPlayer->Vol(), 1.0f) << "unmuting gives full volume, not the volume stored before";
    EXPECT_FALSE(audio.SfxPlayer->Source()->Mute());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    NewWorld();
    AudioManager& again = AudioManager::Create(*world);
    EXPECT_EQ(again.MusicPlayer->Vol(), 1.0f) << "volumes survive a restart";
}

// One value lies above the range and one below it; both are replaced by 1 and not clamped, or the
// voice volume would come out as 0.
TEST_F(AudioTest, AStoredVolumeOutsideZeroToOneFallsBackToTheDefault) {
    StoredSettings::Shared().SetFloat("Vol_Sfx", 7.5f);
    StoredSettings::Shared().SetFloat("Vol_Voice", -1.0f);
    NewWorld();
    AudioManager& audio = AudioManager::Create(*world);
    EXPECT_EQ(audio.SfxPlayer->Vol(), 1.0f);
    EXPECT_EQ(audio.VoicePlayer->Vol(), 1.0f);
}

TEST_F(AudioTest, EffectsOverlapAndMusicLoops) {
    AudioManager& audio = AudioManager::Create(*world);
    audio.SfxPlayer->Play(AudioPath::CardTouch);
    audio.SfxPlayer->Play(AudioPath::CardTouch);
    audio.SfxPlayer->Play("Audio/No_Such_Clip");
    audio.PlayRandomMusic();
    // Two overlapping effects are entries 0 and 1, and the unknown clip adds none, so the music is
    // entry 2.
    ASSERT_EQ(out->History().size(), 3u) << "a path that names no clip plays nothing";
    EXPECT_FALSE(out->History()[1].loop);
    EXPECT_EQ(out->History()[2].clip, "Music_Main");
    EXPECT_TRUE(out->History()[2].loop);
    EXPECT_TRUE(audio.MusicPlayer->Source()->IsPlaying());

    audio.MusicList.clear();
    audio.PlayRandomMusic();
    EXPECT_EQ(out->History().size(), 3u) << "an empty music list plays nothing";
}

// The history must stay at one entry during the silence and reach two only with the effect played
// after it. An effect that was merely held back would show up as a third.
TEST_F(AudioTest, SilenceForAnAdDropsNewEffectsAndPausesTheMusic) {
    AudioManager& audio = AudioManager::Create(*world);
    audio.PlayRandomMusic();
    audio.Silence(true);
    EXPECT_TRUE(AudioSource::ListenerPaused());
    EXPECT_TRUE(audio.MusicPlayer->Source()->IsPaused());
    audio.SfxPlayer->Play(AudioPath::GetCoin);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Music_Main"})) << "no effect queues up behind the ad";

    audio.Silence(false);
    EXPECT_FALSE(AudioSource::ListenerPaused());
    EXPECT_FALSE(audio.MusicPlayer->Source()->IsPaused());
    audio.SfxPlayer->Play(AudioPath::GetCoin);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Music_Main", "Get_Coin"}));
}

TEST_F(AudioTest, SilenceLeavesAMutedMusicPlayerAloneAndAlwaysLiftsThePause) {
    AudioManager& audio = AudioManager::Create(*world);
    audio.PlayRandomMusic();
    // Volume 0 mutes the source, so the silence has nothing to pause there. The pause of the
    // listener is separate and still has to be lifted.
    audio.MusicPlayer->SetVol(0);
    audio.Silence(true);
    EXPECT_FALSE(audio.MusicPlayer->Source()->IsPaused()) << "a muted player is never paused";
    audio.Silence(false);
    EXPECT_FALSE(AudioSource::ListenerPaused());
}

// The button remembers that it is pressed and ignores further presses until the release, for the
// sound and the vibration alike. Three presses with one release after the second therefore give
// two clips and two vibrations.
TEST_F(AudioTest, APressPlaysOnceUntilItsRelease) {
    AudioManager::Create(*world);
    Node& b = MakeButton(true);
    auto* sound = b.Get<AudioButton>();
    world->Pointer().Press(b);
    clock->Step();
    // A second press before the release, as a second finger would make it.
    sound->OnButtonDown({});
    clock->Step();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Button_Tap"}));
    world->Pointer().Release();
    clock->Step();
    world->Pointer().Tap(b);
    clock->Step();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Button_Tap", "Button_Tap"}));
    EXPECT_EQ(buzzes, (std::vector<std::pair<int, int>>{{15, -1}, {15, -1}}));
    // The empty clip path was filled with the default by the press.
    EXPECT_EQ(sound->AudioTap, AudioPath::ButtonTap);

    sound->IsVibration = false;
    world->Pointer().Tap(b);
    clock->Step();
    EXPECT_EQ(buzzes.size(), 2u);
}

// Only the path that was needed gets its default: the decline clip is set after the tap, and the
// tap clip stays empty.
TEST_F(AudioTest, AButtonThatDoesNotReactDeclinesAndKeepsThatClip) {
    AudioManager::Create(*world);
    Node& b = MakeButton(false);
    world->Pointer().Tap(b);
    clock->Step();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Button_Decline"}));
    EXPECT_EQ(b.Get<AudioButton>()->AudioDecline, AudioPath::ButtonDecline);
    EXPECT_TRUE(b.Get<AudioButton>()->AudioTap.empty());
}

// A press whose release never reaches the button could leave it marked as pressed, and it would
// then ignore later presses. Each case interrupts the press in one way and takes the interruption
// back afterwards.
TEST_F(AudioTest, APressCutShortNeverLeavesTheButtonSilent) {
    struct Case {
        const char* what;
        void (*cut)(World&, Node&);
        void (*undo)(World&, Node&);
    };
    const Case cases[] = {
        {"the button hidden under the finger", [](World&, Node& n) { n.SetActive(false); },
         [](World&, Node& n) { n.SetActive(true); }},
        {"the button switched off", [](World&, Node& n) { n.Get<Button>()->SetEnabled(false); },
         [](World&, Node& n) { n.Get<Button>()->SetEnabled(true); }},
        {"input switched off", [](World& w, Node&) { w.Pointer().SetEnabled(false); },
         [](World& w, Node&) { w.Pointer().SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        NewWorld();
        // The output outlives the worlds, so a pause from the round before is cleared here, and
        // the history is counted from its present length.
        out->SetAllPaused(false);
        AudioManager::Create(*world);
        const size_t before = out->History().size();
        Node& b = MakeButton(true);
        world->Pointer().Press(b);
        clock->Step();
        c.cut(*world, b);
        clock->Step();
        // The finger lifts while the interruption still holds; undoing it first would let the
        // button see a normal release.
        world->Pointer().Release();
        clock->Step();
        c.undo(*world, b);
        clock->Step();
        EXPECT_FALSE(b.Get<AudioButton>()->isPressed()) << c.what;
        world->Pointer().Tap(b);
        clock->Step();
        // One clip from the interrupted press and one from the tap after it.
        EXPECT_EQ(out->History().size(), before + 2) << c.what << ": the next press sounds again";
    }
}
