// Pointer tracking: each move compares with the screen's hover memory and redraws only on a change.
#include "app/PointerTracking.h"

#include "app/App.h"
#include "app/PlayerTypesScreen.h"
#include "app/Repaint.h"
#include "computer/Versus.h"
#include "ui/GameScreens.h"
#include "ui/MainMenu.h"
#include "ui/PlayerTypes.h"

namespace kobble {
namespace {

constexpr Rect kReturnToGame{150, 300, 450, 340};

bool IsGameScreen(ScreenState state) {
    return state == ScreenState::LevelGame || state == ScreenState::VersusGame ||
           state == ScreenState::PracticeGame || state == ScreenState::EmailGame;
}

void ShowCurrentCursor(App& app) { app.platform.SetCursor(app.flags.currentCursor); }

void HighlightMainMenu(App& app, Point p) {
    const int button = MainMenuButtonAt(app.mainMenuRegions, p);
    if (button == app.flags.hoverButton) return;
    app.flags.hoverButton = button;
    DrawMenuButtons(app);
}

void HighlightPlayerTypes(App& app, Point p) {
    ShowCurrentCursor(app);
    const int button = PlayerTypesButtonAt(p);
    if (button == app.flags.playerTypesHover) return;
    app.flags.playerTypesHover = button;
    DrawPlayerTypesButtons(app);
}

void HighlightReturnToGame(App& app, Point p) {
    const int hover = app.flags.levelSummaryFromGame == 1 && kReturnToGame.Contains(p) ? 1 : 0;
    if (hover == app.flags.summaryHover) return;
    app.flags.summaryHover = hover;
    DrawReturnToGame(app);
}

void TrackCheckButton(App& app, Point p) {
    const int lit = CheckButton.Contains(p) && !IsBoardEmpty(app.game.board) ? 1 : 0;
    if (lit == app.flags.checkButtonLit) return;
    app.flags.checkButtonLit = lit;
    DrawCheckButton(app);
}

bool PromptShown(const App& app) {
    if (app.flags.screenState == ScreenState::VersusGame) return IsVersusGameOver(app.game);
    return IsBoardEmpty(app.game.board);
}

void TrackPrompt(App& app, Point p) {
    const int hover = YesButton.Contains(p) ? 1 : NoButton.Contains(p) ? 2 : 0;
    if (hover == app.flags.promptHover) return;
    app.flags.promptHover = hover;
    DrawPlayAgainPrompt(app);
}

}  // namespace

void HandlePointerMove(App& app, Point p) {
    const ScreenState state = app.flags.screenState;
    if (!IsGameScreen(state)) {
        if (state == ScreenState::MainMenu) RestartAttractTimer(app);
        HighlightMenuScreen(app, p);
        return;
    }
    if (state == ScreenState::LevelGame) TrackCheckButton(app, p);
    if (PromptShown(app)) TrackPrompt(app, p);
    ShowCurrentCursor(app);
}

void HighlightMenuScreen(App& app, Point p) {
    switch (app.flags.screenState) {
        case ScreenState::MainMenu: HighlightMainMenu(app, p); break;
        case ScreenState::PlayerTypes: HighlightPlayerTypes(app, p); break;
        case ScreenState::LevelSummary: HighlightReturnToGame(app, p); break;
        case ScreenState::Credits: ShowCurrentCursor(app); break;
        default: break;
    }
}

void HandleButtonPress(App& app, Event::Kind kind) {
    ShowCurrentCursor(app);
    if (kind != Event::Kind::LeftDouble && app.flags.screenState == ScreenState::MainMenu) RestartAttractTimer(app);
}

}  // namespace kobble
