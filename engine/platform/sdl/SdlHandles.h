#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

/// Gives each kind of SDL object back in its own way.
struct SdlDeleter {
    void operator()(SDL_Window* a_window) const;
    void operator()(SDL_Renderer* a_renderer) const;
    void operator()(SDL_Texture* a_texture) const;
    void operator()(SDL_Surface* a_surface) const;
    void operator()(void* a_memory) const;
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps a subsystem of SDL running; false when it could not start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t a_flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    explicit operator bool() const { return m_running; }

private:
    std::uint32_t m_flag;
    bool m_running;
};

}  // namespace Engine
