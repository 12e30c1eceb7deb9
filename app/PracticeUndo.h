// Taking back Practice moves (Backspace) and playing them again (Ctrl+Y). A game in which a move was
// taken back is marked beside its score and never enters the high-score table.
#pragma once

namespace kobble {

struct App;
struct Game;

// A new Practice game: nothing to take back, no mark.
void ForgetPracticeMoves(App& app);
// After a Practice click: when it played a move, the game before it is remembered.
void RememberPracticeMove(App& app, const Game& before);
// Backspace and Ctrl+Y during a running Practice game; nothing happens outside one.
void UndoPracticeMove(App& app);
void RedoPracticeMove(App& app);
// Whether the game in progress had a move taken back.
bool PracticeMovesTakenBack(const App& app);

// The Practice score lines, with the mark of a game that had moves taken back.
void DrawPracticePanel(App& app);

}  // namespace kobble
