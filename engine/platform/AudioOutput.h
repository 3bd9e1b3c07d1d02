#pragma once

#include <cstdint>

namespace Engine {

struct AudioClip;

/// Names one playing of a clip. It is never used again, so it may be kept after the sound has ended.
using VoiceId = std::int64_t;

/// Where the sounds go. Volumes run from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Play(const AudioClip& a_clip, float a_volume, bool a_loop) = 0;
    virtual void SetVolume(VoiceId a_voice, float a_volume) = 0;
    virtual void Stop(VoiceId a_voice) = 0;
    virtual bool IsPlaying(VoiceId a_voice) const = 0;
};

}  // namespace Engine
