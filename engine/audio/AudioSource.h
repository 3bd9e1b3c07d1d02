#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its own clip and any number of one-shots, all at its volume. It is silent while disabled.
class AudioSource final : public Component {
public:
    const AudioClip* Clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip* a_clip);
    float Volume() const { return m_volume; }
    /// From 0 to 1. It also reaches what is already playing.
    void SetVolume(float a_volume);

    /// Starts the source's clip from its beginning.
    void Play();
    /// Plays a clip once, over whatever is playing.
    void PlayOneShot(const AudioClip* a_clip);
    /// Stops the source's clip and its one-shots.
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& a_fields) override;

private:
    void OnDisable() override;
    void OnDestroy() override;
    std::optional<VoiceId> StartVoice(const AudioClip* a_clip, bool a_loop);
    void StopClip();

    const AudioClip* m_clip = nullptr;
    float m_volume = 1;
    bool m_loop = false;
    std::optional<VoiceId> m_clipVoice;
    std::vector<VoiceId> m_voices;  ///< All that may still sound, the clip's among them.
};

}  // namespace Engine
