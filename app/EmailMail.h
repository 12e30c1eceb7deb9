// The Email Challenge's mails as the game sends them: the challenge put together, the error boxes.
#pragma once

#include "email/EmailChallenge.h"
#include "email/MailSender.h"

namespace kobble {

struct App;

// The game played in App::game with the rest of the challenge, as files and mails read it.
EmailChallenge ChallengeToMail(const App& app);

MailResult SendNewGameMail(App& app);
// Writes the game file to a private work file in the data folder, mails it to seat and deletes it,
// sent or not. A file that cannot be written is reported as a move mail whose attachment is missing.
MailResult SendTurnFile(App& app, int seat);
MailResult SendGameSummary(App& app);

// Before an e-mail game takes over App::game: the Versus seats are kept aside (once).
void LendSeatsToEmail(App& app);
// Every way out of the e-mail screens: the Versus seats back, the standard arrow, the main menu.
void LeaveEmailScreens(App& app);

}  // namespace kobble
