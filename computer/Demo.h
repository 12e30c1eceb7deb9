// SPDX-License-Identifier: GPL-3.0-or-later
// The three scripted demos as data, and the part of each step that plays on the board.
#pragma once

#include <string>
#include <vector>

#include "rules/AttractItem.h"
#include "rules/Colour.h"
#include "rules/Move.h"

namespace kobble {

enum class DemoActionKind {
    CaptionOn,   // draw text in colour in the caption area; a seat also sets that seat's cursor
    CaptionOff,  // draw the same text again in black
    Glide,       // the pointer glides to the cell; (13, 6) is the caption area
    Select,      // SelectAt the cell, drawn selected
    Execute,     // the selected Combo is removed (53 frames)
    SetCursor,   // the window's cursor becomes seat's colour cursor
    End,         // the demo's last step
};

struct DemoAction {
    DemoActionKind kind = DemoActionKind::End;
    Cell cell;
    std::optional<Seat> seat;  // demo 3: the seat whose cursor is shown (glide kind) or set
    std::string text;      // captions
    Colour colour = Colour::Green;  // captions, in a piece colour the screen maps to its own pixels
};

// "Kobble Gameplay Demo", "Level Mode Demo", "Versus Mode Demo".
std::string DemoTitle(AttractItem item);
int DemoEndTick(AttractItem item);
// Demos 1 and 2 show the score panel; the Versus demo shows no score.
bool DemoShowsScore(AttractItem item);
// The actions of demo `item` at DemoTick `tick`, in the order they run.
std::vector<DemoAction> DemoScript(AttractItem item, int tick);

// Plays one action's board part: glides, selections and removals (scored as a Practice
// game, the cleared board doubling a score without Singles). Captions, cursors and the end
// are the screen's. A selection that does not land on a piece is ignored.
void PlayDemoAction(Game& game, AttractItem item, const DemoAction& action, MoveView& view,
                    bool fastAnimation);

}  // namespace kobble
