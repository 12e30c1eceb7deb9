// libpng's simplified API: whole pictures in one call, errors reported instead of jumped out of.
#include "platform/PngFile.h"

#include <SDL.h>
#include <png.h>

namespace kobble {

SDL_Surface* LoadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return nullptr;
    image.format = PNG_FORMAT_BGRA;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32, SDL_PIXELFORMAT_BGRA32);
    if (surface == nullptr) {
        png_image_free(&image);
        return nullptr;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
    SDL_FreeSurface(rgba);
    return written;
}

}  // namespace kobble
