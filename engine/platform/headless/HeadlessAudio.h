#pragma once

#include <string>
#include <vector>

#include "engine/platform/AudioOutput.h"

namespace Engine {

/// A sound that was started, as it is now.
struct PlayedSound {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playing = true;
    double secondsLeft = 0;
};

/// Plays nothing and remembers everything; sounds end as time is passed.
class HeadlessAudio final : public AudioOutput {
public:
    VoiceId Play(const AudioClip& a_clip, float a_volume, bool a_loop) override;
    void SetVolume(VoiceId a_voice, float a_volume) override;
    void Stop(VoiceId a_voice) override;
    bool IsPlaying(VoiceId a_voice) const override;

    void PassTime(double a_seconds);
    const std::vector<PlayedSound>& Played() const { return m_played; }

private:
    std::vector<PlayedSound> m_played;   ///< By voice.
    std::vector<std::size_t> m_running;  ///< The voices that end by themselves and have not yet.
};

}  // namespace Engine
