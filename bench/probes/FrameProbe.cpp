// Preloaded into an SDL program, which needs to know nothing of it. It writes one byte to the standard output for each
// frame that is presented, and takes the focus away after the signal SIGUSR1. With PROBE_WINDOW_SIZE=WxH it gives the
// window that size once its first frame is presented, as a player who enlarges it at once.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_losesFocus = 0;

void TakeFocusAway() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&event);
}

void Resize(SDL_Renderer* a_renderer) {
    const char* size = std::getenv("PROBE_WINDOW_SIZE");
    int width = 0;
    int height = 0;
    if (!size || std::sscanf(size, "%dx%d", &width, &height) != 2) return;
    if (SDL_Window* window = SDL_RenderGetWindow(a_renderer)) SDL_SetWindowSize(window, width, height);
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* a_renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(a_renderer);
    static bool resized = false;
    if (!std::exchange(resized, true)) Resize(a_renderer);
    std::signal(SIGUSR1, [](int) { g_losesFocus = 1; });
    if (std::exchange(g_losesFocus, 0) != 0) TakeFocusAway();
    if (write(STDOUT_FILENO, ".", 1) != 1) std::raise(SIGTERM);
}
