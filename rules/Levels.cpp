// SPDX-License-Identifier: GPL-3.0-or-later
// Level Mode goals, start and end of a level, and the verdict messages.
#include "rules/Levels.h"

#include "rules/Deal.h"
#include "rules/Scoring.h"

namespace kobble {

namespace {

// Supplies each level's goals, resets the figures and deals when a level starts, and judges the
// level when it ends. StartLevel copies the goals into GameState, moves then fill the level
// statistics beside them, and EndLevel compares the two. The no-Singles bonus is applied before
// that comparison, so the goal tests and the message see the final score. Board and message both
// draw from the rng passed in, so with a shared generator an added or dropped draw changes what
// later calls get.
constexpr int kFixedGoalLevels = 10;
// Rows follow the field order of LevelGoals. Level 1 allows 12 Singles and 100 Combos, and asks
// for a Combo of 10, two columns emptied by one move and 1000 points.
constexpr LevelGoals kGoals[kFixedGoalLevels] = {
    {12, 10, 2, 100, 1000}, {11, 12, 2, 85, 1500}, {10, 15, 3, 75, 2000}, {8, 18, 3, 70, 2500},
    {7, 21, 4, 60, 3000},   {5, 25, 5, 50, 3500},  {5, 25, 5, 50, 3750},  {5, 25, 5, 50, 4000},
    {5, 25, 5, 50, 4250},   {4, 25, 6, 50, 3501},
};

const char* const kQualifiedMessages[5] = {
    "Well done!  Now off to the next level...",
    "Very nicely done!  Try the next level...",
    "Was that too easy?  Try the next level!!",
    "Can you make it past the next level??",
    "All goals satisfied!!  Off to the next level...",
};

// The row is goalsMissed - 1, so two missed goals draw from the second row.
const char* const kFailedMessages[5][4] = {
    {"Nice try, but you did not qualify for the next level",
     "So close, yet so far.  Please try again!", "All goals were satisfied, except one!",
     "Give it another try - you were so close!"},
    {"Nice try, but you did not qualify for the next level",
     "Good attempt, but two goals were not satisfied",
     "Practice makes perfect, better luck next time!",
     "A little more practice and you will beat that level"},
    {"Nice try, but you did not qualify for the next level",
     "You might want to try another strategy next time!",
     "Practice makes perfect, better luck next time!",
     "A little more practice and you will beat that level"},
    {"Nice try, but you did not qualify for the next level",
     "You might want to try another strategy next time!",
     "Practice makes perfect, better luck next time!",
     "Try going for less singles and more big combos"},
    {"Nice try, but you did not qualify for the next level",
     "You might want to try another strategy next time!", "Were you trying to lose that level??",
     "Practice makes perfect - and you need practice!!"},
};

// Null means the level has no message of its own and the caller draws one.
const char* MilestoneMessage(int level) {
    switch (level) {
        case 5: return "You just completed level 5  :)";
        case 10: return "Wow!  You just completed level 10  :)";
        case 20: return "Send in your score for posting online!";
        case 25: return "You are the Kobble Master!!  :)";
        default: return nullptr;
    }
}

}  // namespace

LevelGoals GoalsForLevel(int level) {
    if (level >= 1 && level <= kFixedGoalLevels) return kGoals[level - 1];
    // Level 11 asks for 250 x 11 + 1750 = 4500 points. A level below 1 also lands here instead of
    // indexing before the table.
    return {5, 25, 5, 50, 250 * level + 1750};
}

void StartLevel(Game& game, int level, std::mt19937& rng) {
    GameState& s = game.state;
    s.selectedComboSize = s.selectedComboColumns = 0;
    if (level == 1) {
        s.score = s.singlesCount = 0;
        s.stats = LevelStatistics{};
    }
    s.goals = GoalsForLevel(level);
    s.level = level;
    // Figures left from the last level would count towards the new goals, and an old Single would
    // block the new level's doubling.
    s.stats.levelScore = s.stats.levelSingles = s.stats.levelCombos = 0;
    s.stats.levelBiggestCombo = s.stats.levelBiggestColumnBonus = 0;
    DealLevelBoard(game.board, level, rng);
    // The count must match the new board: ExecuteMove passes it to CloseColumns and asserts on it
    // after each move.
    s.columnCount = kPlaySize;
}

std::array<bool, kGoalCount> GoalResults(const GameState& state) {
    const LevelGoals& g = state.goals;
    const LevelStatistics& s = state.stats;
    // The limits are inclusive. Singles and Combos are ceilings, so a level without a move already
    // meets those two goals.
    return {s.levelBiggestCombo >= g.biggestCombo, s.levelSingles <= g.singlesAllowed,
            s.levelBiggestColumnBonus >= g.bigColumnBonus, s.levelCombos <= g.combosAllowed,
            s.levelScore >= g.scoreGoal};
}

int GoalsMet(const GameState& state) {
    int met = 0;
    for (bool goal : GoalResults(state)) met += goal ? 1 : 0;
    return met;
}

bool IsLevelQualified(const GameState& state) { return GoalsMet(state) == 5; }

std::string LevelVerdictMessage(Verdict verdict, int goalsMissed, int level, std::mt19937& rng) {
    if (verdict == Verdict::Qualified) {
        // Milestones need a Qualified verdict; a failed level 5 still draws from kFailedMessages.
        if (const char* milestone = MilestoneMessage(level)) return milestone;
        return kQualifiedMessages[rng() % 5];
    }
    if (verdict == Verdict::Failed && goalsMissed >= 1 && goalsMissed <= 5)
        return kFailedMessages[goalsMissed - 1][rng() % 4];
    // Reached for FromGame, and for a failed verdict whose count would index outside the table;
    // rng is not touched.
    return "Return to Game";
}

LevelVerdict EndLevel(GameState& state, std::mt19937& rng) {
    // Must precede the judgement: 600 points without a Single become 1200 and meet level 1's goal
    // of 1000. A second call would double them again, so a level is ended once.
    ApplyLevelNoSinglesBonus(state);
    LevelVerdict v;
    v.qualified = IsLevelQualified(state);
    v.verdict = v.qualified ? Verdict::Qualified : Verdict::Failed;
    v.goalsMissed = 5 - GoalsMet(state);
    v.message = LevelVerdictMessage(v.verdict, v.goalsMissed, state.level, rng);
    if (v.qualified) v.sound = SoundEffect::Cheers;
    return v;
}

}  // namespace kobble
