// The floor for a first frame: a bare SDL program that opens a window like the game's (or, with
// --headless, a software renderer on a memory surface), clears, presents once and says so on stderr.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    if (headless)
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    else
    {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        renderer = window ? SDL_CreateRenderer(window, -1,
                                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                   SDL_RENDERER_TARGETTEXTURE)
                          : nullptr;
    }
    if (!renderer)
    {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4); // the frame is done
    std::fprintf(stderr, "Primeiro quadro completo\n");
    std::fflush(stderr);
    SDL_Event event;
    while (SDL_WaitEventTimeout(&event, 10000)) // until killed
        if (event.type == SDL_QUIT)
            break;
    SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
