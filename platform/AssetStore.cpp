// SPDX-License-Identifier: GPL-3.0-or-later
// Loading pictures (libpng) and faces (SDL2_ttf, loaded with the first) once per scale, with
// substitute faces.
#include "platform/AssetStore.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <string>

#include "base/Geometry.h"
#include "platform/Png.h"
#include "platform/TtfLibrary.h"

namespace kobble {
namespace {

constexpr int DefaultPanelHeight = 16;  // what a height of 0 gives the panel face
constexpr double MarkedWidthDifference = 0.15;

// Tried in order; the first that opens serves. Substitutes keep text readable when a face is missing.
std::vector<std::filesystem::path> FaceFiles(const FontSpec& spec, const std::filesystem::path& res) {
    const std::filesystem::path fonts = "/usr/share/fonts/truetype";
    if (spec.panelFace)
        return {fonts / "liberation/LiberationSerif-Regular.ttf", fonts / "dejavu/DejaVuSerif.ttf",
                fonts / "dejavu/DejaVuSans.ttf"};
    return {res / "kobble.ttf", fonts / "dejavu/DejaVuSans.ttf", fonts / "liberation/LiberationSans-Regular.ttf"};
}

int FittingSize(const TtfLibrary& ttf, TTF_Font* face, int wanted);

// The largest point size whose line height (ascent + descent) fits the wanted logical height, then
// the same size at the scale's resolution, so that every scale shows the same text.
void FitLineHeight(const TtfLibrary& ttf, TTF_Font* face, int wanted, int scale) {
    const int size = FittingSize(ttf, face, wanted);
    ttf.SetFontSizeDPI(face, size, 72 * scale, 72 * scale);
}

int FittingSize(const TtfLibrary& ttf, TTF_Font* face, int wanted) {
    const int atWanted = ttf.FontHeight(face);
    int size = atWanted > 0 ? wanted * wanted / atWanted : wanted;
    if (size < 1) size = 1;
    ttf.SetFontSize(face, size + 1);
    if (ttf.FontHeight(face) <= wanted) return size + 1;
    while (size > 1) {
        ttf.SetFontSize(face, size);
        if (ttf.FontHeight(face) <= wanted) return size;
        --size;
    }
    return 1;
}

// The factor that brings the face's average lowercase advance to the requested width, or 1 when
// the face is close enough already.
double WidthScale(const TtfLibrary& ttf, TTF_Font* face, int wantedWidth) {
    if (wantedWidth <= 0) return 1.0;
    int w = 0;
    int h = 0;
    if (ttf.SizeUTF8(face, "abcdefghijklmnopqrstuvwxyz", &w, &h) != 0 || w <= 0) return 1.0;
    const double ratio = wantedWidth / (w / 26.0);
    return (ratio < 1.0 - MarkedWidthDifference || ratio > 1.0 + MarkedWidthDifference) ? ratio : 1.0;
}

// True when every pixel of an ARGB8888 surface is fully opaque.
bool Opaque(const SDL_Surface* picture) {
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// Decoded straight into the format it is drawn in: the canvas's, or ARGB for blending.
SDL_Surface* LoadPicture(const std::filesystem::path& file, bool alpha) {
    SDL_Surface* picture = LoadPng(file, alpha ? Uint32{SDL_PIXELFORMAT_ARGB8888} : CanvasPixelFormat());
    if (picture == nullptr) return nullptr;
    // An icon without a see-through pixel (the black eraser that clears every screen, the pieces)
    // is copied, not blended: the same pixels at a fraction of the work.
    SDL_SetSurfaceBlendMode(picture, alpha && !Opaque(picture) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return picture;
}

}  // namespace

std::uint32_t CanvasPixelFormat() { return SDL_PIXELFORMAT_XRGB8888; }

void AssetStore::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

AssetStore::AssetStore(int scale, std::filesystem::path resourceDir)
    : scale_(scale), resourceDir_(std::move(resourceDir)) {}

AssetStore::~AssetStore() {
    for (auto& [spec, font] : fonts_)
        if (font.face != nullptr) ttf_->CloseFont(font.face);
}  // then the font engine stops: its start is counted, other stores keep theirs

std::filesystem::path AssetStore::PictureFile(FileKey key) const {
    static constexpr std::array<const char*, 3> prefix{"icon_", "bmp_", "cur_"};
    // Appended piece by piece: GCC 12 misreads the inlined concatenation as an overlapping copy.
    std::string scaleFolder = "s";
    scaleFolder.append(std::to_string(scale_));
    std::string name = prefix[static_cast<int>(key.first)];
    name.append(std::to_string(key.second)).append(".png");
    return resourceDir_ / "art" / scaleFolder / name;
}

SDL_Surface* AssetStore::Loaded(FileKey key) {
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        const bool alpha = key.first != FileKind::Bitmap;
        it = pictures_.emplace(key, SurfacePtr(LoadPicture(PictureFile(key), alpha))).first;
    }
    return it->second.get();
}

AssetStore::FileKey AssetStore::KeyOf(PictureKind kind, PictureId id) {
    return {kind == PictureKind::Icon ? FileKind::Icon : FileKind::Bitmap, id.number};
}

SDL_Surface* AssetStore::Picture(PictureKind kind, PictureId id) { return Loaded(KeyOf(kind, id)); }

SDL_Surface* AssetStore::Cursor(CursorId id) { return Loaded({FileKind::Cursor, id.number}); }

void AssetStore::DrawnOnce(PictureKind kind, PictureId id) {
    const auto it = pictures_.find(KeyOf(kind, id));
    if (it == pictures_.end() || it->second == nullptr) return;
    const long long area = static_cast<long long>(it->second->w) * it->second->h;
    const long long screen = static_cast<long long>(ClientWidth) * ClientHeight * scale_ * scale_;
    if (area * 4 >= screen) pictures_.erase(it);
}

const LoadedFont& AssetStore::Font(const FontSpec& spec) {
    for (const auto& [known, font] : fonts_)
        if (known == spec) return font;
    fonts_.emplace_back(spec, OpenFont(spec));
    return fonts_.back().second;
}

LoadedFont AssetStore::OpenFont(const FontSpec& spec) {
    LoadedFont font;
    const int height = spec.height > 0 ? spec.height : DefaultPanelHeight;
    font.lineHeight = height * scale_;
    if (!ttfTried_) {
        ttfTried_ = true;
        ttf_ = TtfLibrary::Load();
    }
    if (ttf_ == nullptr) return font;
    const TtfLibrary& ttf = *ttf_;
    for (const auto& file : FaceFiles(spec, resourceDir_)) {
        font.face = ttf.OpenFont(file.c_str(), height);
        if (font.face != nullptr) break;
    }
    if (font.face == nullptr) return font;
    font.ttf = &ttf;
    // Unhinted outlines scale exactly, so a scale-2 line is a scale-1 line at twice the size.
    ttf.SetFontHinting(font.face, TTF_HINTING_NONE);
    FitLineHeight(ttf, font.face, height, scale_);
    if (spec.weight >= 600) ttf.SetFontStyle(font.face, TTF_STYLE_BOLD);
    font.xScale = WidthScale(ttf, font.face, spec.width * scale_);
    return font;
}

}  // namespace kobble
