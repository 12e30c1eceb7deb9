// SPDX-License-Identifier: GPL-3.0-or-later
// The demo scripts: captions and moves by DemoTick, for the gameplay, Level and Versus demos.
#include "computer/Demo.h"

#include <span>

#include "rules/Deal.h"
#include "rules/Scoring.h"

namespace kobble {

namespace {

// Holds the three demos as fixed tables of ticks and turns them into actions. DemoScript looks up
// the item's script and returns what falls on one tick; PlayDemoAction then carries out the
// glides, selections and removals on the game and its view. No position is remembered between
// calls, and ticks are compared for equality, so the caller has to ask for each tick in turn: a
// skipped tick loses its actions. The scripted cells fit only the board their demo starts from.
constexpr Colour kGreen = Colour::Green;
constexpr Colour kOrange = Colour::Orange;
constexpr Colour kBlue = Colour::Blue;
constexpr Colour kPurple = Colour::Purple;

// on and off are the ticks at which the text appears and goes. Within a script each caption goes
// before the next one comes, so one caption at a time is up.
struct Caption {
    int on;
    int off;
    const char* text;
    Colour colour;
    int seat;  // cursor set with the caption (demo 3), 0 for none
};

// One scripted move: an optional glide to the caption area first, the glide to the cell,
// the selection and the removal.
struct ScriptedMove {
    int asideTick;  // glide to (13, 6); 0 for none
    // Within a move the ticks rise from glide to selection to removal, and a move ends before the
    // next begins. The removal relies on this, as it works on whatever the selection left.
    int glideTick;
    int selectTick;
    int executeTick;
    Cell cell;
    int seat;
};

// The spans refer to the constant arrays below and copy nothing. In each script endTick comes four
// ticks after the last caption goes, as with 213 and 217 in the gameplay demo.
struct Script {
    const char* title;
    int endTick;
    std::span<const Caption> captions;
    std::span<const ScriptedMove> moves;
    int cursorTick;  // demo 3: the cursor becomes cursorSeat's at this tick
    int cursorSeat;
};

constexpr Caption kGameplayCaptions[] = {
    {1, 19, "Align Kobbles of the same color to create large combos", kGreen, 0},
    {23, 53, "The bigger the combo, the more points it's worth.", kGreen, 0},
    {57, 77, "Kobbles can connect Up, Down, Left, and to the Right.", kGreen, 0},
    {81, 93, "Combos with just one kobble are called Singles.", kGreen, 0},
    {97, 109, "Singles are worth -100 points.  Avoid them if possible.", kGreen, 0},
    {113, 137, "Clearing an entire column of kobbles gives you a column bonus.", kGreen, 0},
    {141, 213, "The more columns cleared at the same time, the larger the column bonus.", kGreen, 0},
};
// Cells are places on the board as the earlier moves have left it: {4, 8} is played three times,
// at ticks 85, 117 and 168. Changing or dropping one move can therefore upset all that follow.
constexpr ScriptedMove kGameplayMoves[] = {
    {0, 9, 13, 17, {2, 9}, 0},       {0, 29, 31, 33, {7, 6}, 0},     {0, 41, 45, 49, {8, 7}, 0},
    {0, 61, 65, 69, {5, 7}, 0},      {0, 85, 89, 101, {4, 8}, 0},    {0, 117, 121, 125, {4, 8}, 0},
    {0, 144, 146, 149, {1, 9}, 0},   {0, 152, 154, 157, {1, 10}, 0}, {0, 160, 162, 165, {3, 9}, 0},
    {0, 168, 170, 173, {4, 8}, 0},   {0, 176, 178, 181, {7, 7}, 0},  {0, 184, 186, 189, {7, 9}, 0},
    {0, 191, 194, 197, {5, 10}, 0},  {0, 201, 203, 205, {1, 10}, 0},
};

constexpr Caption kLevelCaptions[] = {
    {2, 23, "In Level Mode, you are given certain goals to qualify for the next level.", kOrange, 0},
    {25, 35, "These goals include Biggest Combo: the most kobbles cleared in one move,", kOrange, 0},
    {37, 51, "Big Column Bonus: The largest number of columns cleared in one move,", kOrange, 0},
    {53, 65, "Singles: The maximum size one combos allowed in the current level,", kOrange, 0},
    {67, 89, "Total Moves: The maximum number of moves to complete the level,", kOrange, 0},
    {91, 105, "and Level Score: The minimum score to proceed to the next level.", kOrange, 0},
    {107, 129, "Finishing the level without any Singles doubles your level score!", kOrange, 0},
};
constexpr ScriptedMove kLevelMoves[] = {
    {0, 9, 11, 13, {8, 9}, 0},    {0, 16, 18, 21, {9, 8}, 0},   {0, 40, 42, 45, {8, 8}, 0},
    {0, 56, 59, 61, {6, 9}, 0},   {0, 69, 71, 73, {6, 8}, 0},   {0, 75, 78, 81, {5, 10}, 0},
    {0, 93, 95, 97, {4, 8}, 0},   {0, 109, 111, 113, {3, 9}, 0}, {0, 116, 119, 121, {1, 10}, 0},
};

constexpr Caption kVersusCaptions[] = {
    {1, 21, "In Versus Mode Two to Four players can go head-to-head.", kGreen, 0},
    {23, 39, "Each competitor can be a human player or a computer opponent.", kGreen, 0},
    {41, 57, "Each player represents a different kobble color.", kGreen, 0},
    {59, 75, "The cursor will change to the current player's color.", kGreen, 0},
    {77, 93, "Player 1 is\nOrange.", kOrange, 1},
    {95, 111, "Player 2 is\nBlue.", kBlue, 2},
    {113, 129, "Player 3 is\nPurple.", kPurple, 3},
    {131, 147, "Player 4 is\nGreen.", kGreen, 4},
    {149, 163, "If a user combos their own color it's worth double.", kGreen, 1},
    {165, 189, "If all of the kobbles of a color have been removed,", kGreen, 2},
    {191, 211, "the user representing that color is out for the rest of the game.", kGreen, 1},
    {213, 229, "The user with the most points at the end wins the game.", kGreen, 0},
};
// After one move for each seat, the second round plays seats 1, 2 and 3 and then 1 again, passing
// over seat 4 while the captions tell how a player drops out.
constexpr ScriptedMove kVersusMoves[] = {
    {79, 82, 86, 89, {4, 7}, 1},       {97, 100, 104, 107, {4, 9}, 2},  {115, 118, 122, 125, {10, 8}, 3},
    {135, 139, 142, 145, {10, 8}, 4},  {0, 153, 155, 157, {1, 10}, 1},  {0, 167, 170, 173, {1, 9}, 2},
    {0, 175, 178, 181, {2, 9}, 3},     {0, 195, 199, 201, {4, 10}, 1},
};

// Indexed by DemoIndex, so the order here must match it. Only the Versus demo needs a cursor tick:
// seat 3 moves at 175 while the caption of ticks 165 to 189, which carries seat 2, is still up, so
// no caption can hand the cursor over.
constexpr Script kScripts[] = {
    {"Kobble Gameplay Demo", 217, kGameplayCaptions, kGameplayMoves, 0, 0},
    {"Level Mode Demo", 133, kLevelCaptions, kLevelMoves, 0, 0},
    {"Versus Mode Demo", 233, kVersusCaptions, kVersusMoves, 173, 3},
};

// IsDemo is asked first, as the index of an item that is no demo must not reach the table. Callers
// have to handle the null.
const Script* ScriptFor(AttractItem item) {
    return IsDemo(item) ? &kScripts[DemoIndex(item)] : nullptr;
}

constexpr Cell kCaptionCell{13, 6};

// Two passes put every CaptionOff ahead of any CaptionOn of the same tick, so an old caption would
// be cleared before a new one is drawn, even if their ticks met.
void AddCaptions(const Script& script, int tick, std::vector<DemoAction>& actions) {
    for (const Caption& c : script.captions) {
        if (c.off == tick) actions.push_back({DemoActionKind::CaptionOff, {}, {}, c.text, c.colour});
    }
    for (const Caption& c : script.captions) {
        if (c.on == tick) actions.push_back({DemoActionKind::CaptionOn, {}, SeatFromNumber(c.seat), c.text, c.colour});
    }
}

void AddMoves(const Script& script, int tick, std::vector<DemoAction>& actions) {
    for (const ScriptedMove& m : script.moves) {
        const std::optional<Seat> seat = SeatFromNumber(m.seat);
        if (m.asideTick == tick)
            actions.push_back({DemoActionKind::Glide, kCaptionCell, seat, {}, {}});
        if (m.glideTick == tick) actions.push_back({DemoActionKind::Glide, m.cell, seat, {}, {}});
        if (m.selectTick == tick) actions.push_back({DemoActionKind::Select, m.cell, seat, {}, {}});
        if (m.executeTick == tick) actions.push_back({DemoActionKind::Execute, m.cell, seat, {}, {}});
    }
}

}  // namespace

std::string DemoTitle(AttractItem item) {
    const Script* script = ScriptFor(item);
    return script ? script->title : "";
}

int DemoEndTick(AttractItem item) {
    const Script* script = ScriptFor(item);
    return script ? script->endTick : 0;
}

// Also true for items that are not demos; PlayDemoAction uses it to choose the pointer as well.
bool DemoShowsScore(AttractItem item) { return item != AttractItem::VersusModeDemo; }

// The order within a tick is captions, moves, cursor, end, and the actions are meant to be played
// in that order. At tick 173 of the Versus demo, seat 2's removal comes first and then the cursor
// for seat 3, ready for its glide at 175.
std::vector<DemoAction> DemoScript(AttractItem item, int tick) {
    std::vector<DemoAction> actions;
    const Script* script = ScriptFor(item);
    if (script == nullptr) return actions;
    AddCaptions(*script, tick, actions);
    AddMoves(*script, tick, actions);
    // A cursorTick of 0 means no change, so tick 0 must not match it.
    if (script->cursorTick == tick && tick > 0)
        actions.push_back({DemoActionKind::SetCursor, {}, SeatFromNumber(script->cursorSeat), {}, {}});
    if (script->endTick == tick) actions.push_back({});
    return actions;
}

void PlayDemoAction(Game& game, AttractItem item, const DemoAction& action, MoveView& view,
                    bool fastAnimation) {
    const bool scoreShown = DemoShowsScore(item);
    switch (action.kind) {
        case DemoActionKind::Glide:
            // Demos that show the score glide with the plain pointer; the Versus demo uses the
            // pointer of the moving seat.
            view.GlidePointer(action.cell, scoreShown || !action.seat ? Pointer{} : SeatPointer(*action.seat));
            break;
        case DemoActionKind::Select: {
            // A cell that holds no unselected piece is passed over, leaving the board and the view
            // as they were.
            if (!PieceAt(game.board, action.cell).IsUnselectedPiece()) break;
            SelectAt(game, action.cell);
            view.ShowSelection(game.board, true);
            if (scoreShown) view.DrawScores();
            break;
        }
        // The action's cell is not used: the removal takes the selection made by the Select before
        // it. Every demo runs as Practice for seat 1, the Versus demo too, whose scores are not
        // drawn.
        case DemoActionKind::Execute: {
            // Demo boards hold 50 pieces of four colours, so every Combo is below the size
            // that skips the pauses: the demo pauses after every frame.
            const MoveResult move =
                ExecuteMove(game, {GameMode::Practice, kSeat1, kComputerMoveFrames, fastAnimation}, view);
            // The bonus has to come before DrawScores, or the score drawn after the clearing move
            // would lack it.
            if (move.boardCleared) ApplyPracticeNoSinglesBonus(game.state);
            if (scoreShown) view.DrawScores();
            break;
        }
        // Captions, the cursor change and the end do nothing here; the caller has to act on them.
        default: break;
    }
}

}  // namespace kobble
