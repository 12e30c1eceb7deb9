// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2_ttf loaded when text is first needed: a missing or wrong library is told and left out, and
// every loaded copy works on its own.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "platform/TtfLibrary.h"

namespace kobble {
namespace {

// Loads SDL2_ttf at run time through TtfLibrary::Load and checks what callers rely on: a failed
// load gives null and a line on stderr, and a file that is no font gives a null face. Every face
// is opened, measured, drawn and closed through the same loaded copy, which has to outlive it.
// Which files the faces hold open is read from /proc/self/fd, so these checks need Linux.
const std::filesystem::path kFace = std::filesystem::path(KOBBLE_TEST_RESOURCES) / "kobble.ttf";

TEST(TtfLibraryTest, AnAbsentOrForeignLibraryIsToldOnStderrAndGivesNothing) {
    struct Case {
        const char* file;
        const char* reason;  // part of what the loader says
    };
    // The two cases fail at different steps: the first file cannot be found, so the reason names
    // the file; libz is a real library without TTF_Init, so the reason names the missing symbol.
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
    // The measured and the drawn width must agree, or text placed by SizeUTF8 would sit wrongly.
    EXPECT_EQ(line->w, w);
    SDL_FreeSurface(line);
    second->CloseFont(face);
}

// The descriptors of this process that stand for the file, with whether each is closed at exec.
std::vector<bool> DescriptorsOf(const std::filesystem::path& file) {
    std::vector<bool> closeOnExec;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        // The link holds the full resolved path, so callers must pass a canonical one. A link that
        // cannot be read gives an empty path and is skipped.
        if (std::filesystem::read_symlink(entry.path(), ec) != file) continue;
        const int flags = fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
        // A failed fcntl returns -1, which has every bit set; the sign check keeps it from
        // counting as close-on-exec.
        closeOnExec.push_back(flags >= 0 && (flags & FD_CLOEXEC) != 0);
    }
    return closeOnExec;
}

// The faces keep their files open; a program the game starts (the mail program) must not get them.
TEST(TtfLibraryTest, OpenFacesKeepTheirFilesFromStartedPrograms) {
    const std::unique_ptr<TtfLibrary> ttf = TtfLibrary::Load();
    ASSERT_NE(ttf, nullptr);
    const std::filesystem::path face = std::filesystem::canonical(kFace);
    std::vector<_TTF_Font*> faces;
    for (const int size : {12, 16, 30, 36}) faces.push_back(ttf->OpenFont(face.c_str(), size));
    for (_TTF_Font* f : faces) ASSERT_NE(f, nullptr) << SDL_GetError();

    const std::vector<bool> held = DescriptorsOf(face);
    // Needed because the loop below would pass on an empty list without checking anything.
    EXPECT_FALSE(held.empty()) << "the faces read their file as they draw";
    for (const bool closeOnExec : held) EXPECT_TRUE(closeOnExec);
    // In the child, "self" means ls, so the listing shows the descriptors it inherited; a leaked
    // one would show the font's path.
    const ProcessResult child = RunProcess({"ls", "-l", "/proc/self/fd/"});
    ASSERT_TRUE(child.started);
    EXPECT_EQ(child.output.find(face.filename().string()), std::string::npos) << child.output;

    for (_TTF_Font* f : faces) ttf->CloseFont(f);
    EXPECT_TRUE(DescriptorsOf(face).empty()) << "closing a face closes its file";
}

TEST(TtfLibraryTest, WhatIsNotAFontFileGivesNoFace) {
    const std::unique_ptr<TtfLibrary> ttf = TtfLibrary::Load();
    ASSERT_NE(ttf, nullptr);
    // The process id in the name keeps test runs at the same time from meeting on one pipe.
    const std::filesystem::path fifo = std::filesystem::temp_directory_path() / ("kobble-ttf-fifo-" + std::to_string(getpid()));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::filesystem::path file;
    };
    // Nobody writes to the pipe, so a plain blocking open for reading would hang here instead of
    // failing.
    for (const Case& c : {Case{"missing", "/nonexistent/kobble.ttf"}, Case{"a folder", "/tmp"}, Case{"a named pipe", fifo},
                          Case{"not a font", "/proc/self/cmdline"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ttf->OpenFont(c.file.c_str(), 16), nullptr);
    }
    std::filesystem::remove(fifo);
}

}  // namespace
}  // namespace kobble
