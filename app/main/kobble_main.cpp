// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: options, the window, start-up and the event loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Version.h"
#include "app/core/App.h"
#include "app/shell/CollationLaunch.h"
#include "app/shell/EventLoop.h"
#include "app/shell/LaunchSteps.h"
#include "app/shell/Screens.h"
#include "app/shell/ShortcutCommands.h"
#include "app/shell/Startup.h"
#include "platform/DataDirectory.h"
#include "platform/ResourceDir.h"
#include "platform/SdlPlatform.h"

namespace {

// Reads the command line and the environment, then either answers a short request and exits or
// opens the window and runs the game. Parsing yields one CommandLine, or nothing plus an error
// text that main prints with the usage. Help, version, uninstall and collation are settled before
// the game's window is created. The exit status is 2 for a refused command line and 1 when the
// window cannot be created.
constexpr const char* kUsage =
    "usage: kobble [--scale 1..4] [FILE]\n"
    "       kobble --uninstall | --help | --version\n";

constexpr const char* kHelp =
    "ZORTA Kobble PC: clear a board of four-coloured pieces group by group.\n\n"
    "  --scale N    draw the window at N times its size (1..4; also KOBBLE_SCALE)\n"
    "  FILE         an e-mail game file (.kbl) to open, or a mailed-in scores file (.qel) to collate\n"
    "  --uninstall  remove the desktop entry, file types, icon and shortcut of the first start\n"
    "  --help       show this help\n"
    "  --version    show the version\n";

enum class Action { Play, Uninstall, Help, Version };

struct CommandLine {
    Action action = Action::Play;
    int scale = 0;  // 0: the largest that fits the display
    // Empty when no FILE was given.
    std::string launchArgument;
};

// Accepts only text that strtol reads to its end: "3" gives 3, "3x" stops at the x, and an empty
// text leaves end at the start, so both of the latter are refused. A number too large for long
// comes back as a limit of long and fails the range check.
std::optional<int> ParseScale(const char* text) {
    if (text == nullptr) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 4) return std::nullopt;
    return static_cast<int>(value);
}

// A scale from the environment is checked as strictly as the option: a typo must not pass unseen.
std::optional<int> ScaleFromEnvironment(std::string& error) {
    const char* text = std::getenv("KOBBLE_SCALE");
    // Unset and empty both give 0, which ParseScale never returns, so the caller can tell "no
    // wish" from a refused value.
    if (text == nullptr || *text == '\0') return 0;
    if (const auto scale = ParseScale(text)) return scale;
    error = std::string("KOBBLE_SCALE must be a whole number from 1 to 4, not \"") + text + "\"";
    return std::nullopt;
}

// The options and the one game file. Anything starting with "-" is an option (unknown ones are
// refused); "--" ends the options, for a file whose name starts with "-".
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine line;
    // The environment is read first so that a later --scale overrides it. A bad value there still
    // stops the program, even when --scale or --help is given.
    const auto scale = ScaleFromEnvironment(error);
    if (!scale) return std::nullopt;
    line.scale = *scale;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--scale") {
            // When --scale is the last argument there is no value to read, and the null passed
            // instead is refused like any other bad value.
            const auto given = ParseScale(i + 1 < argc ? argv[i + 1] : nullptr);
            if (!given) {
                error = "--scale takes a whole number from 1 to 4";
                return std::nullopt;
            }
            line.scale = *given;
            // Skips the value just used: in "--scale 2 game.kbl" the loop goes on at game.kbl, and
            // 2 is not taken for the FILE.
            ++i;
        } else if (options && (arg == "--uninstall" || arg == "--help" || arg == "-h" || arg == "--version")) {
            // Parsing goes on after an action, so the last one given wins and a later unknown
            // option is still refused.
            line.action = arg == "--uninstall" ? Action::Uninstall
                          : arg == "--version" ? Action::Version
                                               : Action::Help;
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (line.launchArgument.empty()) {
            line.launchArgument = arg;  // a mail program's attachment path, whole
        } else {
            error = "only one FILE can be opened";
            return std::nullopt;
        }
    }
    return line;
}

// KOBBLE_SEED fixes the game's random generator (tests, bug reports); otherwise the clock seeds it.
std::uint32_t GameSeed() {
    // An empty variable counts as unset, and text that does not begin with a number gives seed 0.
    if (const char* text = std::getenv("KOBBLE_SEED"); text != nullptr && *text != '\0') {
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    // The cast keeps the low 32 bits of the clock's count, the part that changes from one start to
    // the next.
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = ParseCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "kobble: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (line->action == Action::Help) {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    if (line->action == Action::Version) {
        std::printf("kobble (ZORTA Kobble PC) %s\n", kobble::kVersionText);
        return 0;
    }
    if (line->action == Action::Uninstall) return kobble::RunUninstall();
    // The collation run's own result becomes the exit status, and the game's window is never
    // created.
    if (kobble::IsCollationLaunch(line->launchArgument)) return kobble::RunCollationLaunch(line->launchArgument);
    const std::filesystem::path resources = kobble::FindResourceDir();
    auto platform = kobble::SdlPlatform::Create(resources, line->scale, &error);
    if (!platform) {
        // Without a window the reason is shown in a message of its own, using the text that Create
        // left in error.
        kobble::SdlPlatform::ShowMessageWithoutWindow(error, "ZORTA Kobble PC");
        return 1;
    }
    platform->SetWindowIcon(kobble::GameIconFile(resources));
    // The app is built on *platform, so platform must be declared before it: locals are destroyed
    // in reverse order, and the app goes first.
    kobble::App app(*platform, {GameSeed(), line->launchArgument, kobble::DataDirectory(), resources,
                                kobble::CommandLineText({argv, argv + argc})},
                     kobble::TheShell());
    kobble::StartUp(app);
    kobble::RunEventLoop(app);
    return 0;
}
