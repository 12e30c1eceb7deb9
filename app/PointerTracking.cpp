// Pointer tracking: each move compares with the screen's hover memory and redraws only on a change.
#include "app/PointerTracking.h"

#include "app/App.h"
#include "app/EmailSetupScreen.h"
#include "app/EmailTurn.h"
#include "app/GameFlow.h"
#include "app/InfoScreens.h"
#include "app/MainMenuScreen.h"
#include "app/OptionsScreen.h"
#include "app/PlayerTypesScreen.h"
#include "app/Repaint.h"
#include "app/TopScoresScreen.h"
#include "computer/Versus.h"

namespace kobble {
namespace {

// Turns pointer moves into lit buttons and prompt choices. HandlePointerMove takes the four game
// screens through their Check button, confirm box or play-again prompt, and passes the other
// screens to HighlightMenuScreen. The highlighters defined here work out the hover, leave if it
// equals the one kept in app.flags, and otherwise store it and draw. That comparison keeps a
// stream of moves from redrawing the same picture.
bool IsGameScreen(ScreenState state) {
    return state == ScreenState::LevelGame || state == ScreenState::VersusGame ||
           state == ScreenState::PracticeGame || state == ScreenState::EmailGame;
}

void ShowCurrentCursor(App& app) { app.platform.SetCursor(app.flags.currentCursor); }

void HighlightMainMenu(App& app, Point p) {
    const MainMenuButton button = MainMenuButtonAt(app.mainMenuRegions, p);
    if (button == app.flags.hoverButton) return;
    // ShowMenuButtons draws from this flag, so it has to be set first.
    app.flags.hoverButton = button;
    ShowMenuButtons(app);
}

void HighlightPlayerTypes(App& app, Point p) {
    // Set before the early return, so the cursor is refreshed even when the lit button stays the
    // same.
    ShowCurrentCursor(app);
    const PlayerTypesButton button = PlayerTypesButtonAt(p);
    if (button == app.flags.playerTypesHover) return;
    app.flags.playerTypesHover = button;
    DrawPlayerTypesButtons(app.platform.Screen(), button);
}

void HighlightReturnToGame(App& app, Point p) {
    // When the summary was not opened from the running level, hover stays false wherever the
    // pointer is.
    const bool hover = app.flags.levelSummaryFromGame && ReturnToGameButton.Contains(p);
    if (hover == app.flags.summaryHover) return;
    app.flags.summaryHover = hover;
    DrawReturnToGame(app.platform.Screen(), hover);
}

void TrackCheckButton(App& app, Point p) {
    // An empty board means the level is over, so the button goes dark even under the pointer.
    const bool lit = CheckButton.Contains(p) && !IsBoardEmpty(app.game.board);
    if (lit == app.flags.checkButtonLit) return;
    app.flags.checkButtonLit = lit;
    DrawCheckButton(app.platform.Screen(), lit);
}

// Versus asks the rules whether the game is over; the other modes take an empty board as the end.
bool PromptShown(const App& app) {
    if (app.flags.screenState == ScreenState::VersusGame) return IsVersusGameOver(app.game);
    return IsBoardEmpty(app.game.board);
}

void TrackPrompt(App& app, Point p) {
    const PromptHover hover = YesButton.Contains(p)  ? PromptHover::Yes
                              : NoButton.Contains(p) ? PromptHover::No
                                                     : PromptHover::None;
    if (hover == app.flags.promptHover) return;
    app.flags.promptHover = hover;
    RedrawPlayAgainPrompt(app);
}

}  // namespace

void HandlePointerMove(App& app, Point p) {
    const ScreenState state = app.flags.screenState;
    if (!IsGameScreen(state)) {
        if (state == ScreenState::MainMenu) RestartAttractTimer(app);
        HighlightMenuScreen(app, p);
        return;
    }
    // A Level game goes through both checks: the button here, then the prompt below once the board
    // is empty.
    if (state == ScreenState::LevelGame) TrackCheckButton(app, p);
    if (state == ScreenState::EmailGame) {
        TrackConfirmMoveBox(app, p);
    } else if (PromptShown(app)) {
        TrackPrompt(app, p);
    }
    ShowCurrentCursor(app);
}

void HighlightMenuScreen(App& app, Point p) {
    switch (app.flags.screenState) {
        case ScreenState::MainMenu: HighlightMainMenu(app, p); break;
        case ScreenState::PlayerTypes: HighlightPlayerTypes(app, p); break;
        case ScreenState::LevelSummary: HighlightReturnToGame(app, p); break;
        case ScreenState::SplitScreenNotice: HighlightSplitScreenNotice(app, p); break;
        case ScreenState::Options: HighlightOptions(app, p); break;
        case ScreenState::ShortcutKeys: HighlightShortcutKeys(app, p); break;
        case ScreenState::EmailSetup: HighlightEmailSetup(app, p); break;
        case ScreenState::EmailGameOpened: ShowCurrentCursor(app); break;
        case ScreenState::TopScores: HighlightTopScores(app, p); break;
        case ScreenState::Credits: ShowCurrentCursor(app); break;
        // Screens without a case, such as Demo, keep both their picture and their cursor as they
        // are.
        default: break;
    }
}

void HandleButtonPress(App& app, Event::Kind kind) {
    ShowCurrentCursor(app);
    if (kind != Event::Kind::LeftDouble && app.flags.screenState == ScreenState::MainMenu) RestartAttractTimer(app);
}

}  // namespace kobble
