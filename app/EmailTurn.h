// A received Email Challenge on this machine: opening, the name entry, the catch-up, the one move
// with its confirmation and chat message, the turn passed on by mail, and the end of the game.
#pragma once

#include "platform/Geometry.h"
#include "ui/GameScreens.h"

namespace kobble {

struct App;

// Start-up with a launch argument: a game file that passes every check is loaded (scores rebuilt up
// to the player's own latest move), and true says the first screen will be EmailGameOpened. A file
// that does not is kept aside with its reason (one line for KOBBLE_VERBOSE now, the box later); the
// game on this machine is left as it was.
bool openReceivedGame(App& app);
// The box that says why the launch file was not opened, once, before the first main menu.
void TellRefusedLaunchFile(App& app);

void RepaintEmailGameOpened(App& app);
void RepaintEmailNameEntry(App& app);
void RepaintEmailGame(App& app);
void RepaintEmailTurnOver(App& app);

// The name entry: a typed byte, Enter (the text becomes the name), Escape (the old name stays).
void TypeEmailNameChar(App& app, unsigned char c);
void CommitEmailName(App& app);
void SkipEmailName(App& app);

void HandleEmailGameClick(App& app, Point p);
// The Confirm Move button lights while the pointer is on it.
void TrackConfirmMoveBox(App& app, Point p);

// The e-mail panel in its current form (the move sequence's redraws).
void DrawEmailPanel(App& app, PanelMode mode);

}  // namespace kobble
