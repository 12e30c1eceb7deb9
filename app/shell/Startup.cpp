// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up order, colour-depth check, splash and exit.
#include "app/shell/Startup.h"

#include "app/core/App.h"
#include "app/core/Sound.h"
#include "app/core/Waits.h"
#include "app/screens/email/EmailTurn.h"
#include "app/shell/LaunchSteps.h"
#include "email/MailSender.h"
#include "ui/MainMenu.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

constexpr const char* kDepthTitle = "ZORTA Kobble Color Depth Verification";
constexpr const char* kDepthWarning16 =
    "ZORTA Kobble runs best when your desktop's display settings are set to 16-bit color "
    "(65536 colors).\nYour desktop's display settings are currently set to 16 colors.\n\nWe "
    "strongly recommend that you change your color depth settings to 16-bit color and restart ZORTA "
    "Kobble.\n";
constexpr const char* kDepthWarning256 =
    "ZORTA Kobble runs best when your desktop's display settings are set to 16-bit color "
    "(65536 colors).\nYour desktop's display settings are currently set to 256 colors (8-bit "
    "color).\n\nWe strongly recommend that you change your color depth settings to 16-bit color and "
    "restart ZORTA Kobble.\n";

void CheckColorDepth(App& app) {
    const int bits = app.platform.BitsPerPixel();
    if (bits == 1 || bits == 4) app.platform.ShowMessage(kDepthWarning16, kDepthTitle);
    if (bits == 8) app.platform.ShowMessage(kDepthWarning256, kDepthTitle);
}

}  // namespace

void StartUp(App& app) {
    app.screen = ScreenState::PracticeGame;
    app.settings.options.creditsAnimation = CreditsAnimation::Animating;
    app.pending.splash = true;
    app.level.summaryFromGame = false;
    app.site = LoadSiteConfig(app.config.dataDirectory);
    RemoveStaleMailCopies(app.config.dataDirectory);
    WriteInstallRecords(app);
    ReadSettings(app);
    CheckColorDepth(app);
    app.screen = ScreenState::MainMenu;
    // A scores-file launch never gets here: main runs the collation without a window.
    if (openReceivedGame(app)) {
        app.screen = ScreenState::EmailGameOpened;
        app.pending.menuNotYetShown = false;
    }
    LoadHighScores(app);
    app.mainMenuRegions = BuildMainMenuRegions();
}

Sequence ShowSplash(App& app) {
    DrawSplash(app.platform.WindowCanvas());
    // Shown before the sound starts: opening the audio device can take a while, and the player
    // should see the splash meanwhile, not an empty window.
    app.platform.Present();
    app.pending.splash = false;
    PlayEffect(app, SoundEffect::Start);
    // Before an opened game file a key or a click cuts the splash short: the player has a move to
    // make. The key is used up there, so Escape does not give the game up.
    const StaleInput policy =
        app.screen == ScreenState::EmailGameOpened ? StaleInput::EndOnInput : StaleInput::Keep;
    for (int wait = 0; wait < 10; ++wait) {
        if ((co_await Pause(app, 500, policy)).cutShort) break;
    }
}

}  // namespace kobble
