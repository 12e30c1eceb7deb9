// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers for the platform layer: a temporary resource folder with pictures drawn by the test.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "base/Geometry.h"
#include "platform/Png.h"

namespace kobble::testing {

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 255;
};

// A fresh folder removed at the end of the test.
class TempResourceDir {
public:
    TempResourceDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kobble-res-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempResourceDir() { std::filesystem::remove_all(path_); }
    TempResourceDir(const TempResourceDir&) = delete;
    TempResourceDir& operator=(const TempResourceDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

    // Writes <dir>/art/s<scale>/<prefix><id>.png of size w x h logical pixels times scale; paint gets the
    // logical position of each physical pixel's centre, so every scale shows the same picture.
    void WritePicture(const std::string& prefix, int id, int scale, int w, int h,
                      const std::function<Rgba(double, double)>& paint) const {
        const auto dir = path_ / "art" / std::string("s").append(std::to_string(scale));
        std::filesystem::create_directories(dir);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * scale, h * scale, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Rgba c = paint((x + 0.5) / scale, (y + 0.5) / scale);
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        SavePng(s, dir / (prefix + std::to_string(id) + ".png"));
        SDL_FreeSurface(s);
    }
    // The game's display face, when the build has put it beside the test's resources.
    void CopyDisplayFace() const {
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(KOBBLE_TEST_RESOURCES) / "kobble.ttf", path_ / "kobble.ttf", ec);
    }

private:
    std::filesystem::path path_;
};

// The smallest physical rectangle holding every pixel inside `within` that differs from `background`;
// an empty rectangle when there is none.
inline Rect LitBox(const Canvas& c, Rect within, Rgb background) {
    Rect box{within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if (!(c.PhysicalPixel(x, y) == background)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.Width() > 0 ? box : Rect{};
}

inline Rect WholeCanvas(const Canvas& c) { return {0, 0, c.PhysicalWidth(), c.PhysicalHeight()}; }

}  // namespace kobble::testing
