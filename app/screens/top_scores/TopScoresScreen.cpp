// SPDX-License-Identifier: GPL-3.0-or-later
// The Top Scores screen: the visit's state, the buttons' actions and the blink of the best entries.
#include "app/screens/top_scores/TopScoresScreen.h"

#include <array>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/Waits.h"
#include "app/core/ClearScoresQuestion.h"
#include "app/core/FileReports.h"
#include "app/core/Sound.h"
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

TopScoresButtonsLook ButtonsLook(const App& app) {
    return {app.views.topScoresHover, app.views.scoresSentThisVisit};
}

// Nothing blinks while both best scores are 0.
void RestartBlink(App& app) {
    app.timers.Start(TopScoresBlinkTimer, TopScoresBlinkIntervalMs, app.platform.Now());
    if (!AnyBestScore(app.scores)) app.timers.Stop(TopScoresBlinkTimer);
    app.views.topScoresBlinkPhase = BestEntryForm::Rating;
}

Sequence GrowTitle(App& app, Opening opening) {
    Canvas& canvas = app.platform.WindowCanvas();
    DrawTopScoresTitle(canvas);
    for (int step = 1; step <= TitlePieceSteps; ++step) {
        DrawTopScoresTitlePieces(canvas, step, PieceStyleOf(app));
        if (opening == Opening::Played) co_await Pause(app, kTitlePiecePauseMs, StaleInput::Keep);
    }
}

// One mail a visit: the caption turns grey before the mail is handed over.
void SendInScores(App& app) {
    if (app.views.scoresSentThisVisit) return;
    app.views.scoresSentThisVisit = true;
    drawTopScoresButtons(app.platform.WindowCanvas(), ButtonsLook(app));
    app.platform.Present();
    const MailSender sender(app.site.transport, app.config.dataDirectory);
    sendScores(MailContext{sender, app.site, MessageBoxesOn(app.platform)}, app.config.dataDirectory / kScoresFileName);
}

// The window gives way to the browser; when none starts it comes back and says so, rather than
// staying minimised with nothing shown.
void OpenOnlineScores(App& app) {
    app.platform.Minimize();
    if (app.platform.OpenUrl(app.site.onlineScoresPage)) return;
    app.platform.Restore();
    app.platform.ShowMessage("The web browser could not be started to show the online top scores.\n\nYou can find them at " +
                                 app.site.onlineScoresPage,
                             kCaption);
}

// A save that failed is said once the emptied tables are shown, as Ctrl+C does.
void ResetScores(App& app) {
    const auto change = ClearAllScoresIfConfirmed(app);
    if (!change) return;
    showTopScores(app);
    ReportScoresChange(app, *change);
}

// The main menu's Top Scores button: a new visit, nothing lit, the scores not yet sent.
void StartVisit(App& app) { app.views.scoresSentThisVisit = false; }

// A repaint: nothing lit, the blink from its start.
void PrepareRepaint(App& app) {
    app.views.mainMenuHover = NoMainMenuButton;
    app.views.topScoresHover = ScoresButton::None;
    RestartBlink(app);
}

// The whole screen from the current tables: the title's pieces grow, then the tables. In the state
// Demo (the attract mode's showing) there are no buttons.
Sequence DrawTopScoresPicture(App& app, Opening opening) {
    ClearScreen(app);
    co_await GrowTitle(app, opening);
    TopScoresView view{app.scores, app.views.topScoresBlinkPhase, std::nullopt};
    if (app.screen != ScreenState::Demo) view.buttons = ButtonsLook(app);
    DrawTopScoresTables(app.platform.WindowCanvas(), view);
}

// The picture with its opening, then a cheer or a boo (none in the attract mode).
Sequence PlayTopScores(App& app) {
    co_await DrawTopScoresPicture(app, Opening::Played);
    if (app.screen != ScreenState::Demo) PlayEffect(app, AnyBestScore(app.scores) ? SoundEffect::Cheers : SoundEffect::Boos);
}

void DrawTopScores(App& app) { Play(app, PlayTopScores(app)); }

void RestyleTopScores(App& app) { Play(app, DrawTopScoresPicture(app, Opening::AtOnce)); }

ScoresButton TopScoresButtonAt(Point p) {
    for (std::size_t i = 0; i < TopScoresButtonAreas.size(); ++i) {
        if (TopScoresButtonAreas[i].Contains(p)) return static_cast<ScoresButton>(i + 1);
    }
    return ScoresButton::None;
}

// The Main Menu button and Escape: the blink ends and the main menu shows.
void LeaveTopScores(App& app) {
    app.timers.Stop(TopScoresBlinkTimer);
    ShowMainMenu(app);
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

// The buttons are redrawn when the button under the pointer changes.
void HighlightTopScores(App& app, Point p) {
    const ScoresButton button = TopScoresButtonAt(p);
    if (button == app.views.topScoresHover) return;
    app.views.topScoresHover = button;
    drawTopScoresButtons(app.platform.WindowCanvas(), ButtonsLook(app));
}

// Timer 5: each first row with a best score switches between the rating and the name.
void BlinkTopScores(App& app) {
    const ScreenState state = app.screen;
    if (state != ScreenState::TopScores && state != ScreenState::Demo) return;
    const BestEntryForm shown = app.views.topScoresBlinkPhase;
    DrawBestEntriesSwitch(app.platform.WindowCanvas(), app.scores, shown);
    app.views.topScoresBlinkPhase = shown == BestEntryForm::Rating ? BestEntryForm::Name : BestEntryForm::Rating;
}

// Ctrl+C emptied the tables under the screen.
void ScoresCleared(App& app, Command command) {
    if (command == Command::ClearScores) RefreshTopScores(app);
}

constexpr std::array<FocusStop, TopScoresButtonCount> kTopScoresFocus = [] {
    std::array<FocusStop, TopScoresButtonCount> stops{};
    for (std::size_t i = 0; i < stops.size(); ++i) stops[i] = {TopScoresButtonAreas[i], FocusLook::Lit};
    return stops;
}();

FocusStops TopScoresFocus(const App&) { return kTopScoresFocus; }

}  // namespace

void showTopScores(App& app) {
    RestartBlink(app);
    DrawTopScores(app);
}

void RefreshTopScores(App& app) {
    if (app.screen == ScreenState::TopScores) showTopScores(app);
}

ScreenEntry TopScoresScreen() {
    ScreenEntry screen;
    screen.enter = StartVisit;
    screen.open = showTopScores;
    screen.advance = PrepareRepaint;
    screen.draw = DrawTopScores;
    screen.restyle = RestyleTopScores;
    screen.click = HandleTopScoresClick;
    screen.pointer = HighlightTopScores;
    screen.focus = TopScoresFocus;
    screen.command = ScoresCleared;
    screen.escape = LeaveTopScores;
    screen.timers = {{{TopScoresBlinkTimer, BlinkTopScores}}};
    return screen;
}

}  // namespace kobble
