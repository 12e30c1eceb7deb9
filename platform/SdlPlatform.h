// SPDX-License-Identifier: GPL-3.0-or-later
// The game's real window: SDL2 video, input, sound and cursors behind the Platform interface.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace kobble {

class SdlPlatform : public Platform {
public:
    // Opens the centred, fixed-size window "ZORTA Kobble PC" at scale 1..4 (0: the largest that keeps
    // the window within three quarters of the usable display; a scale too large for the display is
    // reduced to the largest that fits, with one line on standard error). nullptr, with the reason in
    // error, when there is no display or the window cannot be made. SDL's windowless drivers count
    // as no display unless SDL_VIDEODRIVER asks for one.
    static std::unique_ptr<SdlPlatform> Create(const std::filesystem::path& resourceDir, int scale,
                                               std::string* error = nullptr);
    // A message when there is no window (yet): the desktop's simple box when a display is there,
    // else standard error.
    static void ShowMessageWithoutWindow(const std::string& text, const std::string& title);
    // Verbose's line where there is no window (the uninstall).
    static void VerboseWithoutWindow(const std::string& line);

    ~SdlPlatform() override;
    // The picture the desktop shows for the window (a PNG file); none when it cannot be read. Like the
    // arrow pointer, it is set once the first frame is shown.
    void SetWindowIcon(const std::filesystem::path& picture);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Canvas& WindowCanvas() override;
    void Present() override;
    std::uint64_t Now() override;
    std::optional<Event> WaitEvent(std::optional<std::uint64_t> deadline) override;
    std::optional<Event> PollEvent() override;
    void JobStarting() override {}
    void Wake() override;
    void PlaySound(const std::string& fileName, bool wait) override;
    void SetCursor(CursorId cursor) override;
    Point PointerPosition() override;
    void ShowPointer(bool shown) override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    void Verbose(const std::string& line) override;
    Answer AskYesNo(const std::string& text, const std::string& title) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    void Minimize() override;
    void Restore() override;
    int BitsPerPixel() override;
    bool OpenUrl(const std::string& url) override;
    void CloseWindow() override;

private:
    struct Impl;
    explicit SdlPlatform(std::unique_ptr<Impl> impl);
    void Translate(const void* sdlEvent);
    void PumpUntil(std::uint64_t end);
    void DressWindow();
    void ShowIcon();

    std::unique_ptr<Impl> impl_;
};

}  // namespace kobble
