// Added keys: each acts like the mouse would (a click on the cursor's cell, on Yes or No), so keyboard
// play and mouse play run through the same code.
#include "app/AddedKeys.h"

#include <utility>

#include "app/App.h"
#include "app/BoardCursor.h"
#include "app/ExpertHint.h"
#include "app/PracticeUndo.h"
#include "app/Repaint.h"
#include "app/ShapesOption.h"

namespace kobble {
namespace {

bool Plain(const KeyPress& key) { return !key.ctrl && !key.alt && !key.shift; }
bool CtrlOnly(const KeyPress& key) { return key.ctrl && !key.alt && !key.shift; }
bool IsLetter(const KeyPress& key, char letter) { return key.key == Key::Letter && key.letter == letter; }

bool IsGameScreen(ScreenState state) {
    return state == ScreenState::LevelGame || state == ScreenState::PracticeGame || state == ScreenState::VersusGame;
}

// Space or Enter: the first and second click on the cursor's piece.
void PlayCursorCell(App& app) {
    if (!app.flags.boardCursorShown) ShowBoardCursor(app);
    HandleClick(app, CellCentre(app.flags.boardCursor.column, app.flags.boardCursor.row));
}

// Keys that would type into a text entry, and Enter, which the table gives to the entry.
bool HandleTypingKey(App& app, const KeyPress& key) {
    if (!Plain(key) && !(CtrlOnly(key) && IsLetter(key, 'Y'))) return false;
    if (app.flags.textEntryActive || !IsGameScreen(app.flags.screenState)) return false;
    if (key.key == Key::Space || key.key == Key::Enter || key.key == Key::KeypadEnter) {
        if (!BoardInPlay(app)) return false;
        app.flags.spaceKeyPlayed = key.key == Key::Space;
        PlayCursorCell(app);
        return true;
    }
    if (key.key == Key::Backspace) {
        UndoPracticeMove(app);
        return true;
    }
    if (IsLetter(key, 'Y') && key.ctrl) {
        RedoPracticeMove(app);
        return true;
    }
    // The play-again prompt stands in the board's place once the game is over.
    if (!BoardInPlay(app) && (IsLetter(key, 'Y') || IsLetter(key, 'N'))) {
        HandleClick(app, IsLetter(key, 'Y') ? YesButtonCentre : NoButtonCentre);
        return true;
    }
    return false;
}

}  // namespace

bool HandleAddedKey(App& app, const KeyPress& key) {
    app.flags.spaceKeyPlayed = false;  // its character comes right after it, before any other key
    if (key.key == Key::F2 && Plain(key)) {
        ToggleShapes(app);
        return true;
    }
    if (key.ctrl && key.shift && !key.alt && IsLetter(key, 'H')) {
        ShowExpertHint(app);
        return true;
    }
    if (Plain(key) && (key.key == Key::Left || key.key == Key::Right || key.key == Key::Up || key.key == Key::Down)) {
        if (BoardInPlay(app)) MoveBoardCursor(app, key.key);
        return true;
    }
    return HandleTypingKey(app, key);
}

bool IsBoardPlayInput(const Event& event) {
    if (event.kind != Event::Kind::KeyDown || !Plain(event.key)) return false;
    switch (event.key.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Space:
        case Key::Enter:
        case Key::KeypadEnter:
            return true;
        default:
            return false;
    }
}

bool IsPlayedSpace(App& app, unsigned char c) { return c == ' ' && std::exchange(app.flags.spaceKeyPlayed, false); }

}  // namespace kobble
