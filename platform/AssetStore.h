// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and fonts for one canvas scale, loaded on first use and kept: drawing must stay cheap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/FontSpec.h"

struct SDL_Surface;
struct _TTF_Font;

namespace kobble {

class TtfLibrary;

enum class PictureKind { Icon, Bitmap, Cursor };

// A face opened for one FontSpec at the store's scale; all sizes in physical pixels.
struct LoadedFont {
    const TtfLibrary* ttf = nullptr;  // what draws and measures the face
    _TTF_Font* face = nullptr;        // nullptr when no face at all could be opened: text draws nothing
    int lineHeight = 0;         // the requested height times the scale
    double xScale = 1.0;        // horizontal scaling that meets the requested character width
};

class AssetStore {
public:
    AssetStore(int scale, std::filesystem::path resourceDir);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    int Scale() const { return scale_; }
    const std::filesystem::path& ResourceDir() const { return resourceDir_; }

    // <res>/art/s<scale>/icon_<id>.png, bmp_<id>.png or cur_<id>.png.
    std::filesystem::path PictureFile(PictureKind kind, int id) const;
    // The picture at the store's scale, nullptr when it cannot be loaded. Icons and cursors keep
    // their alpha (ARGB8888, blending); bitmaps are in the canvas's own format for plain copies.
    SDL_Surface* Picture(PictureKind kind, int id);
    // A picture has been drawn. Screen-sized ones (the splash, the menu's background) are drawn once
    // per screen and then let go: kept, each would hold as much memory as the window itself.
    void DrawnOnce(PictureKind kind, int id);
    const LoadedFont& Font(const FontSpec& spec);

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

    LoadedFont OpenFont(const FontSpec& spec);

    int scale_;
    std::filesystem::path resourceDir_;
    bool ttfTried_ = false;  // the font engine is loaded with the first font: a splash needs none
    std::unique_ptr<TtfLibrary> ttf_;
    std::map<std::pair<PictureKind, int>, SurfacePtr> pictures_;  // missing pictures cached as nullptr
    std::vector<std::pair<FontSpec, LoadedFont>> fonts_;          // a handful per run
};

// The canvas's pixel format (SDL_PixelFormatEnum), shared with the window surface that shows it.
std::uint32_t CanvasPixelFormat();

}  // namespace kobble
