// PNG pictures read and written through libpng's own simple interface: the game's pictures are all
// PNG, so the image library's other formats (JPEG, TIFF, WebP, ...) need not load at every start.
#pragma once

#include <filesystem>

struct SDL_Surface;

namespace kobble {

// The picture as a 32-bit surface with alpha (SDL_PIXELFORMAT_BGRA32), nullptr when it cannot be read.
SDL_Surface* LoadPng(const std::filesystem::path& file);
// Writes any surface as an 8-bit RGBA PNG; false when it could not be written.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace kobble
