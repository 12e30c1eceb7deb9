// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: four options, each changed by a click on its other choice or by its key.
#include "app/screens/options/OptionsScreen.h"

#include <array>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/SettingsState.h"
#include "app/core/Waits.h"

namespace kobble {
namespace {

// Milliseconds after each title frame, in the played opening only. Unlike the pause of the rows it
// does not depend on fastAnimation.
constexpr int kTitlePauseMs = 8;
// The order in which the rows are drawn and in which a click is tested against them.
constexpr OptionRow kRows[] = {OptionRow::Sound, OptionRow::Credits, OptionRow::Demo, OptionRow::Speed};

// A changed option's row on screen: the speed words fade, the other rows turn their O's.
void ShowOptionChange(App& app, OptionRow row) {
    // The option must already hold its new value: both sequences read it from the settings to
    // decide what to draw.
    Play(app, row == OptionRow::Speed ? FadeSpeedRow(app) : ToggleOptionRow(app, row));
}

// A click on a choice acts only when it changes the option.
bool ChooseAt(App& app, OptionRow row, Point p) {
    // The enumerator's value is the index, so OptionRows has to keep its rows in the order of
    // OptionRow.
    const OptionRowPlaces& places = OptionRows[static_cast<std::size_t>(row)];
    const bool first = places.firstArea.Contains(p);
    if (!first && !places.secondArea.Contains(p)) return false;
    // Past the test above, first being false means the point is on the second choice. With the
    // first choice in force, a click on the second compares true with false and sets the option; a
    // click on the first changes nothing. Both return true, so the caller stops looking.
    if (FirstChoiceInForce(app.settings.options, row) != first) {
        SetFirstChoice(app.settings.options, row, first);
        ShowOptionChange(app, row);
    }
    return true;
}

// Both openings draw every frame and end with the same title; only Played waits between the
// frames.
Sequence PlayOpeningTitle(App& app, Opening opening) {
    Canvas& canvas = app.platform.WindowCanvas();
    DrawOptionsTitle(canvas);
    for (int frame = 1; frame <= OptionsTitleFrames; ++frame) {
        DrawOptionsTitlePiece(canvas, frame, PieceStyleOf(app));
        if (opening == Opening::Played) co_await Pause(app, kTitlePauseMs, StaleInput::Keep);
    }
}

// The six O's grow together.
Sequence PlayOpeningPieces(App& app, Opening opening) {
    // The frames are the outer loop so that all rows reach the same frame before the one pause.
    // With the loops swapped the rows would grow one after another.
    for (int frame = 1; frame <= OptionPieceFrames; ++frame) {
        for (OptionRow row : kRows) {
            DrawOptionPieces(app.platform.WindowCanvas(), row, FirstChoiceInForce(app.settings.options, row), frame,
                             PieceStyleOf(app));
        }
        if (opening == Opening::Played)
            co_await Pause(app, OptionRowPauseMs(app.settings.options.fastAnimation), StaleInput::Keep);
    }
}

// Played at once when every frame is drawn at once (the sequence then never waits).
Sequence DrawOptionsScreen(App& app, Opening opening) {
    ClearScreen(app);
    co_await PlayOpeningTitle(app, opening);
    Canvas& canvas = app.platform.WindowCanvas();
    // The rows and buttons wait for the title to finish, and the pieces come last because they
    // grow on rows already drawn.
    for (OptionRow row : kRows) DrawOptionRow(canvas, row, FirstChoiceInForce(app.settings.options, row));
    DrawOptionsButtons(canvas, app.views.optionsHover);
    co_await PlayOpeningPieces(app, opening);
}

// Every frame asks for the piece style again, so drawing the screen once more is enough to show a
// new style, here without the pauses.
void RestyleOptions(App& app) { Play(app, DrawOptionsScreen(app, Opening::AtOnce)); }

// The two buttons are tested before the rows. Each saves the settings before it changes the
// screen, so changes made here are kept on both ways out.
void HandleOptionsClick(App& app, Point p) {
    switch (OptionsButtonAt(p)) {
        case OptionsScreenButton::ReturnToMenu:
            SaveCurrentSettings(app);
            ShowMainMenu(app);
            return;
        case OptionsScreenButton::ShortcutKeys:
            SaveCurrentSettings(app);
            OpenScreen(app, ScreenState::ShortcutKeys);
            return;
        case OptionsScreenButton::None: break;
    }
    for (OptionRow row : kRows) {
        if (ChooseAt(app, row, p)) return;
    }
}

// Pointer moves that stay on the same button, or off both, draw nothing.
void HighlightOptions(App& app, Point p) {
    const OptionsScreenButton lit = OptionsButtonAt(p);
    if (lit == app.views.optionsHover) return;
    app.views.optionsHover = lit;
    DrawOptionsButtons(app.platform.WindowCanvas(), lit);
}

// A repaint: nothing lit.
void ResetOptionsHover(App& app) {
    app.views.optionsHover = OptionsScreenButton::None;
    app.views.mainMenuHover = NoMainMenuButton;
}

// The option keys redraw their row here; Ctrl+A changes the speed only here.
void OptionKey(App& app, Command command) {
    switch (command) {
        // These three cases only redraw. The option must have been changed before the command gets
        // here, or the row would be animated to the value it already shows.
        case Command::ToggleSound: ShowOptionChange(app, OptionRow::Sound); break;
        case Command::ToggleCredits: ShowOptionChange(app, OptionRow::Credits); break;
        case Command::ToggleDemo: ShowOptionChange(app, OptionRow::Demo); break;
        case Command::ToggleSpeed:
            // The change comes before the drawing because FadeSpeedRow takes its direction from
            // the new value.
            ToggleOption(app.settings.options, OptionRow::Speed);
            ShowOptionChange(app, OptionRow::Speed);
            break;
        default: break;
    }
}

// Each row's two choices in a frame, then the two buttons.
constexpr std::array<FocusStop, 2 * OptionRows.size() + 2> kOptionsFocus = [] {
    // Two stops a row and one for each button: four rows give 2 * 4 + 2 = 10. A stop added below
    // needs the size raised in both places.
    std::array<FocusStop, 2 * OptionRows.size() + 2> stops{};
    std::size_t i = 0;
    for (const OptionRowPlaces& row : OptionRows) {
        stops[i++] = {row.firstArea, FocusLook::Framed, OptionChoiceFocusArea(row.firstArea)};
        stops[i++] = {row.secondArea, FocusLook::Framed, OptionChoiceFocusArea(row.secondArea)};
    }
    stops[i++] = {ViewShortcutKeysButton, FocusLook::Lit};
    stops[i] = {OptionsReturnButton, FocusLook::Lit};
    return stops;
}();

FocusStops OptionsFocus(const App&) { return kOptionsFocus; }

}  // namespace

// The return button is tested first. A point on neither button gives None, which also serves as
// the hover value for nothing lit.
OptionsScreenButton OptionsButtonAt(Point p) {
    if (OptionsReturnButton.Contains(p)) return OptionsScreenButton::ReturnToMenu;
    if (ViewShortcutKeysButton.Contains(p)) return OptionsScreenButton::ShortcutKeys;
    return OptionsScreenButton::None;
}

int OptionRowPauseMs(bool fastAnimation) { return fastAnimation ? 2 : 7; }

void DrawOptions(App& app) { Play(app, DrawOptionsScreen(app, Opening::Played)); }

// The choice is read once, so all frames turn the same way even if the option changes during a
// pause. The pause is read afresh for each frame.
Sequence ToggleOptionRow(App& app, OptionRow row) {
    const bool first = FirstChoiceInForce(app.settings.options, row);
    DrawOptionChoices(app.platform.WindowCanvas(), row, first);
    for (int frame = 1; frame <= OptionToggleFrames; ++frame) {
        DrawOptionPieces(app.platform.WindowCanvas(), row, first, frame, PieceStyleOf(app));
        co_await Pause(app, OptionRowPauseMs(app.settings.options.fastAnimation), StaleInput::Keep);
    }
}

// Direction and pause are both fixed at the start, from the new speed: a change to Fast already
// fades with 2 ms a step, a change to Normal with 7.
Sequence FadeSpeedRow(App& app) {
    const bool toFast = app.settings.options.fastAnimation;
    for (int step = 1; step <= SpeedFadeSteps; ++step) {
        DrawSpeedFadeStep(app.platform.WindowCanvas(), toFast, step);
        co_await Pause(app, OptionRowPauseMs(toFast), StaleInput::Keep);
    }
}

ScreenEntry OptionsScreen() {
    ScreenEntry screen;
    screen.open = DrawOptions;
    screen.advance = ResetOptionsHover;
    // A repaint plays the opening again, as on entering; only restyle draws the screen at once.
    screen.draw = DrawOptions;
    screen.restyle = RestyleOptions;
    screen.click = HandleOptionsClick;
    screen.pointer = HighlightOptions;
    screen.focus = OptionsFocus;
    screen.command = OptionKey;
    // Leaving by Escape keeps the changed options unsaved.
    screen.escape = ShowMainMenu;
    return screen;
}

}  // namespace kobble
