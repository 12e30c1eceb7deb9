// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back Practice moves (Backspace) and playing them again (Ctrl+Y). A game in which a move was
// taken back is marked beside its score and never enters the high-score table.
#pragma once

namespace kobble {

struct App;
struct MoveRecord;

// A new Practice game as dealt: nothing to take back, no mark.
void ForgetPracticeMoves(App& app);
// A move played on the Practice board.
void RememberPracticeMove(App& app, const MoveRecord& move);
// Backspace and Ctrl+Y during a running Practice game; nothing happens outside one.
void UndoPracticeMove(App& app);
void RedoPracticeMove(App& app);

}  // namespace kobble
