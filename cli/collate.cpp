// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool collate FILE [--dir DIR]: the score collation of a mailed-in scores file.
#include <cstdio>

#include "cli/ToolCommands.h"
#include "collation/ScoreCollation.h"
#include "platform/DataDirectory.h"
#include "system/SiteConfig.h"

namespace kobble::cli {

// Checks the shape of the arguments, fills in the collation's setup and runs it once, turning the
// outcome into the exit status and sending its messages to standard error.
int RunCollate(const std::vector<std::string>& args) {
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "--dir")) {
        std::fprintf(stderr, "usage: kobble-tool collate FILE [--dir DIR]\n");
        return 2;
    }
    CollationSetup setup;
    // Without --dir the folder is KOBBLE_COLLATION_DIR, or the current directory when that
    // variable is unset or empty.
    setup.dir = args.size() == 3 ? std::filesystem::path(args[2]) : CollationDirectory();
    setup.feedbackAddress = LoadSiteConfig(DataDirectory()).feedbackAddress;
    setup.today = TodayLocal();
    setup.show = [](const std::string& text, const std::string& title) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    };
    return CollationExitStatus(runScoreCollation(args[0], setup));
}

}  // namespace kobble::cli
