// libpng's simplified API: whole pictures in one call, errors reported instead of jumped out of.
#include "platform/PngFile.h"

#include <SDL.h>
#include <png.h>

namespace kobble {

SDL_Surface* LoadPng(const std::filesystem::path& file, std::uint32_t format) {
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_XRGB8888) return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return nullptr;
    // Both formats keep a pixel's bytes in the order B, G, R, A (or unused) on a little-endian machine.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32, format);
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
