// SPDX-License-Identifier: GPL-3.0-or-later
// The windowless launches: score collation and uninstall.
#include "app/shell/CollationLaunch.h"

#include <cstdio>
#include <filesystem>

#include "app/shell/LaunchSteps.h"
#include "collation/ScoreCollation.h"
#include "platform/DataDirectory.h"
#include "platform/ResourceDir.h"
#include "platform/SdlPlatform.h"
#include "system/InstallRecords.h"
#include "system/SiteConfig.h"

namespace kobble {

// Nothing is opened here: a named pipe would block the open for ever. Whatever the name stands for,
// the collation reads it safely and says what is wrong with it.
bool IsCollationLaunch(const std::string& launchArgument) {
    std::error_code ec;
    return launchArgument.size() >= 5 && launchArgument.ends_with(".qel") &&
           std::filesystem::symlink_status(launchArgument, ec).type() != std::filesystem::file_type::not_found;
}

int RunCollationLaunch(const std::string& scoresFile) {
    const SiteConfig site = LoadSiteConfig(DataDirectory());
    const CollationSetup setup{CollationDirectory(), site.feedbackAddress, TodayLocal(),
                               &SdlPlatform::ShowMessageWithoutWindow};
    return CollationExitStatus(runScoreCollation(scoresFile, setup));
}

int RunUninstall() {
    const int removed = UninstallInstallation(DefaultInstallPaths(DataDirectory(), GameIconFile(FindResourceDir())),
                                              &SdlPlatform::VerboseWithoutWindow);
    std::printf("ZORTA Kobble PC: removed %d installed file%s\n", removed, removed == 1 ? "" : "s");
    return 0;
}

}  // namespace kobble
