// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing boards (random, the fixed level boards, the demo boards) and starting new games.
#pragma once

#include <random>

#include "rules/AttractItem.h"
#include "rules/Game.h"

namespace kobble {

inline constexpr int kDemoCount = 3;

// Every play cell (rng() mod 4) + 1, drawn column by column, top to bottom; border Empty.
void DealRandomBoard(Board& board, std::mt19937& rng);
// Levels 1, 3, 6 and 10 have fixed boards; every other level is random.
void DealLevelBoard(Board& board, int level, std::mt19937& rng);
bool HasFixedLevelBoard(int level);
// A demo's board: rows 1..5 Empty, rows 6..10 fixed. Other items leave the board empty.
void DealDemoBoard(Board& board, AttractItem demo);

// The rules' part of starting a game; drawing and screen changes are the caller's.
void NewPracticeGame(Game& game, std::mt19937& rng);
// Seat scores 0, seat 1 to move, a random board. When seat 1 is a computer the caller passes
// the turn from seat playerCount (PassTurn), so the computer seats move at once.
void NewVersusGame(Game& game, std::mt19937& rng);
// Counters reset before a demo; the demo then deals its board.
void NewDemoGame(GameState& state);
// A Versus or Practice screen that still owes its first board: a fresh deal; scores and counters
// stay as they are.
void DealOwedBoard(Game& game, std::mt19937& rng);

}  // namespace kobble
