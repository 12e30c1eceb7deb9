// SPDX-License-Identifier: GPL-3.0-or-later
// The software canvas: pictures, fills and text drawn onto an SDL surface at the canvas's scale.
#include "platform/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/AssetStore.h"
#include "platform/Latin1.h"
#include "platform/Png.h"
#include "platform/TtfLibrary.h"

namespace kobble {

// Turns drawing calls in logical coordinates into SDL blits and fills on one surface, multiplying
// positions and sizes by the canvas's scale on the way. Pictures and fonts come from the asset
// store, which is built first so that both work at the same clamped scale. Text is split into
// lines, wrapped if asked, rendered, squeezed to the font's width and blitted under a clip
// rectangle, and the measuring methods go through the same helpers so that their sizes match. The
// surface is either owned here or borrowed from the window, and the owned flag decides who frees
// it.
struct Canvas::Impl {
    int scale = 1;
    SDL_Surface* surface = nullptr;
    bool owned = true;  // false: the pixels belong to the window
};

// Holds physical pixels, so it belongs with a canvas of the scale it was saved at. Null pixels
// mean there is nothing to restore, and SDL_FreeSurface accepts them. It is passed by shared
// pointer because a plain copy would free the same surface twice.
struct Canvas::Snapshot {
    Rect area;  // logical, clipped to the canvas
    SDL_Surface* pixels = nullptr;
    ~Snapshot() { SDL_FreeSurface(pixels); }
};

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A Rect keeps its edges and an SDL_Rect its size: left 10, top 20, right 30, bottom 50 at scale 2
// becomes x 20, y 40, w 40, h 60.
SDL_Rect Physical(Rect r, int s) { return {r.left * s, r.top * s, r.Width() * s, r.Height() * s}; }

// Squeezes or widens rendered glyphs (one colour, varying alpha) by area averaging, so that a face
// wider than the requested one still keeps to the game's text widths without blocky steps.
OwnedSurface ScaleGlyphsHorizontally(SDL_Surface* src, double factor, SDL_Color color) {
    // A very narrow glyph image still gets one column, as SDL must have a width to work with.
    const int width = std::max(1, static_cast<int>(std::lround(src->w * factor)));
    OwnedSurface out(SDL_CreateRGBSurfaceWithFormat(0, width, src->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    // Every row shares the same spans: source column and its weight (in 1/256) per target column.
    struct Tap {
        int column;
        int weight;
    };
    // Computed once per column, not per pixel. With factor 1.5, target column 1 covers source 0.67
    // to 1.33, so columns 0 and 1 each weigh 128; with factor 0.5 it covers 2 to 4, again two
    // weights of 128.
    std::vector<std::vector<Tap>> taps(width);
    for (int x = 0; x < width; ++x) {
        const double from = x / factor;
        // The width was rounded, so the last column may reach past the source; without the limit a
        // tap would read beyond the row.
        const double to = std::min((x + 1) / factor, static_cast<double>(src->w));
        for (int i = static_cast<int>(from); i < to; ++i) {
            const double cover = std::min<double>(i + 1, to) - std::max<double>(i, from);
            taps[x].push_back({i, static_cast<int>(std::lround(cover * factor * 256))});
        }
    }
    // The colour is the same in every pixel and not multiplied by alpha, so only the alpha needs
    // averaging.
    const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    for (int y = 0; y < src->h; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
        // cast to pixels.
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (const Tap& t : taps[x]) sum += t.weight * static_cast<int>(in[t.column] >> 24);
            // Adding 128 rounds to the nearest value. Rounded weights can add up to 257, and a
            // solid 255 then gives 65663 >> 8 = 256, which would spill out of the alpha byte
            // without the limit.
            row[x] = (static_cast<Uint32>(std::min(255, (sum + 128) >> 8)) << 24) | rgb;
        }
    }
    return out;
}

// One line of text rendered anti-aliased in the colour, scaled to the font's width; null when empty.
OwnedSurface RenderLine(const LoadedFont& font, const std::string& utf8, Rgb color) {
    if (font.face == nullptr || utf8.empty()) return nullptr;
    const SDL_Color c{color.r, color.g, color.b, 255};
    OwnedSurface glyphs(font.ttf->RenderUTF8_Blended(font.face, utf8.c_str(), c));
    if (!glyphs || font.xScale == 1.0) return glyphs;
    return ScaleGlyphsHorizontally(glyphs.get(), font.xScale, c);
}

// The width in physical pixels after scaling. No face, no text or a failed measurement counts as
// 0, which also keeps the wrapping loops from breaking such a line.
int LineWidth(const LoadedFont& font, const std::string& utf8) {
    int w = 0;
    int h = 0;
    if (font.face == nullptr || utf8.empty() || font.ttf->SizeUTF8(font.face, utf8.c_str(), &w, &h) != 0)
        return 0;
    return static_cast<int>(std::lround(w * font.xScale));
}

// How many bytes of the start of utf8 fit in width, cut between characters; at least one character,
// so that a line narrower than a character still moves on.
std::size_t FittingStart(const LoadedFont& font, const std::string& utf8, int width) {
    std::vector<std::size_t> cuts;  // the ends of the characters
    for (std::size_t i = 1; i <= utf8.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character, so no cut falls before it. For an "a"
        // followed by a two-byte letter the cuts are 1 and 3.
        if (i == utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) cuts.push_back(i);
    }
    std::size_t fits = 0;  // index into cuts: at least the first character
    // One past the end stands for "too wide" and is never measured.
    std::size_t wider = cuts.size();
    // Binary search, relying on longer starts being no narrower. With four characters of which two
    // fit, the middle goes 2 (too wide), then 1 (fits), and the cut falls after the second
    // character.
    while (wider - fits > 1) {
        const std::size_t middle = (fits + wider) / 2;
        (LineWidth(font, utf8.substr(0, cuts[middle])) <= width ? fits : wider) = middle;
    }
    return cuts.empty() ? 0 : cuts[fits];
}

// Moves the full-width pieces of a line wider than width into lines; returns what is left of it.
std::string BreakWideLine(std::string line, const LoadedFont& font, int width, std::vector<std::string>& lines) {
    // Ends because FittingStart takes at least one character from a line that is not empty, and an
    // empty line has width 0.
    while (LineWidth(font, line) > width) {
        const std::size_t cut = FittingStart(font, line, width);
        lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
    }
    return line;
}

// Wraps one paragraph (UTF-8, no line breaks) between words so that each line fits; a word wider
// than the line is broken between characters: a long path or address is shown whole, not clipped.
void WrapParagraph(const std::string& paragraph, const LoadedFont& font, int wrapWidth, std::vector<std::string>& lines) {
    std::string line;
    std::size_t pos = 0;
    // The end position is included so that an empty paragraph passes through once. Further spaces
    // in a row give empty words, which keeps the gap inside a line; spaces at the start of the
    // paragraph are dropped.
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(pos, space - pos);
        const std::string joined = line.empty() ? word : line + " " + word;
        if (line.empty() || LineWidth(font, joined) > wrapWidth) {
            if (!line.empty()) lines.push_back(line);
            // The tail of a broken word stays open, so the next word can still join it.
            line = BreakWideLine(word, font, wrapWidth, lines);
        } else {
            line = joined;
        }
        pos = space + 1;
    }
    // Pushed even when empty: a blank paragraph must keep its line's height.
    lines.push_back(line);
}

// Splits at line breaks ("\n", "\r\n" or "\r") and, when wrapWidth > 0, wraps each paragraph to it.
std::vector<std::string> Lines(std::string_view latin1, const LoadedFont& font, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Text ending in a line break yields a last empty line, and empty text yields one empty line.
    while (start <= latin1.size()) {
        std::size_t end = latin1.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = latin1.size();
        const std::string paragraph = Latin1ToUtf8(latin1.substr(start, end - start));
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            WrapParagraph(paragraph, font, wrapWidth, lines);
        }
        // Steps over the second half of "\r\n", which would otherwise count as another break.
        if (end < latin1.size() && latin1[end] == '\r' && end + 1 < latin1.size() && latin1[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace

Canvas::Canvas(int scale, const std::filesystem::path& resourceDir)
    : assets_(std::make_unique<AssetStore>(std::clamp(scale, 1, 4), resourceDir)), impl_(std::make_unique<Impl>()) {
    impl_->scale = assets_->Scale();
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, ClientWidth * impl_->scale, ClientHeight * impl_->scale, 32,
                                                    CanvasPixelFormat());
    if (impl_->surface == nullptr) throw std::runtime_error(std::string("canvas: ") + SDL_GetError());
    SDL_FillRect(impl_->surface, nullptr, 0);
}

// Borrows target, an SDL_Surface that must outlive its use here. Clearing owned keeps the
// destructor from freeing it.
Canvas::Canvas(int scale, const std::filesystem::path& resourceDir, void* target)
    : assets_(std::make_unique<AssetStore>(std::clamp(scale, 1, 4), resourceDir)), impl_(std::make_unique<Impl>()) {
    impl_->scale = assets_->Scale();
    impl_->owned = false;
    Retarget(target);
}

// Swaps the pointer without freeing the old surface or changing owned, so call it only while the
// pixels are borrowed. The new surface is cleared, and everything must be drawn again.
void Canvas::Retarget(void* target) {
    impl_->surface = static_cast<SDL_Surface*>(target);
    SDL_FillRect(impl_->surface, nullptr, 0);
}

// Copies the borrowed pixels, so the canvas can outlast the window's surface. The members change
// only after the copy has succeeded, so a throw leaves the canvas as it was.
void Canvas::KeepOwnPixels() {
    if (impl_->owned) return;
    SDL_Surface* copy = SDL_ConvertSurface(impl_->surface, impl_->surface->format, 0);
    if (copy == nullptr) throw std::runtime_error(std::string("canvas: ") + SDL_GetError());
    impl_->surface = copy;
    impl_->owned = true;
}

Canvas::~Canvas() {
    if (impl_->owned) SDL_FreeSurface(impl_->surface);
}

int Canvas::Scale() const { return impl_->scale; }
const std::filesystem::path& Canvas::ResourceDir() const { return assets_->ResourceDir(); }

void Canvas::DrawIcon(PictureId id, int x, int y) {
    SDL_Surface* icon = assets_->Picture(PictureKind::Icon, id);
    if (icon == nullptr) return;
    // Only the position counts: SDL takes the size from the picture and ignores the zeros.
    SDL_Rect at{x * impl_->scale, y * impl_->scale, 0, 0};
    SDL_BlitSurface(icon, nullptr, impl_->surface, &at);
}

void Canvas::DrawCursor(CursorId id, Point hotSpotAt) {
    SDL_Surface* cursor = assets_->Cursor(id);
    if (cursor == nullptr) return;
    // The hot spot is in logical units, so it is subtracted before scaling.
    SDL_Rect at{(hotSpotAt.x - CursorHotSpot.x) * impl_->scale, (hotSpotAt.y - CursorHotSpot.y) * impl_->scale, 0, 0};
    SDL_BlitSurface(cursor, nullptr, impl_->surface, &at);
}

void Canvas::DrawBitmap(PictureId id, int x, int y) {
    SDL_Surface* bitmap = assets_->Picture(PictureKind::Bitmap, id);
    if (bitmap == nullptr) return;
    SDL_Rect at{x * impl_->scale, y * impl_->scale, 0, 0};
    SDL_BlitSurface(bitmap, nullptr, impl_->surface, &at);
    // Comes after the blit because the store may free the bitmap here; the pointer must not be
    // used afterwards.
    assets_->DrawnOnce(PictureKind::Bitmap, id);
}

// Both rectangles are logical. Returns false when the picture is missing, a rectangle is empty,
// nothing would show or SDL fails.
bool Canvas::StretchBitmap(PictureId id, Rect dest, Rect source) {
    SDL_Surface* bitmap = assets_->Picture(PictureKind::Bitmap, id);
    if (bitmap == nullptr || dest.Width() <= 0 || dest.Height() <= 0 || source.Width() <= 0 || source.Height() <= 0)
        return false;
    const int s = impl_->scale;
    SDL_Rect src = Physical(source, s);
    const SDL_Rect bounds{0, 0, bitmap->w, bitmap->h};
    // A source reaching outside the picture is cut to it, and what remains still fills the whole
    // of dest.
    if (!SDL_IntersectRect(&src, &bounds, &src)) return false;
    SDL_Rect dst = Physical(dest, s);
    const SDL_Rect canvas{0, 0, impl_->surface->w, impl_->surface->h};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&dst, &canvas, &visible)) return false;
    bool drawn = false;
    // For example, a dest starting at logical -10 and 100 wide at scale 2 gives x -20 and width
    // 200: it is stretched into a 200-pixel surface, and the blit drops the first 20 columns.
    if (SDL_RectEquals(&visible, &dst)) {
        drawn = SDL_SoftStretchLinear(bitmap, &src, impl_->surface, &dst) == 0;
    } else if (OwnedSurface whole{SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, CanvasPixelFormat())}) {
        // The linear stretcher does not clip: stretch whole, then copy the part that shows.
        drawn = SDL_SoftStretchLinear(bitmap, &src, whole.get(), nullptr) == 0 &&
                SDL_BlitSurface(whole.get(), nullptr, impl_->surface, &dst) == 0;
    }
    assets_->DrawnOnce(PictureKind::Bitmap, id);
    return drawn;
}

