// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's yardstick: the least an SDL2 program does to show a window of the game's
// size. It opens the window on a software surface (no OpenGL, as the game does), paints a few filled
// rectangles, and waits for events until it is closed: `bare_sdl_window [--scale N]`.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int Width = 598;  // the game's client area in logical pixels
constexpr int Height = 348;

void Paint(SDL_Window* window, int scale) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const SDL_Rect orange{20 * scale, 20 * scale, 200 * scale, 120 * scale};
    const SDL_Rect blue{240 * scale, 60 * scale, 200 * scale, 120 * scale};
    const SDL_Rect green{100 * scale, 200 * scale, 380 * scale, 100 * scale};
    SDL_FillRect(surface, &orange, SDL_MapRGB(surface->format, 255, 128, 0));
    SDL_FillRect(surface, &blue, SDL_MapRGB(surface->format, 50, 50, 255));
    SDL_FillRect(surface, &green, SDL_MapRGB(surface->format, 0, 255, 0));
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
    int scale = 1;
    if (argc == 3 && std::strcmp(argv[1], "--scale") == 0) scale = std::atoi(argv[2]);
    if (scale < 1 || scale > 4) return 2;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare SDL2 window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Width * scale, Height * scale, 0);
    if (window == nullptr) return 1;
    Paint(window, scale);
    SDL_Event e;
    while (SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(window, scale);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
