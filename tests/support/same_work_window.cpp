// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's fair yardstick: only what the game must do before its first frame and in
// its first seconds, done the least costly way. It opens a window of the game's size on a software
// surface, decodes the game's splash with the game's own PNG decoder into the window's pixels'
// format, stretches it over the window as the splash is shown, presents it, plays "start.wav"
// through SDL's own audio, and waits for events until it is closed:
//   same_work_window [--scale N]
// The pictures and sounds are those of $KOBBLE_RESOURCES, else of the build.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Png.h"

namespace {

constexpr int Width = 598;  // the game's client area in logical pixels
constexpr int Height = 348;
constexpr int SplashWidth = 600;  // the splash picture, stretched over the client area less a pixel
constexpr int SplashHeight = 350;

std::filesystem::path Resources() {
    const char* chosen = std::getenv("KOBBLE_RESOURCES");
    return chosen != nullptr && *chosen != '\0' ? chosen : KOBBLE_TEST_RESOURCES;
}

void Paint(SDL_Window* window, SDL_Surface* splash, int scale) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, 0);
    if (splash != nullptr) {
        const SDL_Rect source{0, 0, (SplashWidth - 1) * scale, (SplashHeight - 1) * scale};
        SDL_SoftStretchLinear(splash, &source, surface, nullptr);
    }
    SDL_UpdateWindowSurface(window);
}

// Opens a device in the sound's own format and hands it the whole sound; SDL plays it meanwhile.
void PlayStartSound(const std::filesystem::path& file) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &length) == nullptr) return;
    spec.callback = nullptr;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (device != 0) {
        SDL_QueueAudio(device, data, length);
        SDL_PauseAudioDevice(device, 0);
    }
    SDL_FreeWAV(data);
}

}  // namespace

int main(int argc, char** argv) {
    int scale = 1;
    if (argc == 3 && std::strcmp(argv[1], "--scale") == 0) scale = std::atoi(argv[2]);
    if (scale < 1 || scale > 4) return 2;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("same-work window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Width * scale, Height * scale, 0);
    if (window == nullptr) return 1;
    const std::filesystem::path resources = Resources();
    const std::string folder = "s" + std::to_string(scale);
    // Decoded once, into the format of the window's pixels (the game's canvas format), and let go after
    // the first frame, as the game lets a screen-sized picture go once drawn.
    SDL_Surface* splash = kobble::LoadPng(resources / "art" / folder / "bmp_205.png", SDL_PIXELFORMAT_XRGB8888);
    Paint(window, splash, scale);
    SDL_FreeSurface(splash);
    PlayStartSound(resources / "start.wav");
    SDL_Event e;
    while (SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
