// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2_ttf loaded when text is first needed: a missing or wrong library is told and left out, and
// every loaded copy works on its own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/TtfLibrary.h"

namespace kobble {
namespace {

const std::filesystem::path kFace = std::filesystem::path(KOBBLE_TEST_RESOURCES) / "kobble.ttf";

TEST(TtfLibraryTest, AnAbsentOrForeignLibraryIsToldOnStderrAndGivesNothing) {
    struct Case {
        const char* file;
        const char* reason;  // part of what the loader says
    };
    for (const Case& c : {Case{"libkobble-absent-0.so.0", "libkobble-absent-0.so.0"}, Case{"libz.so.1", "TTF_Init"}}) {
        SCOPED_TRACE(c.file);
        ::testing::internal::CaptureStderr();
        const std::unique_ptr<TtfLibrary> ttf = TtfLibrary::Load(c.file);
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ttf, nullptr);
        EXPECT_NE(told.find(std::string("cannot load ") + c.file + ": "), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
    }
}

TEST(TtfLibraryTest, EachLoadedCopyDrawsAfterAnotherIsLetGo) {
    std::unique_ptr<TtfLibrary> first = TtfLibrary::Load();
    std::unique_ptr<TtfLibrary> second = TtfLibrary::Load();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first.reset();  // its start is counted: the second stays started

    _TTF_Font* face = second->OpenFont(kFace.c_str(), 36);
    ASSERT_NE(face, nullptr) << SDL_GetError();
    int w = 0;
    int h = 0;
    EXPECT_EQ(second->SizeUTF8(face, "Quit", &w, &h), 0);
    EXPECT_GT(w, 20);
    EXPECT_EQ(h, second->FontHeight(face));
    SDL_Surface* line = second->RenderUTF8_Blended(face, "Quit", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->w, w);
    SDL_FreeSurface(line);
    second->CloseFont(face);
}

}  // namespace
}  // namespace kobble
