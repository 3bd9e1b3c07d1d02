/*
 * Opens the first motor once and plays a short rumble on it, or does nothing where there is none.
 */
#include "engine/platform/sdl/SdlHaptics.h"

#include <SDL.h>

namespace Engine {

SdlHaptics::SdlHaptics() : m_subsystem(SDL_INIT_HAPTIC) {
    if (m_subsystem && SDL_NumHaptics() > 0) m_motor.reset(SDL_HapticOpen(0));
    // A motor that cannot rumble is dropped, so a motor that is kept is ready to play.
    if (m_motor && SDL_HapticRumbleInit(m_motor.get()) != 0) m_motor.reset();
}

void SdlHaptics::PlayLightImpact() {
    constexpr float kStrength = 0.35f;
    constexpr Uint32 kMilliseconds = 20;
    if (m_motor) SDL_HapticRumblePlay(m_motor.get(), kStrength, kMilliseconds);
}

}  // namespace Engine
