/*
 * Records each started sound in a list that never shrinks, so a voice id is simply its index
 * there. A second list holds the unlooped voices that passing time counts down.
 */
#include "engine/platform/headless/HeadlessAudio.h"

#include "engine/audio/AudioClip.h"

namespace Engine {

VoiceId HeadlessAudio::Play(const AudioClip& a_clip, float a_volume, bool a_loop) {
    const std::size_t voice = m_played.size();
    m_played.push_back({.clip = a_clip.name, .volume = a_volume, .loop = a_loop, .secondsLeft = a_clip.length});
    // A looped sound is never counted down, so only `Stop` ends it.
    if (!a_loop) m_running.push_back(voice);
    return static_cast<VoiceId>(voice);
}

void HeadlessAudio::SetVolume(VoiceId a_voice, float a_volume) {
    if (IsPlaying(a_voice)) m_played[a_voice].volume = a_volume;
}

void HeadlessAudio::Stop(VoiceId a_voice) {
    m_played[a_voice].playing = false;
}

bool HeadlessAudio::IsPlaying(VoiceId a_voice) const {
    return m_played[a_voice].playing;
}

void HeadlessAudio::PassTime(double a_seconds) {
    for (const std::size_t voice : m_running) {
        PlayedSound& sound = m_played[voice];
        sound.secondsLeft -= a_seconds;
        if (sound.secondsLeft <= 0) sound.playing = false;
    }
    // This also drops voices that `Stop` ended since the last pass.
    std::erase_if(m_running, [this](std::size_t a_voice) { return !m_played[a_voice].playing; });
}

}  // namespace Engine
