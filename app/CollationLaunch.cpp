// The windowless launches: score collation and uninstall.
#include "app/CollationLaunch.h"

#include <cstdio>
#include <fstream>

#include "app/LaunchSteps.h"
#include "collation/ScoreCollation.h"
#include "platform/DataDirectory.h"
#include "platform/ResourceDir.h"
#include "platform/SdlPlatform.h"
#include "system/InstallRecords.h"
#include "system/SiteConfig.h"

namespace kobble {

// Handles launches that work without a window. A readable argument longer than the bare,
// case-sensitive ending .qel counts as a score file and is collated with today's date and the
// site's feedback address; uninstalling removes the installed files and prints how many went.
bool IsCollationLaunch(const std::string& launchArgument) {
    return launchArgument.size() >= 5 && launchArgument.ends_with(".qel") &&
           std::ifstream(launchArgument, std::ios::binary).is_open();
}

int RunCollationLaunch(const std::string& scoresFile) {
    const SiteConfig site = LoadSiteConfig(DataDirectory());
    const CollationSetup setup{CollationDirectory(), site.feedbackAddress, TodayLocal(),
                               &SdlPlatform::ShowMessageWithoutWindow};
    const CollationOutcome outcome = runScoreCollation(scoresFile, setup);
    // Stopped and WriteFailed give 1; any other outcome, a newly added one included, gives 0.
    return outcome == CollationOutcome::Stopped || outcome == CollationOutcome::WriteFailed ? 1 : 0;
}

int RunUninstall() {
    const int removed = UninstallInstallation(DefaultInstallPaths(DataDirectory(), GameIconFile(FindResourceDir())));
    std::printf("ZORTA Kobble PC: removed %d installed file%s\n", removed, removed == 1 ? "" : "s");
    return 0;
}

}  // namespace kobble
