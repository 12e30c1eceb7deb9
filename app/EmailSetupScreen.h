// The Email Challenge's set-up screen: the counts, the address rows typed in place, Start Game.
#pragma once

#include <random>

#include "app/EmailState.h"
#include "platform/Geometry.h"

namespace kobble {

struct App;

// The main menu's "Kobble Email": the challenge data reset and the screen drawn.
void OpenEmailSetup(App& app);
void RepaintEmailSetup(App& app);
void HandleEmailSetupClick(App& app, Point p);
void HighlightEmailSetup(App& app, Point p);
// Escape: typing ends without storing, back to the main menu.
void LeaveEmailSetup(App& app);
// Enter on an address row: the typed text becomes the row's address.
void CommitAddressRow(App& app);
// A typed byte on an address row (the prompt goes first).
void TypeAddressChar(App& app, unsigned char c);

// Start Game after the address check: seats, announcement, deal, the first move mail.
void startEmailGame(App& app);

// Seats for the rows and counts: types, the random order (who starts, who has which colour),
// addresses and names. Draws from rng as the set-up always has.
EmailSeating DrawEmailSeating(const EmailSetupView& setup, std::mt19937& rng);

}  // namespace kobble
