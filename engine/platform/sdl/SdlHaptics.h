#pragma once

#include <SDL_haptic.h>

#include "engine/platform/sdl/SdlHandles.h"

namespace Engine {

/// The device's first motor, if it has one.
class SdlHaptics {
public:
    SdlHaptics();

    void PlayLightImpact();

private:
    SdlSubsystem m_subsystem;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> m_motor{nullptr, SDL_HapticClose};
};

}  // namespace Engine
