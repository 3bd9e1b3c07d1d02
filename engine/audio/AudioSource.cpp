/*
 * Turns a component's requests into voices on the platform's audio output. StartVoice puts each
 * voice into one list, which volume changes and Stop walk; the clip's own voice is also kept
 * apart, so that it can be stopped without the one-shots. Disabling or destroying the component
 * stops them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/platform/Platform.h"

namespace Engine {
namespace {

AudioOutput& Output() {
    return CurrentPlatform().GetAudioOutput();
}

bool IsSounding(VoiceId a_voice) {
    return Output().IsPlaying(a_voice);
}

}  // namespace

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& a_fields) {
    a_fields.Optional("clip", m_clip);
    a_fields.Optional("volume", m_volume);
    a_fields.Optional("loop", m_loop);
}

void AudioSource::SetClip(const AudioClip* a_clip) {
    // Setting the same clip again lets it play on.
    if (a_clip != m_clip) StopClip();
    m_clip = a_clip;
}

void AudioSource::SetVolume(float a_volume) {
    // Whatever is not above 0, NaN included, becomes 0.
    m_volume = a_volume > 0 ? std::min(a_volume, 1.0f) : 0;
    for (const VoiceId voice : m_voices) Output().SetVolume(voice, m_volume);
}

void AudioSource::Play() {
    StopClip();
    m_clipVoice = StartVoice(m_clip, m_loop);
}

void AudioSource::PlayOneShot(const AudioClip* a_clip) {
    StartVoice(a_clip, false);
}

void AudioSource::Stop() {
    for (const VoiceId voice : m_voices) Output().Stop(voice);
    m_voices.clear();
    m_clipVoice.reset();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(m_voices, IsSounding);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

std::optional<VoiceId> AudioSource::StartVoice(const AudioClip* a_clip, bool a_loop) {
    if (!a_clip || !IsEnabled() || !Object().IsActive()) return std::nullopt;
    // Voices that have ended are dropped here, so the list does not grow with each one-shot.
    std::erase_if(m_voices, std::not_fn(IsSounding));
    return m_voices.emplace_back(Output().Play(*a_clip, m_volume, a_loop));
}

void AudioSource::StopClip() {
    if (const auto voice = std::exchange(m_clipVoice, std::nullopt)) Output().Stop(*voice);
}

}  // namespace Engine
