/*
 * Checks sound effects, music, muting and the replay guard by what reaches the headless platform's
 * list of played sounds. BuildAudio sets up sources and clips and steps once, which already starts
 * the tune, so a test's own sounds come after that entry. Tests then call the static Audio
 * functions, move the clock and read the list, where a later volume change shows on the existing
 * entry.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/General/Audio/SceneAudio.h"

namespace Tavrik {
namespace {

using namespace Engine;

class AudioTest : public ToolkitTest {
protected:
    void BuildAudio(float a_replayDelay = 0.1f) {
        // Doubled braces are literal ones to fmt, and the single pair takes the delay. The UI
        // source has half volume, so its sounds can be told from the others.
        m_engine.Build(fmt::format(R"({{
            "Audio": {{"m_globalSoundDelay": {}, "m_sfxSource": "Sfx", "m_uiSource": "Ui", "m_musicSource": "Music"}},
            "children": [{{"name": "Sfx", "AudioSource": {{}}}}, {{"name": "Ui", "AudioSource": {{"volume": 0.5}}}},
                         {{"name": "Music", "AudioSource": {{"loop": true}}}}]}})",
                                   a_replayDelay));
        m_scene = Build<SceneAudio>(R"({"SceneAudio": {}})");
        // The null is reported and skipped: the variant behind it still plays.
        m_scene->allClips = {&m_pop, nullptr, &m_popVariant};
        m_scene->bgMusic = &m_tune;
        m_engine.Step();
    }

    const AudioClip m_pop{"S_Pop", 2};
    const AudioClip m_popVariant{"S_Pop_2", 2};
    const AudioClip m_tune{"Tune", 30};
    Ref<SceneAudio> m_scene;
    const std::vector<PlayedSound>& m_sounds = m_engine.Platform().Sounds();
};

TEST_F(AudioTest, ASoundPlaysAVariantOnTheSourceOfItsType) {
    EXPECT_FALSE(Audio::PlaySound("Pop"));
    EXPECT_FALSE(Audio::Exist());
    BuildAudio();
    EXPECT_FALSE(Audio::PlaySound("Bang"));
    EXPECT_FALSE(Audio::PlaySound("Pop", 2));
    EXPECT_TRUE(Audio::PlaySound("Pop", 1, Audio::ESFXType::UI));
    EXPECT_EQ(m_sounds.back().clip, "S_Pop_2");
    EXPECT_EQ(m_sounds.back().volume, 0.5f);

    m_scene->allClips = {&m_tune};
    Audio::InitSoundTableForScene(m_scene.Get());
    EXPECT_THAT(TakeErrors(), ElementsAre("SceneAudio has a null audio file!"));
    EXPECT_FALSE(Audio::PlaySound("Pop"));
}

TEST_F(AudioTest, TheReplayGuardCoversEveryVariantAndRunsOnWhilePaused) {
    BuildAudio();
    // With game time stopped, the 0.1 second guard must run on real frames: variant 1 is refused
    // at 0.08 although variant 0 was played, and 0.12 is late enough.
    Time::SetScale(0);
    EXPECT_TRUE(Audio::PlaySound("Pop", 0));
    m_engine.Advance(0.08);
    EXPECT_FALSE(Audio::PlaySound("Pop", 1));
    m_engine.Advance(0.04);
    EXPECT_TRUE(Audio::PlaySound("Pop"));
}

TEST_F(AudioTest, WithoutADelayAClipGuardsItsOwnLength) {
    BuildAudio(0);
    Audio::PlaySound("Pop");
    // Both variants last 2 seconds, so whichever was picked blocks at 1.9 and is free at 2.1.
    m_engine.Advance(1.9);
    EXPECT_FALSE(Audio::PlaySound("Pop"));
    m_engine.Advance(0.2);
    EXPECT_TRUE(Audio::PlaySound("Pop"));
}

TEST_F(AudioTest, MutingOutlastsARestartAndMusicComesBackWithoutStartingOver) {
    BuildAudio();
    Audio::SetSFXVolume(0);
    Audio::SetMusicVolume(0);
    m_engine.Restart();
    BuildAudio();
    EXPECT_FALSE(Audio::PlaySound("Pop", 0, Audio::ESFXType::UI));
    // The list outlives the restart: one tune from before it, and one after it that runs silently
    // at volume 0, so raising the volume adds no entry.
    ASSERT_THAT(m_sounds, SizeIs(2));
    EXPECT_EQ(m_sounds.back().volume, 0);

    Audio::SetMusicVolume(0.5f);
    ASSERT_THAT(m_sounds, SizeIs(2));
    EXPECT_EQ(m_sounds.back().volume, 0.5f);
    Audio::PlayBGMusic(false);
    Audio::SetMusicVolume(1);
    EXPECT_THAT(m_sounds, SizeIs(3));
}

TEST_F(AudioTest, SwitchingMusicFadesOutAndBackIn) {
    BuildAudio();
    Audio::SetMusicVolume(0.8f);
    Audio::SwitchBGMusic(&m_pop, 2);
    // Half of the 2 seconds fades out and half fades in: at 0.9 an even fade from 0.8 is down to
    // 0.08.
    m_engine.Advance(0.9);
    EXPECT_EQ(m_sounds.back().clip, "Tune");
    EXPECT_LT(m_sounds.back().volume, 0.1f);
    m_engine.Advance(1.2);
    EXPECT_EQ(m_sounds.back().clip, "S_Pop");
    EXPECT_FLOAT_EQ(m_sounds.back().volume, 0.8f);
}

TEST_F(AudioTest, AComponentPlaysForItsButtonAndStaysQuietOffTheScreen) {
    BuildAudio();
    SceneObject& screen = BuildScreen();
    m_engine.Build(R"({"position": [99, 0], "PlayAudio": {"onEnableSound": "Pop", "onScreenOnly": true}})");
    EXPECT_THAT(m_sounds, SizeIs(1));
    Tap(m_engine.Build(R"({"rect": {"size": 200}, "Button": {}, "PlayAudio": {"onClickSound": "Pop"}})", &screen));
    EXPECT_THAT(m_sounds, SizeIs(2));
}

TEST_F(AudioTest, AMuteRemembersTheVolumeWhileAHushLeavesTheSettingsAlone) {
    BuildAudio();
    Audio::SetSFXVolume(0.25f);
    Audio::ToggleSFXMute(true);
    EXPECT_FALSE(Audio::PlaySound("Pop"));
    Audio::ToggleSFXMute(false);
    EXPECT_EQ(Audio::SFXVolume(), 0.25f);

    Audio::TemporaryDisableSounds(true);
    EXPECT_EQ(m_sounds.front().volume, 0);
    EXPECT_FALSE(Audio::IsMusicMuted());
    // Changed during the hush, so lifting it must go by the present setting and not by a volume
    // kept from before.
    Audio::SetMusicVolume(0);
    Audio::TemporaryDisableSounds(false);
    EXPECT_EQ(m_sounds.front().volume, 0) << "music that the player switched off came back";
}

TEST_F(AudioTest, ADelayedSoundWaitsOnGameTime) {
    BuildAudio();
    Time::SetScale(0.5f);
    Audio::PlaySoundWithDelay("Pop", 1, 1);
    // At half speed one game second takes two real ones: 1.9 gives 0.95, 2.1 gives 1.05.
    m_engine.Advance(1.9);
    EXPECT_EQ(m_sounds.back().clip, "Tune");
    m_engine.Advance(0.2);
    EXPECT_EQ(m_sounds.back().clip, "S_Pop_2");
}

}  // namespace
}  // namespace Tavrik
