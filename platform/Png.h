// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files read and written through libpng, straight from and into SDL surfaces.
#pragma once

#include <cstdint>
#include <filesystem>

struct SDL_Surface;

namespace kobble {

// The picture in a new surface of `format`: SDL_PIXELFORMAT_ARGB8888 (its alpha kept) or the
// canvas's own XRGB8888 (its alpha dropped, the colours as they are). nullptr when the file cannot
// be read or is not a whole PNG picture.
SDL_Surface* LoadPng(const std::filesystem::path& file, std::uint32_t format);

// Writes the surface as an 8-bit RGB picture, or RGBA when its format has an alpha channel.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace kobble
