// The Email Challenge's mails as the game sends them: the challenge put together, the error boxes.
#pragma once

#include "email/EmailChallenge.h"

namespace kobble {

struct App;

// The game played in App::game with the rest of the challenge, as files and mails read it.
EmailChallenge ChallengeToMail(const App& app);

int SendNewGameMail(App& app);
// Writes the game file to a private work file in the data folder, mails it to seat and deletes it,
// sent or not. A file that cannot be written is reported as a move mail whose attachment is missing.
int SendTurnFile(App& app, int seat);
int SendGameSummary(App& app);

// Before an e-mail game takes over App::game: the Versus seats are kept aside (once).
void LendSeatsToEmail(App& app);
// Every way out of the e-mail screens: the Versus seats back, the standard arrow, the main menu.
void LeaveEmailScreens(App& app);
// The same without drawing the menu (a repaint draws it).
void ReturnFromEmailScreens(App& app);

}  // namespace kobble
