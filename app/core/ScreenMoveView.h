// SPDX-License-Identifier: GPL-3.0-or-later
// The move sequence on the real screen: pointer glides, animations, sounds, pauses and redraws.
#pragma once

#include "app/core/AppState.h"
#include "rules/Game.h"
#include "rules/MoveView.h"
#include "ui/GameScreens.h"

namespace kobble {

struct App;

class ScreenMoveView : public MoveView {
public:
    // game: the game the moves are played on. panelMode: the score panel a move redraws: Level (with
    // the goals box), Practice (the Practice game's, with its take-back mark), Versus (its seat lines
    // included). The e-mail game's panel is its own presenter's (app/screens/email), the demos' theirs.
    ScreenMoveView(App& app, const Game& game, PanelMode panelMode);
    void GlidePointer(int column, int row, Pointer shown) override;
    void ShowSelection(const Board& board, bool selected) override;
    void PlaySound(SoundEffect effect) override;
    void DrawRemovalFrame(const Board& board, int selectedValue, int frame) override;
    void Pause(int ms) override;
    void MoveExecuted(const MoveRecord& move, int size, int columns) override;
    void DrawBoard(const Board& board) override;
    void DrawScores() override;
    void ShowSeatToMove(std::optional<Seat> seat) override;

protected:
    App& app_;
    const Game& game_;  // the game whose move is shown
    PanelMode panelMode_;
};

// The Practice score lines, with the mark of a game that had moves taken back.
void DrawPracticePanel(Canvas& canvas, const PracticeSession& practice);

}  // namespace kobble