// Asks by loading, so a picture that is found stays in the store. The bitmap is tried only when
// there is no icon.
bool Canvas::HasPicture(PictureId id) const {
    return assets_->Picture(PictureKind::Icon, id) != nullptr || assets_->Picture(PictureKind::Bitmap, id) != nullptr;
}

void Canvas::FillRect(Rect area, Rgb color) {
    const SDL_Rect r = Physical(area, impl_->scale);
    SDL_FillRect(impl_->surface, &r, SDL_MapRGB(impl_->surface->format, color.r, color.g, color.b));
}

void Canvas::DrawText(std::string_view text, Rect area, const FontSpec& font, Rgb color, TextAlign align,
                      std::optional<Rgb> background) {
    const int s = impl_->scale;
    const LoadedFont& face = assets_->Font(font);
    const SDL_Rect box = Physical(area, s);
    // Must return before the clip rectangle is set, or it would stay on the surface.
    if (box.w <= 0 || box.h <= 0) return;
    SDL_SetClipRect(impl_->surface, &box);
    int y = box.y;
    for (const std::string& line : Lines(text, face, align == TextAlign::WrapCenter ? box.w : 0)) {
        if (y >= box.y + box.h) break;
        OwnedSurface glyphs = RenderLine(face, line, color);
        const int width = glyphs ? glyphs->w : 0;
        int x = box.x;
        if (align == TextAlign::Right) x = box.x + box.w - width;
        // Text wider than the box loses the same amount at both ends: a box at 20, 100 wide, puts
        // a 140-pixel line at x 0. Right-aligned text loses its start instead.
        if (align == TextAlign::Center || align == TextAlign::WrapCenter) x = box.x + (box.w - width) / 2;
        if (background) {
            // The whole glyph image, descenders included, so redrawing text in black erases it.
            SDL_Rect cell{x, y, width, std::max(face.lineHeight, glyphs ? glyphs->h : 0)};
            SDL_FillRect(impl_->surface, &cell, SDL_MapRGB(impl_->surface->format, background->r, background->g,
                                                          background->b));
        }
        if (glyphs) {
            SDL_Rect at{x, y, 0, 0};
            SDL_BlitSurface(glyphs.get(), nullptr, impl_->surface, &at);
        }
        // Advances for empty lines too, which render no glyphs but keep their place.
        y += face.lineHeight;
    }
    // Later drawing relies on the whole surface being open again.
    SDL_SetClipRect(impl_->surface, nullptr);
}

