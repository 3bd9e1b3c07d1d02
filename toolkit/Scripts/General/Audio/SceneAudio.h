#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Tavrik {

/// Hands the scene's clips and music to `Audio`. The clips "S_Pop" and "S_Pop_2" are variants of the sound "Pop".
class SceneAudio final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    std::vector<const Engine::AudioClip*> allClips;
    const Engine::AudioClip* bgMusic = nullptr;
    bool setBGMusicOnStart = true;

private:
    void OnStart() override;
};

}  // namespace Tavrik
