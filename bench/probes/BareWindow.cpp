// The least that a program needs to show a window like the game's: what the game's start is measured against.

#include <cstdlib>

#include <SDL.h>

int main() {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    constexpr Uint32 kFrameMs = 16;

    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return EXIT_FAILURE;
    while (!SDL_QuitRequested()) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(kFrameMs);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
