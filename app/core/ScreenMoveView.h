// SPDX-License-Identifier: GPL-3.0-or-later
// The move sequence on the real screen: the rules' steps are recorded as they happen (with what each
// shows, as it stood), then shown as a sequence: glides, animations, sounds, pauses and redraws.
#pragma once

#include <functional>
#include <vector>

#include "app/core/AppState.h"
#include "app/core/Sequence.h"
#include "rules/Game.h"
#include "rules/MoveView.h"
#include "ui/GameScreens.h"

namespace kobble {

struct App;

class ScreenMoveView : public MoveView {
public:
    // game: the game the moves are played on. mode: the score panel a move redraws: Level (with
    // the goals box), Practice (the Practice game's, with its take-back mark), Versus (its seat lines
    // included). The e-mail game's panel is its own presenter's (app/screens/email), the demos' theirs.
    ScreenMoveView(App& app, const Game& game, GameMode mode);
    ScreenMoveView(const ScreenMoveView&) = delete;
    ScreenMoveView& operator=(const ScreenMoveView&) = delete;

    void GlidePointer(Cell cell, Pointer shown) override;
    void ShowSelection(const Board& board, bool selected) override;
    void PlaySound(SoundEffect effect) override;
    void DrawRemovalFrame(const Board& board, Piece selectedValue, int frame) override;
    void Pause(int ms) override;
    void MoveExecuted(const MoveRecord& move, int size, int columns) override;
    void DrawBoard(const Board& board) override;
    void DrawScores() override;
    void ShowSeatToMove(std::optional<Seat> seat) override;

    // Shows what has been recorded since the last showing, paced on the game's clock. The view must
    // outlive the sequence (it lives in the frame of the sequence that awaits it).
    Sequence Show();
    // The pointer glides to a cell at once as a sequence of its own (the hint).
    Sequence Glide(Cell cell, Pointer shown);

protected:
    // The score display as the game stood when the move asked for it.
    virtual void ShowScores(const Game& game);
    // A sound effect as the player's options allow.
    virtual void ShowSound(SoundEffect effect);
    // One frame of a removal on the board as the move left it before the removal.
    virtual void ShowRemovalFrame(const Board& board, Piece selectedValue, int frame);

    App& app_;
    const Game& game_;  // the game whose moves are shown
    GameMode mode_;

private:
    struct Step {
        std::function<void()> draw;       // drawn at once
        std::function<Sequence()> play;   // or played with its own waits
    };
    void Draw(std::function<void()> draw) { steps_.push_back({std::move(draw), nullptr}); }
    void Play(std::function<Sequence()> play) { steps_.push_back({nullptr, std::move(play)}); }

    std::vector<Step> steps_;
};

// The Practice score lines, with the mark of a game that had moves taken back.
void DrawPracticePanel(Canvas& canvas, const PracticeSession& practice);

}  // namespace kobble