// Measures the text as a single line, without splitting at line breaks. The width is rounded up so
// that the text fits: 101 physical pixels at scale 2 give 51.
Point Canvas::MeasureText(std::string_view text, const FontSpec& font) {
    const LoadedFont& face = assets_->Font(font);
    const int s = impl_->scale;
    return {(LineWidth(face, Latin1ToUtf8(text)) + s - 1) / s, face.lineHeight / s};
}

Point Canvas::MeasureWrapped(std::string_view text, int width, const FontSpec& font) {
    const LoadedFont& face = assets_->Font(font);
    const int s = impl_->scale;
    // The same splitting as DrawText with WrapCenter, so a box of this width breaks into the same
    // lines. A width of 0 or less does not wrap.
    const auto lines = Lines(text, face, width * s);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, LineWidth(face, line));
    return {(widest + s - 1) / s, static_cast<int>(lines.size()) * face.lineHeight / s};
}

// Expects 32-bit pixels. A position outside the surface gives a default Rgb instead of reading
// beyond the pixels.
Rgb Canvas::PhysicalPixel(int px, int py) const {
    const SDL_Surface* surface = impl_->surface;
    if (px < 0 || py < 0 || px >= surface->w || py >= surface->h) return {};
    const Uint32 pixel =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + py * surface->pitch)[px];
    Rgb rgb;
    SDL_GetRGB(pixel, surface->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
}

