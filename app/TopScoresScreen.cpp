// The Top Scores screen: the visit's state, the buttons' actions and the blink of the best entries.
#include "app/TopScoresScreen.h"

#include "app/App.h"
#include "app/ClearScoresQuestion.h"
#include "app/GameFlow.h"
#include "app/LaunchSteps.h"
#include "app/MainMenuScreen.h"
#include "app/PacedWait.h"
#include "app/FileReports.h"
#include "app/Sound.h"
#include "email/MailDelivery.h"
#include "platform/DataDirectory.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

constexpr int kTitlePiecePauseMs = 10;
constexpr const char* kCaption = kScoresMailCaller.caption;

bool AnyBestScore(const ScoreTables& tables) {
    return HasBestScore(tables.levelScores) || HasBestScore(tables.practiceScores);
}

// Hover and sent state always travel together, so a redraw for a hover change keeps the sent look,
// and a redraw after sending keeps the lit button.
TopScoresButtonsLook ButtonsLook(const App& app) {
    return {app.flags.topScoresHover, app.flags.scoresSentThisVisit};
}

// Nothing blinks while both best scores are 0.
void RestartBlink(App& app) {
    // Starting and then stopping leaves the timer off even if it was already running, as after a
    // reset that emptied the tables while the screen was blinking.
    app.timers.Start(TopScoresBlinkTimer, TopScoresBlinkIntervalMs, app.platform.Now());
    if (!AnyBestScore(app.scores)) app.timers.Stop(TopScoresBlinkTimer);
    app.flags.topScoresBlinkPhase = BestEntryForm::Rating;
}

// Draws the title, then its pieces at steps 1 to TitlePieceSteps with a 10 ms pause after each.
// The caller draws the tables only once this has returned.
void GrowTitle(App& app) {
    Canvas& canvas = app.platform.Screen();
    DrawTopScoresTitle(canvas);
    for (int step = 1; step <= TitlePieceSteps; ++step) {
        DrawTopScoresTitlePieces(canvas, step);
        PacedWait(app, kTitlePiecePauseMs, StaleInput::Keep);
    }
}

// One mail a visit: the caption turns grey before the mail is handed over.
void SendInScores(App& app) {
    if (app.flags.scoresSentThisVisit) return;
    // Set before the redraw, because ButtonsLook reads it for the caption, and before the mail, so
    // a further call returns at the top. It stays set until OpenTopScores begins a new visit.
    app.flags.scoresSentThisVisit = true;
    drawTopScoresButtons(app.platform.Screen(), ButtonsLook(app));
    app.platform.Present();
    const MailSender sender(app.site.transport, app.config.dataDirectory);
    sendScores(MailContext{sender, app.site, MessageBoxesOn(app.platform)}, app.config.dataDirectory / kScoresFileName);
}

// The window gives way to the browser; when none starts it comes back and says so, rather than
// staying minimised with nothing shown.
void OpenOnlineScores(App& app) {
    app.platform.Minimize();
    // When the browser starts, the window is left minimised; restoring it and showing the message
    // belong to the failure path only.
    if (app.platform.OpenUrl(app.site.onlineScoresPage)) return;
    app.platform.Restore();
    app.platform.ShowMessage("The web browser could not be started to show the online top scores.\n\nYou can find them at " +
                                 app.site.onlineScoresPage,
                             kCaption);
}

// A save that failed is said once the emptied tables are shown, as Ctrl+C does.
void ResetScores(App& app) {
    // An empty result ends the action with the screen as it was; otherwise the tables are redrawn
    // first and the change is reported after.
    const auto change = ClearAllScoresIfConfirmed(app);
    if (!change) return;
    showTopScores(app);
    ReportScoresChange(app, *change);
}

}  // namespace

void OpenTopScores(App& app) {
    // The state must be set before showTopScores, which reads it: a leftover Demo would draw the
    // screen without buttons or sound.
    app.flags.screenState = ScreenState::TopScores;
    app.flags.hoverButton = NoMainMenuButton;
    app.flags.topScoresHover = ScoresButton::None;
    app.flags.scoresSentThisVisit = false;
    showTopScores(app);
}

void showTopScores(App& app) {
    ClearScreen(app);
    RestartBlink(app);
    const bool attract = app.flags.screenState == ScreenState::Demo;
    if (!attract) app.flags.screenState = ScreenState::TopScores;
    GrowTitle(app);
    // The view starts without buttons, and they are filled in only outside the attract mode. The
    // blink phase is Rating, as RestartBlink has just set it.
    TopScoresView view{app.scores, app.flags.topScoresBlinkPhase, std::nullopt};
    if (!attract) view.buttons = ButtonsLook(app);
    DrawTopScoresTables(app.platform.Screen(), view);
    if (!attract) PlayEffect(app, AnyBestScore(app.scores) ? Sounds::Cheers : Sounds::Boos);
}

void RefreshTopScores(App& app) {
    if (app.flags.screenState == ScreenState::TopScores) showTopScores(app);
}

// Forgets the hover but not scoresSentThisVisit, so a repaint does not allow a second mail in the
// same visit.
void RepaintTopScores(App& app) {
    app.flags.hoverButton = NoMainMenuButton;
    app.flags.topScoresHover = ScoresButton::None;
    showTopScores(app);
}

ScoresButton TopScoresButtonAt(Point p) {
    for (std::size_t i = 0; i < TopScoresButtonAreas.size(); ++i) {
        // Area 0 gives button value 1, area 1 gives 2, and so on, so the areas must keep the order
        // of the ScoresButton values. The first area containing the point wins.
        if (TopScoresButtonAreas[i].Contains(p)) return static_cast<ScoresButton>(i + 1);
    }
    return ScoresButton::None;
}

void HandleTopScoresClick(App& app, Point p) {
    switch (TopScoresButtonAt(p)) {
        case ScoresButton::SendScores: SendInScores(app); break;
        case ScoresButton::OnlineScores: OpenOnlineScores(app); break;
        case ScoresButton::ResetScores: ResetScores(app); break;
        case ScoresButton::MainMenu: LeaveTopScores(app); break;
        case ScoresButton::None: break;
    }
}

void HighlightTopScores(App& app, Point p) {
    const ScoresButton button = TopScoresButtonAt(p);
    // Pointer moves within one button, or outside all of them, cause no redraw.
    if (button == app.flags.topScoresHover) return;
    app.flags.topScoresHover = button;
    drawTopScoresButtons(app.platform.Screen(), ButtonsLook(app));
}

void BlinkTopScores(App& app) {
    const ScreenState state = app.flags.screenState;
    if (state != ScreenState::TopScores && state != ScreenState::Demo) return;
    const BestEntryForm shown = app.flags.topScoresBlinkPhase;
    // Draws from the form now showing, then stores the other one, so successive ticks go from
    // Rating to Name and back. The stored phase has to match the screen, which is why
    // showTopScores resets it.
    DrawBestEntriesSwitch(app.platform.Screen(), app.scores, shown);
    app.flags.topScoresBlinkPhase = shown == BestEntryForm::Rating ? BestEntryForm::Name : BestEntryForm::Rating;
}

void LeaveTopScores(App& app) {
    app.timers.Stop(TopScoresBlinkTimer);
    ShowMainMenu(app);
}

}  // namespace kobble
