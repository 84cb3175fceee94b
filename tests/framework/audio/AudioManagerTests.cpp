/*
 * Checks what is heard after music and sound requests by reading the clip and volume of each
 * playing source in the scene. Requests go to the shared audio manager, and running the engine
 * moves its fades on, so the expectations depend on how much time passes between two requests.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace {

using enum E_AudipClipType;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Pair;

class AudioManagerTest : public EngineTest {
protected:
    static std::vector<Handle<AudioSource>> Sources() { return Scene::Root().GetComponentsInChildren<AudioSource>(); }

    /// The names of the clips being played, with their volumes.
    static std::multimap<std::string, float> Playing() {
        // Ordered by clip name, so expectations list clips alphabetically whichever source plays
        // them. Equal names are kept, which lets a burst of one sound be counted.
        std::multimap<std::string, float> playing;
        for (const auto& source : Sources()) {
            if (source->IsPlaying()) playing.emplace(source->GetClip()->Name, source->Volume());
        }
        return playing;
    }

    AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, MusicFadesOverToTheLatestRequestEvenWhileTimeStandsStill) {
    const auto fading = AllOf(Gt(0), Lt(0.5f));
    Clock::Instance().TimeScale = 0;
    audio.PlayAudio("Meadow", Bgm);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Meadow", 0)));
    RunFor(0.6);
    audio.PlayAudio("Meadow", Bgm);
    // Neither repeating the current music nor passing an empty name may disturb the fade, which
    // reaches its full 0.5 by the next check.
    audio.PlayAudio("", Bgm);
    RunFor(0.2);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Meadow", 0.5f)));

    audio.PlayAudio("Forest", Bgm);
    RunFor(0.2);
    // Coast replaces Forest while Meadow is still fading out, so Forest is never heard. The sound
    // effect does not wait for the fade.
    audio.PlayAudio("Coast", Bgm);
    audio.PlayAudio("Hit", Audio);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Hit", 0.5f), Pair("Meadow", fading)));
    RunFor(0.5);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Coast", fading)));

    // Going back to the music that is fading out must not end in silence.
    audio.PlayAudio("Snow", Bgm);
    audio.PlayAudio("Coast", Bgm);
    RunFor(40);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Coast", 0.5f)));
}

TEST_F(AudioManagerTest, SettingsAndStoppingHoldOverARunningFade) {
    audio.PlayAudio("Meadow", Bgm);
    RunFor(0.2);
    audio.SetIsActiveBgm(false);
    // A new volume must not make switched-off music audible. It is kept, and applies as soon as
    // the music is switched on again, with no time run in between.
    audio.SetBgmVolume(0.8f);
    RunFor(1);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Meadow", 0)));
    audio.SetIsActiveBgm(true);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Meadow", 0.8f)));

    audio.PlayAudio("Forest", Bgm);
    // Stopping must also drop the waiting Forest, or it would start once Meadow had faded out.
    audio.StopAudioByType(Bgm);
    RunFor(1);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioManagerTest, ThePoolGrowsForABurstAndShrinksAfterIt) {
    for (int i = 0; i < 5; ++i) audio.PlayAudio("Hit", Audio);
    audio.PlayAudio("NoSuchSound", Audio);
    EXPECT_EQ(Playing().size(), 5u);

    RunFor(1);
    audio.SetIsActiveAudio(false);
    // A sound requested while sounds are off still takes a source and plays at volume 0. Of the
    // sources that the five hits needed, three are left at this point.
    audio.PlayAudio("Heal", Audio);
    EXPECT_THAT(Playing(), ElementsAre(Pair("Heal", 0)));
    EXPECT_EQ(Sources().size(), 3u);
}

}  // namespace
