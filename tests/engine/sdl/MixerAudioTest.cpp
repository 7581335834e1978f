/*
 * Plays a clip through the mixer and counts paused channels with Mix_Paused(-1), to show that a
 * voice's own pause and the pause of all voices are kept apart. A second test makes audio fail to
 * open and wants a null result with one log line.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "SdlFixture.h"
#include "engine/core/Log.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/MixerClip.h"

using namespace Engine;

TEST(MixerAudioTest, VoicesKeepTheirOwnPauseUnderTheListenersPause) {
    SdlFixture sdl;
    ASSERT_TRUE(sdl.context && sdl.context->HasAudio()) << "the dummy audio driver is needed";
    auto audio = MixerAudio::Open();
    ASSERT_TRUE(audio);
    auto clip = MixerClip::Load(std::filesystem::path(KL_BINARY_DIR) / "assets" / "Audio" / "Button_Tap.wav");
    ASSERT_TRUE(clip) << "build the assets first";
    const auto music = audio->Play(*clip, 0.5f, true);
    const auto other = audio->Play(*clip, 1.0f, true);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(audio->IsPlaying(music));
    // The mixer stamps a pause with SDL's tick count and reads a stamp of 0 as "not paused":
    // a pause in the first millisecond after start-up would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);

    audio->SetPaused(music, true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    // The first voice stays paused and the second joins it; a voice started meanwhile makes three.
    // Lifting the common pause frees those two and leaves the first, so the count goes 1, 2, 3, 1.
    audio->SetAllPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    const auto started = audio->Play(*clip, 1.0f, true);
    EXPECT_EQ(Mix_Paused(-1), 3) << "what starts during the listener's pause waits too";
    audio->SetAllPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 1) << "only the voice paused on its own stays paused";
    EXPECT_TRUE(audio->IsPlaying(music)) << "a paused voice still counts as playing";

    audio->Stop(other);
    EXPECT_FALSE(audio->IsPlaying(other));
    audio->Stop(other);  // twice: nothing
    EXPECT_TRUE(audio->IsPlaying(started));
    audio->SetVolume(0, 1);   // no voice: nothing
    EXPECT_EQ(audio->Play(AudioClip("no samples"), 1, false), 0u) << "a clip without samples plays nothing";
    clip.reset();
    audio.reset();
}

TEST(MixerAudioTest, AudioThatCannotOpenIsOneLogLine) {
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // SDL_Init(0) starts no subsystem, so the bad driver is first tried by `Open`.
    ASSERT_EQ(SDL_Init(0), 0);
    LogCapture log;
    EXPECT_EQ(MixerAudio::Open(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("the game runs silent"));
    SDL_Quit();
    // The environment is shared by the whole process, so later tests need the dummy driver back.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}
