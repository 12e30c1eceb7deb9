// SPDX-License-Identifier: GPL-3.0-or-later
// The software canvas: the window's content at an integer scale, drawn with logical coordinates.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "platform/AssetIds.h"
#include "platform/FontSpec.h"

namespace kobble {

enum class TextAlign { Left, Center, Right, WrapCenter };

// Where pictures, fonts and sounds are found, and the scale they are drawn at.
class AssetStore;

class Canvas {
public:
    // A black canvas of ClientWidth x ClientHeight logical pixels at scale 1..4, drawing
    // pictures and fonts from resourceDir.
    Canvas(int scale, const std::filesystem::path& resourceDir);
    // A canvas that draws straight into pixels another owns (an SDL_Surface* in the canvas's pixel
    // format, the window's own surface): showing it needs no copy. They must outlive the canvas,
    // or be handed over with Retarget when they are made anew.
    Canvas(int scale, const std::filesystem::path& resourceDir, void* target);
    void Retarget(void* target);
    // The borrowed pixels are about to go (the window closes): the canvas goes on with a copy of its own.
    void KeepOwnPixels();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Scale() const;
    const std::filesystem::path& ResourceDir() const;

    // Pictures of the catalogue; a missing picture draws nothing.
    void DrawIcon(PictureId id, int x, int y);           // 32 x 32, alpha-blended
    void DrawBitmap(PictureId id, int x, int y);         // plain copy at its own size
    // source in the bitmap's own logical pixels; false when nothing was drawn (no such picture, empty areas)
    bool StretchBitmap(PictureId id, Rect dest, Rect source);
    void DrawCursor(CursorId id, Point hotSpotAt);       // a cursor picture, its hot spot at the point
    bool HasPicture(PictureId id) const;

    void FillRect(Rect area, Rgb color);
    // Text is Latin-1. Starts at the rectangle's top, '\n' breaks lines, clipped to the rectangle.
    // background: the colour that fills each text line's cell (opaque); nullopt draws transparently.
    void DrawText(std::string_view text, Rect area, const FontSpec& font, Rgb color, TextAlign align,
                  std::optional<Rgb> background = std::nullopt);
    // Width and height in logical pixels of one line of text in the font.
    Point MeasureText(std::string_view text, const FontSpec& font);
    // The size of text laid out as WrapCenter lays it out in a rectangle `width` wide: the widest
    // line and the height of all lines.
    Point MeasureWrapped(std::string_view text, int width, const FontSpec& font);

    // Reading back (tests, screenshots, the message box's restore).
    Rgb PhysicalPixel(int px, int py) const;
    Rgb LogicalPixel(int x, int y) const;  // the top-left physical pixel of the logical one
    int PhysicalWidth() const;
    int PhysicalHeight() const;
    bool SavePng(const std::filesystem::path& file) const;
    // Copies of a logical area, to restore what lay beneath a box.
    struct Snapshot;
    std::shared_ptr<Snapshot> Save(Rect area) const;
    void Restore(const Snapshot& saved);

    // The platform layer's access to the pixels (an SDL_Surface*), opaque to game code.
    void* NativeSurface();

private:
    std::unique_ptr<AssetStore> assets_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kobble
