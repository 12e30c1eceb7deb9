// The game's entry point: options, the window, start-up and the event loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/CollationLaunch.h"
#include "app/EventLoop.h"
#include "app/ShortcutCommands.h"
#include "app/Startup.h"
#include "platform/DataDirectory.h"
#include "platform/ResourceDir.h"
#include "platform/SdlPlatform.h"

namespace {

struct CommandLine {
    int scale = 0;  // 0: the largest that fits the display
    bool uninstall = false;
    std::string launchArgument;
};

std::optional<int> ParseScale(const char* text) {
    if (text == nullptr) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 4) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    if (const auto scale = ParseScale(std::getenv("KOBBLE_SCALE"))) line.scale = *scale;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale") {
            const auto scale = ParseScale(i + 1 < argc ? argv[i + 1] : nullptr);
            if (!scale) return std::nullopt;
            line.scale = *scale;
            ++i;
        } else if (arg == "--uninstall") {
            line.uninstall = true;
        } else if (line.launchArgument.empty()) {
            line.launchArgument = arg;  // a mail program's attachment path, whole
        }
    }
    return line;
}

// KOBBLE_SEED fixes the game's random generator (tests, bug reports); otherwise the clock seeds it.
std::uint32_t GameSeed() {
    if (const char* text = std::getenv("KOBBLE_SEED"); text != nullptr && *text != '\0') {
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = ParseCommandLine(argc, argv);
    if (!line) {
        std::fprintf(stderr, "usage: kobble [--scale 1..4] [FILE] | kobble --uninstall\n");
        return 2;
    }
    if (line->uninstall) return kobble::RunUninstall();
    if (kobble::IsCollationLaunch(line->launchArgument)) return kobble::RunCollationLaunch(line->launchArgument);
    const std::filesystem::path resources = kobble::FindResourceDir();
    std::string error;
    auto platform = kobble::SdlPlatform::Create(resources, line->scale, &error);
    if (!platform) {
        kobble::SdlPlatform::ShowMessageWithoutWindow(error, "ZORTA Kobble PC");
        return 1;
    }
    kobble::App app(*platform, {GameSeed(), line->launchArgument, kobble::DataDirectory(), resources,
                                kobble::CommandLineText({argv, argv + argc})});
    kobble::StartUp(app);
    kobble::RunEventLoop(app);
    return 0;
}
