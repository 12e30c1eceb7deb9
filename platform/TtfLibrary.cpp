// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2_ttf found by name at run time, and its faces opened from files the game opens itself.
#include "platform/TtfLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <type_traits>

namespace kobble {
namespace {

// Fills one entry from the library; false when the library lacks it. The entry's type must be the
// one SDL_ttf.h declares (compared unevaluated: nothing links against the library), so a changed
// signature fails to compile rather than to run.
template <typename Declared, typename Entry>
bool Find(void* object, const char* name, Entry& entry) {
    static_assert(std::is_same_v<Entry, Declared>, "the entry's type differs from SDL_ttf.h");
    entry = reinterpret_cast<Entry>(SDL_LoadFunction(object, name));
    return entry != nullptr;
}

// The file for reading, close-on-exec; nullptr unless it is a regular file (a named pipe in its
// place would block an ordinary open for ever).
SDL_RWops* OpenRegularFile(const char* file) {
    const int fd = open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat st {};
    FILE* stream = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? fdopen(fd, "rb") : nullptr;
    if (stream == nullptr) {
        close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) std::fclose(stream);
    return source;
}

#define KOBBLE_TTF_FIND(object, entry, function) Find<decltype(&::function)>(object, #function, entry)

}  // namespace

std::unique_ptr<TtfLibrary> TtfLibrary::Load(const char* file) {
    void* object = SDL_LoadObject(file);
    if (object == nullptr) {
        std::fprintf(stderr, "kobble: cannot load %s: %s; text is left out\n", file, SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<TtfLibrary> ttf(new TtfLibrary(object));
    int (*init)() = nullptr;
    const bool complete =
        KOBBLE_TTF_FIND(object, init, TTF_Init) && KOBBLE_TTF_FIND(object, ttf->quit_, TTF_Quit) &&
        KOBBLE_TTF_FIND(object, ttf->openFontRW_, TTF_OpenFontRW) && KOBBLE_TTF_FIND(object, ttf->CloseFont, TTF_CloseFont) &&
        KOBBLE_TTF_FIND(object, ttf->SetFontSize, TTF_SetFontSize) &&
        KOBBLE_TTF_FIND(object, ttf->SetFontSizeDPI, TTF_SetFontSizeDPI) &&
        KOBBLE_TTF_FIND(object, ttf->SetFontHinting, TTF_SetFontHinting) &&
        KOBBLE_TTF_FIND(object, ttf->SetFontStyle, TTF_SetFontStyle) &&
        KOBBLE_TTF_FIND(object, ttf->FontHeight, TTF_FontHeight) && KOBBLE_TTF_FIND(object, ttf->SizeUTF8, TTF_SizeUTF8) &&
        KOBBLE_TTF_FIND(object, ttf->RenderUTF8_Blended, TTF_RenderUTF8_Blended);
    if (!complete || init() != 0) {
        std::fprintf(stderr, "kobble: cannot load %s: %s; text is left out\n", file, SDL_GetError());
        ttf->quit_ = nullptr;  // not started
        return nullptr;
    }
    return ttf;
}

#undef KOBBLE_TTF_FIND

_TTF_Font* TtfLibrary::OpenFont(const char* file, int ptsize) const {
    SDL_RWops* source = OpenRegularFile(file);
    // The library owns the source from here: the face keeps it until TTF_CloseFont, a failure closes it.
    return source != nullptr ? openFontRW_(source, 1, ptsize) : nullptr;
}

TtfLibrary::~TtfLibrary() {
    if (quit_ != nullptr) quit_();
    SDL_UnloadObject(object_);
}

}  // namespace kobble
