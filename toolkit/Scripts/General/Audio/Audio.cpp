/*
 * Static calls reach the one `Audio` object in the scene through `Exist()` and `I()`, and do
 * nothing when there is none. `InitSoundTableForScene` fills the clip table by sound id;
 * `PlaySound` looks a clip up there, passes it by the replay guard and gives it to a source.
 * Volumes live twice: as settings in `Store`, and on the sources, which `Init` and the setters
 * bring in line. Muted means that the stored setting is 0.
 */
#include "toolkit/Scripts/General/Audio/Audio.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "toolkit/Scripts/General/Audio/SceneAudio.h"
#include "toolkit/Scripts/Utils/Helpers/Lists.h"

namespace Tavrik {

using namespace Engine;

namespace {

// The keys name saved values; under a changed key the old setting is not found and the volume
// reads as 1.
constexpr std::string_view kSfxVolumeKey = "SOUND_VOLUME";
constexpr std::string_view kMusicVolumeKey = "BG_MUSIC_VOLUME";
constexpr std::string_view kLastSfxVolumeKey = "LastActiveSFXVolume";
constexpr std::string_view kLastMusicVolumeKey = "LastActiveBGVolume";

/// "Pop" for "S_Pop" and "S_Pop_2"; empty for a name of another form.
std::string_view SoundIdOf(std::string_view a_clipName) {
    constexpr std::string_view kPrefix = "S_";
    if (!a_clipName.starts_with(kPrefix)) return {};
    a_clipName.remove_prefix(kPrefix.size());
    // "S_Pop_2" is "Pop_2" by now and is cut to "Pop". A rest that starts with an underscore is
    // kept whole, since cutting it there would leave an empty id.
    return a_clipName.starts_with('_') ? a_clipName : a_clipName.substr(0, a_clipName.find('_'));
}

// The id is taken by value because the coroutine outlives the call that starts it. Mute and replay
// guard are looked at after the wait, when `PlaySound` runs.
Task<> PlayLater(std::string a_soundId, int a_index, float a_delay) {
    co_await Wait(a_delay);
    Audio::PlaySound(a_soundId, a_index);
}

Tween FadeVolume(AudioSource& a_source, float a_volume, float a_seconds) {
    return Tween::Property(a_source, &AudioSource::Volume, &AudioSource::SetVolume, a_volume, a_seconds);
}

}  // namespace

ENGINE_COMPONENT(Audio);

bool Audio::PlaySound(std::string_view a_sound, int a_index, ESFXType a_type) {
    AudioSource* source = Source(a_type);
    if (!source || IsMuted()) return false;
    const AudioClip* clip = I().FindClip(a_sound, a_index);
    // The guard comes last because it notes the start time: a muted or unknown sound must not hold
    // back a later one.
    if (!clip || !I().PassReplayGuard(a_sound, *clip)) return false;
    source->PlayOneShot(clip);
    return true;
}

void Audio::PlaySound(const AudioClip* a_clip) {
    if (AudioSource* source = Source(ESFXType::IN_GAME)) source->PlayOneShot(a_clip);
}

void Audio::PlaySoundWithDelay(std::string a_soundId, int a_index, float a_delayInSeconds) {
    if (Exist()) I().StartRoutine(PlayLater(std::move(a_soundId), a_index, a_delayInSeconds));
}

// Sets the in-game source alone. UI sounds heed this setting through the `IsMuted` check in
// `PlaySound`.
void Audio::SetSFXVolume(float a_value) {
    if (!Exist()) return;
    StoreSFXVolume(a_value);
    if (AudioSource* source = Source(ESFXType::IN_GAME)) source->SetVolume(a_value);
}

void Audio::SetMusicVolume(float a_value) {
    if (!Exist()) return;
    StoreBGMusicVolume(a_value);
    AudioSource* music = MusicSource();
    if (!music) return;
    music->SetVolume(a_value);
    // `PlayBGMusic` does not start muted music, so it may have to be started here once the volume
    // rises above 0.
    if (a_value > 0 && !music->IsPlaying()) music->Play();
}

float Audio::SFXVolume() {
    return Store::GetFloat(kSfxVolumeKey, 1);
}

void Audio::StoreSFXVolume(float a_value) {
    Store::SetFloat(kSfxVolumeKey, a_value);
}

float Audio::BGMusicVolume() {
    return Store::GetFloat(kMusicVolumeKey, 1);
}

void Audio::StoreBGMusicVolume(float a_value) {
    Store::SetFloat(kMusicVolumeKey, a_value);
}

float Audio::LastActiveSFXVolume() {
    return Store::GetFloat(kLastSfxVolumeKey, 1);
}

void Audio::SetLastActiveSFXVolume(float a_value) {
    Store::SetFloat(kLastSfxVolumeKey, a_value);
}

float Audio::LastActiveBGVolume() {
    return Store::GetFloat(kLastMusicVolumeKey, 1);
}

void Audio::SetLastActiveBGVolume(float a_value) {
    Store::SetFloat(kLastMusicVolumeKey, a_value);
}

// The old volume is saved before 0 overwrites it: 0.6 goes to the last active key, and unmuting
// brings 0.6 back. The source is not touched; `PlaySound` falls silent because it reads the
// setting.
void Audio::ToggleSFXMute(bool a_mute) {
    if (!Exist()) return;
    if (a_mute) SetLastActiveSFXVolume(SFXVolume());
    StoreSFXVolume(a_mute ? 0 : LastActiveSFXVolume());
}

// A source whose setting is 0 is skipped, so enabling sounds again does not unmute it.
void Audio::TemporaryDisableSounds(bool a_disable) {
    const float volume = a_disable ? 0 : 1;
    if (AudioSource* effects = Source(ESFXType::IN_GAME); effects && !IsMuted()) effects->SetVolume(volume);
    if (AudioSource* music = MusicSource(); music && !IsMusicMuted()) music->SetVolume(volume);
}

void Audio::SetBGMusic(const AudioClip* a_music) {
    if (AudioSource* music = MusicSource(); music && a_music) music->SetClip(a_music);
}

void Audio::PlayBGMusic(bool a_play) {
    AudioSource* music = MusicSource();
    if (!music || !music->Clip()) return;
    if (!a_play) {
        music->Stop();
    } else if (!IsMusicMuted()) {
        music->Play();
    }
}

// With 2 seconds the old clip fades for 1 and the new one rises for 1. Nothing happens for a time
// of 0 or less, or if the clip is already set.
void Audio::SwitchBGMusic(const AudioClip* a_music, float a_fadeOutTime) {
    AudioSource* music = MusicSource();
    if (!music || a_fadeOutTime <= 0 || music->Clip() == a_music) return;
    const float half = a_fadeOutTime / 2;
    // The volume is captured now, since in the callback the source has already faded to 0.
    FadeVolume(*music, 0, half).OnComplete([music, a_music, half, volume = music->Volume()] {
        music->SetClip(a_music);
        music->Play();
        FadeVolume(*music, volume, half);
    });
}

void Audio::InitSoundTableForScene(const SceneAudio* a_sceneAudio) {
    if (!Exist()) return;
    // Cleared before the null check, so a scene without `SceneAudio` data does not go on with the
    // previous scene's clips.
    I().m_typeClipTable.clear();
    I().m_soundDelayTable.clear();
    if (!a_sceneAudio) {
        Log::Error("Unable to load sounds for Current Scene! {}", Scenes::ActiveName());
        return;
    }
    I().AddClips(a_sceneAudio->allClips);
    SetBGMusic(a_sceneAudio->bgMusic);
    AudioSource* music = MusicSource();
    if (!music) return;
    if (a_sceneAudio->setBGMusicOnStart) {
        music->Play();
    } else {
        music->Stop();
    }
}

void Audio::Describe(Fields& a_fields) {
    a_fields.Optional("m_globalSoundDelay", m_globalSoundDelay);
    a_fields.Optional("m_sfxSource", m_sfxSource);
    a_fields.Optional("m_uiSource", m_uiSource);
    a_fields.Optional("m_musicSource", m_musicSource);
}

AudioSource* Audio::Source(ESFXType a_type) {
    if (!Exist()) return nullptr;
    switch (a_type) {
        case ESFXType::UI: return I().m_uiSource.Get();
        case ESFXType::IN_GAME: return I().m_sfxSource.Get();
    }
    return nullptr;
}

AudioSource* Audio::MusicSource() {
    return Exist() ? I().m_musicSource.Get() : nullptr;
}

// The sources start with the stored volumes, or 1 where nothing was stored.
void Audio::Init() {
    if (m_sfxSource) m_sfxSource->SetVolume(SFXVolume());
    if (m_musicSource) m_musicSource->SetVolume(BGMusicVolume());
    Register();
}

void Audio::AddClips(const std::vector<const AudioClip*>& a_clips) {
    if (a_clips.empty()) Log::Error("Audio doesn't have any sounds!");
    for (const AudioClip* clip : a_clips) {
        if (!clip) continue;
        const std::string id{SoundIdOf(clip->name)};
        if (id.empty()) {
            Log::Error("SceneAudio has a null audio file!");
        } else {
            // Variants stand in the order of the list, not of the numbers in their names: if
            // "S_Pop_2" comes before "S_Pop", it has index 0.
            m_typeClipTable[id].push_back(clip);
        }
    }
}

// A negative index, such as `kRandomVariant`, picks a random variant. A list that is found has at
// least one clip, as `AddClips` creates it by adding one.
const AudioClip* Audio::FindClip(std::string_view a_sound, int a_index) const {
    const auto found = m_typeClipTable.find(a_sound);
    if (found == m_typeClipTable.end()) return nullptr;
    return a_index < 0 ? ExtensionMethods::Random(found->second) : ExtensionMethods::GetSafe(found->second, a_index);
}

// The guard goes by id, so variants of one sound hold each other back. With a delay of 0.1, a
// sound started at 10 is refused at 10.05 and plays at 10.2. A refused try leaves the time alone
// and so does not lengthen the wait.
bool Audio::PassReplayGuard(std::string_view a_sound, const AudioClip& a_clip) {
    const double now = Time::Now(EClock::Unscaled);
    const float delay = m_globalSoundDelay > 0 ? m_globalSoundDelay : a_clip.length;
    const auto [started, isFirst] = m_soundDelayTable.emplace(a_sound, now);
    if (!isFirst && started->second + delay >= now) return false;
    started->second = now;
    return true;
}

}  // namespace Tavrik
