#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "toolkit/Scripts/Utils/AManager.h"

namespace Tavrik {

class SceneAudio;

/// Plays the scene's sounds by id, and its music. Without one in the scene nothing is played, and none is created.
class Audio final : public AManager<Audio> {
public:
    enum class ESFXType { UI, IN_GAME };

    static constexpr int kRandomVariant = -1;

    /// False when nothing was started: the sound is unknown, muted, or has only just been played.
    static bool PlaySound(std::string_view a_sound, int a_index = kRandomVariant, ESFXType a_type = ESFXType::IN_GAME);
    /// Without a look at the setting or at what has just been played.
    static void PlaySound(const Engine::AudioClip* a_clip);
    static void PlaySoundWithDelay(std::string a_soundId, int a_index, float a_delayInSeconds);

    /// These store the setting and apply it.
    static void SetSFXVolume(float a_value);
    static void SetMusicVolume(float a_value);

    /// The stored settings alone: no source is touched.
    static float SFXVolume();
    static void StoreSFXVolume(float a_value);
    static float BGMusicVolume();
    static void StoreBGMusicVolume(float a_value);
    static float LastActiveSFXVolume();
    static void SetLastActiveSFXVolume(float a_value);
    static float LastActiveBGVolume();
    static void SetLastActiveBGVolume(float a_value);
    static bool IsMuted() { return SFXVolume() == 0; }
    static bool IsMusicMuted() { return BGMusicVolume() == 0; }
    static void ToggleSFXMute(bool a_mute);

    /// Silences the sources, or brings them to full volume, and leaves the settings alone.
    static void TemporaryDisableSounds(bool a_disable);

    static void SetBGMusic(const Engine::AudioClip* a_music);
    static void PlayBGMusic(bool a_play);
    /// Fades out for half of the time, and in for the other half.
    static void SwitchBGMusic(const Engine::AudioClip* a_music, float a_fadeOutTime);

    static void InitSoundTableForScene(const SceneAudio* a_sceneAudio);

    void Describe(Engine::Fields& a_fields) override;

private:
    static Engine::AudioSource* Source(ESFXType a_type);
    static Engine::AudioSource* MusicSource();

    void Init() override;
    void AddClips(const std::vector<const Engine::AudioClip*>& a_clips);
    const Engine::AudioClip* FindClip(std::string_view a_sound, int a_index) const;
    bool PassReplayGuard(std::string_view a_sound, const Engine::AudioClip& a_clip);

    float m_globalSoundDelay = 0.1f;  ///< How long an id is not played again; 0 or less is the clip's length.
    Engine::Ref<Engine::AudioSource> m_sfxSource;
    Engine::Ref<Engine::AudioSource> m_uiSource;
    Engine::Ref<Engine::AudioSource> m_musicSource;
    std::map<std::string, std::vector<const Engine::AudioClip*>, std::less<>> m_typeClipTable;
    std::map<std::string, double, std::less<>> m_soundDelayTable;  ///< When each id was last started, unscaled.
};

}  // namespace Tavrik
