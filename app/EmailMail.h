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

}  // namespace kobble
