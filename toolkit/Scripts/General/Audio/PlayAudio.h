#pragma once

#include <string>

#include "toolkit/Scripts/General/Audio/Audio.h"

namespace Tavrik {

/// Plays sounds, given by id, when its object is enabled or disabled and when its button is clicked.
class PlayAudio final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    std::string onEnableSound;
    std::string onDisableSound;
    std::string onClickSound;
    Audio::ESFXType type = Audio::ESFXType::IN_GAME;
    bool onScreenOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Play(const std::string& a_sound) const;
};

}  // namespace Tavrik
