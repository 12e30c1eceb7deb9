// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2_ttf, loaded the first time text is needed instead of linked: its font stack (FreeType,
// HarfBuzz and what they bring) then costs the start nothing before the first frame.
#pragma once

#include <memory>

struct SDL_Color;
struct SDL_RWops;
struct SDL_Surface;
struct _TTF_Font;

namespace kobble {

// The SDL2_ttf functions the game calls, named as in the library without its prefix.
class TtfLibrary {
public:
    static constexpr const char* File = "libSDL2_ttf-2.0.so.0";

    // The library loaded and started, or nullptr after saying on stderr why it cannot be ("cannot
    // load <file>: <reason>"): text is then left out, the game goes on. `file` as the loader finds it.
    static std::unique_ptr<TtfLibrary> Load(const char* file = File);
    ~TtfLibrary();  // stops the library (its start is counted) and lets it go
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    // The face in file, or nullptr. The file is opened close-on-exec: the font stays open as long as
    // the face, and a program the game starts (the mail program, a browser) must not inherit it.
    _TTF_Font* OpenFont(const char* file, int ptsize) const;
    void (*CloseFont)(_TTF_Font* font) = nullptr;
    int (*SetFontSize)(_TTF_Font* font, int ptsize) = nullptr;
    int (*SetFontSizeDPI)(_TTF_Font* font, int ptsize, unsigned int hdpi, unsigned int vdpi) = nullptr;
    void (*SetFontHinting)(_TTF_Font* font, int hinting) = nullptr;
    void (*SetFontStyle)(_TTF_Font* font, int style) = nullptr;
    int (*FontHeight)(const _TTF_Font* font) = nullptr;
    int (*SizeUTF8)(_TTF_Font* font, const char* text, int* w, int* h) = nullptr;
    SDL_Surface* (*RenderUTF8_Blended)(_TTF_Font* font, const char* text, SDL_Color fg) = nullptr;

private:
    explicit TtfLibrary(void* object) : object_(object) {}

    void* object_;  // from SDL_LoadObject
    _TTF_Font* (*openFontRW_)(SDL_RWops* src, int freesrc, int ptsize) = nullptr;
    void (*quit_)() = nullptr;
};

}  // namespace kobble
