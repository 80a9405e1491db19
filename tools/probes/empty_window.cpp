// What any program pays for a window: it links SDL alone, and asks for the renderer as the game does.

#include <SDL.h>

#include "usage.h"

int main(int argc, char** argv) {
    using namespace myriad;
    if (argc != 3) {
        std::fputs("usage: myriad-probe-window WIDTH HEIGHT\n", stderr);
        return 2;
    }
    SDL_Window* window = SDL_Init(SDL_INIT_VIDEO) == 0
                             ? SDL_CreateWindow("", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), 0)
                             : nullptr;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }

    constexpr int kFrames = 10;
    for (int frame = 0; frame < kFrames; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) PrintReading("launch_s", ProcessorSeconds());
    }
    PrintReading("peak_MB", PeakMegabytes());
    SDL_Quit();
}
