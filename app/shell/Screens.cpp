// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen's entry at its code. The screens' names are the codes'; where a screen lives:
//   MainMenu           app/screens/main_menu    LevelGame, LevelSummary   app/screens/level
//   PracticeGame       app/screens/practice     VersusGame, PlayerTypes   app/screens/versus
//   Options, ShortcutKeys  app/screens/options  SplitScreenNotice         app/screens/notice
//   TopScores          app/screens/top_scores   Credits                   app/screens/credits
//   Demo               app/screens/attract      HighScoreNameEntry        app/screens/high_scores
//   EmailSetup, EmailGameOpened, EmailNameEntry, EmailGame, EmailTurnOver  app/screens/email
#include "app/shell/Screens.h"

#include "app/screens/attract/AttractCycle.h"
#include "app/screens/credits/CreditsScreen.h"
#include "app/screens/email/EmailSetupScreen.h"
#include "app/screens/email/EmailTurn.h"
#include "app/screens/high_scores/HighScoreNameEntry.h"
#include "app/screens/level/LevelScreen.h"
#include "app/screens/main_menu/MainMenuScreen.h"
#include "app/screens/notice/SplitScreenNotice.h"
#include "app/screens/options/OptionsScreen.h"
#include "app/screens/options/ShortcutKeysScreen.h"
#include "app/screens/practice/PracticeScreen.h"
#include "app/screens/top_scores/TopScoresScreen.h"
#include "app/screens/versus/PlayerTypesScreen.h"
#include "app/screens/versus/VersusScreen.h"
#include "app/shell/EventLoop.h"

namespace kobble {
namespace {

// Collects one entry from each screen into a table indexed by ScreenState, and pairs that table
// with DispatchEvent in a single Shell. Code holding an App reaches both through it: the focus
// keys, for example, look up the current screen's entry for its stops and send their pointer
// events through the shell's dispatch. The table is filled once, on the first request for the
// shell, and is const from then on.
ScreenTable BuildScreens() {
    // The braces value-initialise the table, so a code with no put below holds a default entry,
    // not indeterminate data.
    ScreenTable table{};
    const auto put = [&table](ScreenState screen, const ScreenEntry& entry) {
        // The screen's code is the index, so the order of the puts doesn't matter, but a second
        // put for the same code would replace the first. at() checks the range: a code beyond the
        // table throws instead of writing past its end.
        table.at(static_cast<std::size_t>(screen)) = entry;
    };
    put(ScreenState::MainMenu, MainMenuScreen());
    put(ScreenState::LevelGame, LevelGameScreen());
    put(ScreenState::VersusGame, VersusGameScreen());
    put(ScreenState::SplitScreenNotice, SplitScreenNoticeScreen());
    put(ScreenState::PracticeGame, PracticeGameScreen());
    put(ScreenState::Options, OptionsScreen());
    put(ScreenState::EmailSetup, EmailSetupScreen());
    put(ScreenState::TopScores, TopScoresScreen());
    put(ScreenState::Credits, CreditsScreen());
    put(ScreenState::PlayerTypes, PlayerTypesScreen());
    put(ScreenState::LevelSummary, LevelSummaryScreen());
    put(ScreenState::ShortcutKeys, ShortcutKeysScreen());
    put(ScreenState::Demo, DemoScreen());
    put(ScreenState::EmailGameOpened, EmailGameOpenedScreen());
    put(ScreenState::EmailGame, EmailGameScreen());
    put(ScreenState::EmailTurnOver, EmailTurnOverScreen());
    put(ScreenState::EmailNameEntry, EmailNameEntryScreen());
    put(ScreenState::HighScoreNameEntry, HighScoreNameEntryScreen());
    return table;
}

}  // namespace

const Shell& TheShell() {
    // Both are function-local statics, built on the first call and kept until the program exits,
    // so the returned reference stays good for each App made with it. The table comes first
    // because the shell is built from it.
    static const ScreenTable screens = BuildScreens();
    static const Shell shell{screens, DispatchEvent};
    return shell;
}

}  // namespace kobble
