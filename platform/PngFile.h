// PNG pictures read and written through libpng's own simple interface: the game's pictures are all
// PNG, so the image library's other formats (JPEG, TIFF, WebP, ...) need not load at every start.
#pragma once

#include <cstdint>
#include <filesystem>

struct SDL_Surface;

namespace kobble {

// The picture as a surface of format SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_XRGB8888 (the alpha
// is dropped), decoded straight into it; nullptr when it cannot be read or for other formats.
SDL_Surface* LoadPng(const std::filesystem::path& file, std::uint32_t format);
// Writes any surface as an 8-bit RGBA PNG; false when it could not be written.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace kobble
