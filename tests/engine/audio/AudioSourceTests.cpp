/*
 * Plays one short clip through a source and checks when it ends and how loud it sounds. With no
 * device open, the end is reckoned from the clock that RunFor advances; once the loopback is open,
 * Hear pulls the mix by hand and reports its peak. The last test leaves playback aside and checks
 * the samples decoded from a WAV file built byte by byte.
 */
#include <algorithm>
#include <fstream>

#include "drive/TemporaryFolder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/io/Resources.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source->SetClip(AudioClip::Load("AudioClip/Audio/Fire")); }  // half a second

    /// The peak of the next half second of the mix, leaving out the mixer's ramp from what came before.
    static float Hear() {
        // One call takes 0.55 s of the mix, longer than the clip, so a clip that doesn't loop is
        // over by the next call.
        AudioDevice::Instance().Render(0.05f);
        return std::ranges::max(AudioDevice::Instance().Render(0.5f));
    }

    Handle<Node> node = Node::Create("Speaker");
    Handle<AudioSource> source = node->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutADeviceTheUnscaledClockEndsTheClip) {
    Clock::Instance().TimeScale = 0;
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the clip lasts 0.25 s, so 0.05 s is left at the pause. The paused second must not
    // count: 0.02 s later it still plays, and after 0.04 s more it has ended.
    RunFor(0.2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunFor(1);
    source->UnPause();
    RunFor(0.02);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.04);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    RunFor(1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheMixFollowsVolumesPauseLoopAndDestruction) {
    constexpr float silence = 0.001f;
    AudioDevice::Instance().OpenLoopback();
    source->Play();
    const float full = Hear();
    ASSERT_GT(full, 0.1f);
    EXPECT_LT(Hear(), silence);

    node->AddComponent<AudioListener>()->SetVolume(0.5f);
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();
    // The listener's half and the source's half multiply to a quarter.
    EXPECT_NEAR(Hear(), full / 4, full / 50);

    source->Pause();
    EXPECT_LT(Hear(), silence);
    source->UnPause();
    EXPECT_NEAR(Hear(), full / 4, full / 50);

    node->Destroy();
    EXPECT_LT(Hear(), silence);
}

TEST_F(AudioSourceTest, AWavFileIsConvertedAndABrokenOneRefused) {
    using namespace std::string_literals;
    // Four unsigned 8-bit samples on one channel, 8000 a second.
    const std::string wav =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
        "data\4\0\0\0\x80\xc0\x80\x40"s;
    const TemporaryFolder folder;
    Resources::Instance().Root = folder.Path;
    std::ofstream(folder.Path / "Beep.wav") << wav;
    // Twenty bytes end just after the format chunk's length, before any of its fields.
    std::ofstream(folder.Path / "Cut.wav") << wav.substr(0, 20);

    const auto clip = AudioClip::Load("Beep");
    ASSERT_TRUE(clip);
    const auto near = [](int sample) { return testing::AllOf(testing::Gt(sample - 9), testing::Lt(sample + 9)); };
    // Unsigned 8-bit silence is 0x80. 0xc0 lies 64 of 128 steps above it, half of full scale,
    // hence 16384 of 32768.
    EXPECT_THAT(clip->Samples(), testing::ElementsAre(0, near(16384), 0, near(-16384)));
    EXPECT_FLOAT_EQ(clip->Seconds, 4 / 8000.0f);
    EXPECT_FALSE(AudioClip::Load("Cut"));
}

}  // namespace
