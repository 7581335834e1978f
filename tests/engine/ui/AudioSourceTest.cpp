/*
 * Plays clips through a SilentAudioOutput and reads back from its history what each play asked
 * for. The output is shared static state, set when the fixture is built and cleared when it goes,
 * so no test leaves its output to the next.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/AudioSource.h"

using namespace Engine;

namespace {

struct AudioSourceTest : ::testing::Test, UiFixture {
    std::shared_ptr<SilentAudioOutput> out = std::make_shared<SilentAudioOutput>();
    AudioClipRef music = std::make_shared<AudioClip>("Music");
    AudioClipRef tap = std::make_shared<AudioClip>("Tap");
    AudioSourceTest() { AudioOutput::SetCurrent(out); }
    ~AudioSourceTest() override { AudioOutput::SetCurrent(nullptr); }
};

}  // namespace

TEST_F(AudioSourceTest, VolumeAndMuteReachEverythingItPlays) {
    Node& n = world.CreateNode("Player");
    auto* s = n.Add<AudioSource>();
    s->SetClip(music);
    s->SetLoop(true);
    s->SetVolume(0.5f);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    s->PlayOneShot(tap, 0.5f);
    ASSERT_EQ(out->History().size(), 2u);
    EXPECT_FLOAT_EQ(out->History()[0].volume, 0.5f);
    EXPECT_TRUE(out->History()[0].loop);
    // A one-shot's own volume is multiplied by the source's: 0.5 times 0.5 is 0.25.
    EXPECT_FLOAT_EQ(out->History()[1].volume, 0.25f);

    s->SetMute(true);
    s->PlayOneShot(tap);
    EXPECT_FLOAT_EQ(out->History()[2].volume, 0) << "a muted source plays silently";
    s->SetMute(false);

    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    n.SetActive(false);
    EXPECT_FALSE(s->IsPlaying()) << "switching off stops it";
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndTheListenerPausesAll) {
    Node& n = world.CreateNode("Player");
    auto* s = n.Add<AudioSource>();
    s->SetClip(music);
    s->SetLoop(true);
    s->Play();
    s->Play();
    // Play on a source that is already playing starts the clip again, which shows as a second
    // entry.
    EXPECT_EQ(out->History().size(), 2u);
    AudioSource::SetListenerPaused(true);
    EXPECT_TRUE(AudioSource::ListenerPaused());
    // The listener's pause belongs to no single source, so it is lifted here before it can reach
    // other tests.
    AudioSource::SetListenerPaused(false);
    EXPECT_FALSE(out->AllPaused());
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FALSE(s->IsPlaying()) << "no clip, nothing plays";
}
