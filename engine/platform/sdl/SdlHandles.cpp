/*
 * Frees each SDL object with the call that matches its type, and starts and stops SDL's
 * subsystems, so that SDL itself shuts down when none is left.
 */
#include "engine/platform/sdl/SdlHandles.h"

#include <SDL.h>

namespace Engine {

void SdlDeleter::operator()(SDL_Window* a_window) const {
    SDL_DestroyWindow(a_window);
}

void SdlDeleter::operator()(SDL_Renderer* a_renderer) const {
    SDL_DestroyRenderer(a_renderer);
}

void SdlDeleter::operator()(SDL_Texture* a_texture) const {
    SDL_DestroyTexture(a_texture);
}

void SdlDeleter::operator()(SDL_Surface* a_surface) const {
    SDL_FreeSurface(a_surface);
}

void SdlDeleter::operator()(void* a_memory) const {
    SDL_free(a_memory);
}

SdlSubsystem::SdlSubsystem(std::uint32_t a_flag) : m_flag(a_flag), m_running(SDL_InitSubSystem(a_flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts, so one that failed must not be taken back: that could stop another
    // holder's subsystem.
    if (m_running) SDL_QuitSubSystem(m_flag);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace Engine
