// Start-up steps that reach the game's files and the desktop.
#include "app/LaunchSteps.h"

#include "app/App.h"

namespace kobble {

void WriteInstallRecords(App&) {}
void ReadSettings(App&) {}
bool RunCollationLaunch(App&) { return false; }
bool OpenEmailGameLaunch(App&) { return false; }
void LoadHighScores(App&) {}

}  // namespace kobble
