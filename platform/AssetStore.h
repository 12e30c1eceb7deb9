// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and fonts for one canvas scale, loaded on first use and kept: drawing must stay cheap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/AssetIds.h"
#include "platform/FontSpec.h"

struct SDL_Surface;
struct _TTF_Font;

namespace kobble {

class TtfLibrary;

// How a picture is drawn: an icon blends its alpha, a bitmap is copied.
enum class PictureKind { Icon, Bitmap };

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

    // The picture at the store's scale, nullptr when it cannot be loaded. Icons and cursors keep
    // their alpha (ARGB8888, blending); bitmaps are in the canvas's own format for plain copies.
    SDL_Surface* Picture(PictureKind kind, PictureId id);
    SDL_Surface* Cursor(CursorId id);
    // A picture has been drawn. Screen-sized ones (the splash, the menu's background) are drawn once
    // per screen and then let go: kept, each would hold as much memory as the window itself.
    void DrawnOnce(PictureKind kind, PictureId id);
    const LoadedFont& Font(const FontSpec& spec);

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

    // The picture files: icon_<number>.png, bmp_<number>.png or cur_<number>.png.
    enum class FileKind { Icon, Bitmap, Cursor };
    using FileKey = std::pair<FileKind, int>;
    static FileKey KeyOf(PictureKind kind, PictureId id);
    // <res>/art/s<scale>/<the file's name>.
    std::filesystem::path PictureFile(FileKey key) const;
    SDL_Surface* Loaded(FileKey key);
    LoadedFont OpenFont(const FontSpec& spec);

    int scale_;
    std::filesystem::path resourceDir_;
    bool ttfTried_ = false;  // the font engine is loaded with the first font: a splash needs none
    std::unique_ptr<TtfLibrary> ttf_;
    std::map<FileKey, SurfacePtr> pictures_;  // missing pictures cached as nullptr
    std::vector<std::pair<FontSpec, LoadedFont>> fonts_;          // a handful per run
};

// The canvas's pixel format (SDL_PixelFormatEnum), shared with the window surface that shows it.
std::uint32_t CanvasPixelFormat();

}  // namespace kobble
