// SPDX-License-Identifier: GPL-3.0-or-later
// Level Mode: the goals table, starting a level, qualification and the verdict of a level.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <random>
#include <string>

#include "rules/Game.h"
#include "rules/SoundEffect.h"

namespace kobble {

// The goals of level n (n >= 1); from level 11 on the score goal is 250 x n + 1750.
LevelGoals GoalsForLevel(int level);

// Level 1 resets the whole game's figures (a new game); later levels reset
// the five level statistics only. Deals the level's board; drawing is the caller's.
void StartLevel(Game& game, int level, std::mt19937& rng);

// A level's goals: Largest Combo, Number of Singles, Big Column Bonus, Total Combos, Score.
inline constexpr int kGoalCount = 5;

// What a level is worth when levels (or the lines that would play them) are compared: the goals it
// meets, then its score.
struct LevelTally {
    int goalsMet = 0;
    int score = 0;

    friend constexpr auto operator<=>(const LevelTally&, const LevelTally&) = default;
};

// Each goal met or not, in the Level Summary's order.
std::array<bool, kGoalCount> GoalResults(const GameState& state);
int GoalsMet(const GameState& state);          // 0..5
bool IsLevelQualified(const GameState& state);  // all five met

// The Level Summary's verdict: qualified or failed after a cleared board, or none when the summary
// is opened from the running level.
enum class Verdict { FromGame, Qualified, Failed };

// What the Level Summary shows after a cleared board.
struct LevelVerdict {
    bool qualified = false;
    Verdict verdict = Verdict::Failed;
    int goalsMissed = 0;   // 1..5 when failed
    std::string message;   // the verdict line
    std::optional<SoundEffect> sound;  // Cheers when qualified, else none
};

// The rules' part of the end of a level: the no-Singles bonus, the judgement and the
// message, drawn from rng as the Level Summary does. The caller shows the summary, then
// starts level + 1 when qualified or ends the game.
LevelVerdict EndLevel(GameState& state, std::mt19937& rng);

// The verdict line for a verdict (with the goals missed when failed) after completing `level`; draws
// from rng except after levels 5, 10, 20 and 25, which have their own message.
std::string LevelVerdictMessage(Verdict verdict, int goalsMissed, int level, std::mt19937& rng);

}  // namespace kobble
