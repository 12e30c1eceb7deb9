// SPDX-License-Identifier: GPL-3.0-or-later
// libpng's simplified interface: no colour management, since the pictures carry none, and no
// setjmp in this code, since that interface reports errors by its result.
#include "platform/Png.h"

#include <SDL.h>
#include <png.h>

namespace kobble {
namespace {

// The libpng layout of four bytes a pixel that is SDL's ARGB8888 (and XRGB8888) in memory.
constexpr png_uint_32 NativeArgb = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

}  // namespace

SDL_Surface* LoadPng(const std::filesystem::path& file, std::uint32_t format) {
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_XRGB8888) return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return nullptr;
    // In XRGB8888 the alpha byte is padding that nothing reads: both formats decode alike.
    image.format = NativeArgb;
    SDL_Surface* surface = image.width <= static_cast<png_uint_32>(SDL_MAX_SINT32 / 4) &&
                                   image.height <= static_cast<png_uint_32>(SDL_MAX_SINT32)
                               ? SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                                static_cast<int>(image.height), 32, format)
                               : nullptr;
    if (surface == nullptr) {
        png_image_free(&image);
        return nullptr;
    }
    // Rows go straight into the surface's pixels, at its pitch.
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (surface == nullptr) return false;
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    // Converted to libpng's byte order, which is the same on every machine.
    SDL_Surface* bytes = SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    if (bytes == nullptr) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bytes->w);
    image.height = static_cast<png_uint_32>(bytes->h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, bytes->pixels, bytes->pitch, nullptr) != 0;
    SDL_FreeSurface(bytes);
    return written;
}

}  // namespace kobble