// Samples the top left physical pixel of the logical one: (10, 5) at scale 3 reads (30, 15).
Rgb Canvas::LogicalPixel(int x, int y) const { return PhysicalPixel(x * impl_->scale, y * impl_->scale); }
int Canvas::PhysicalWidth() const { return impl_->surface->w; }
int Canvas::PhysicalHeight() const { return impl_->surface->h; }

// The namespace is needed: the bare name would find this member instead of the free function.
bool Canvas::SavePng(const std::filesystem::path& file) const { return kobble::SavePng(impl_->surface, file); }

// Never returns null. An area wholly off the canvas, or a surface that could not be created, gives
// a snapshot without pixels, which Restore ignores.
std::shared_ptr<Canvas::Snapshot> Canvas::Save(Rect area) const {
    auto saved = std::make_shared<Snapshot>();
    saved->area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, ClientWidth),
                   std::min(area.bottom, ClientHeight)};
    if (saved->area.Width() <= 0 || saved->area.Height() <= 0) {
        saved->area = {};
        return saved;
    }
    SDL_Rect from = Physical(saved->area, impl_->scale);
    saved->pixels = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, CanvasPixelFormat());
    if (saved->pixels != nullptr) SDL_BlitSurface(impl_->surface, &from, saved->pixels, nullptr);
    return saved;
}

void Canvas::Restore(const Snapshot& saved) {
    if (saved.pixels == nullptr) return;
    // The area was clipped when saved, so its corner matches the first saved pixel.
    SDL_Rect to = Physical(saved.area, impl_->scale);
    SDL_BlitSurface(saved.pixels, nullptr, impl_->surface, &to);
}

// Still belongs to its present owner. Fetch it again after Retarget or KeepOwnPixels, which
// replace the surface.
void* Canvas::NativeSurface() { return impl_->surface; }

}  // namespace kobble
