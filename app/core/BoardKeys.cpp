// SPDX-License-Identifier: GPL-3.0-or-later
// The game screens' keys, through the screen's own cell click and prompt.
#include "app/core/BoardKeys.h"

#include <utility>

#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/GameFlow.h"
#include "app/core/KeyTable.h"
#include "app/core/ScreenTable.h"

namespace kobble {
namespace {

bool IsArrow(Key key) { return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down; }

// Space or Enter: the first and second click on the cursor's piece.
void PlayCursorCell(App& app, const GameScreenClicks& screen) {
    if (!app.aids.boardCursorShown) ShowBoardCursor(app, screen.session(app).game.board);
    PlayBoardCell(app, screen, app.aids.boardCursor);
}

}  // namespace

bool HandleBoardKey(App& app, const KeyPress& key) {
    if (Plain(key) && IsArrow(key.key)) {
        if (BoardInPlay(app)) MoveBoardCursor(app, ShownGame(app)->board, key.key);
        return true;
    }
    const GameScreenClicks* screen = CurrentScreen(app).play;
    if (!Plain(key) || app.text.active || screen == nullptr) return false;
    if (key.key == Key::Space || key.key == Key::Enter || key.key == Key::KeypadEnter) {
        if (!BoardInPlay(app)) return false;
        app.aids.spaceKeyPlayed = key.key == Key::Space;
        PlayCursorCell(app, *screen);
        return true;
    }
    // The play-again prompt stands in the board's place once the game is over.
    if (!BoardInPlay(app) && (IsLetter(key, 'Y') || IsLetter(key, 'N'))) {
        AnswerPlayAgain(app, *screen, IsLetter(key, 'Y'));
        return true;
    }
    return false;
}

bool IsPlayedSpace(PlayAids& aids, unsigned char c) { return c == ' ' && std::exchange(aids.spaceKeyPlayed, false); }

}  // namespace kobble
