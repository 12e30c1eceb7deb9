// What the Email Challenge keeps besides the game itself, for the set-up screen and the local turn.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "computer/Replay.h"
#include "email/EmailChallenge.h"
#include "email/FileRefusal.h"
#include "ui/EmailScreens.h"

namespace kobble {

// The seats a Start Game drew from the rows as typed; a second press with the same rows and
// counts uses them again, so a retried announcement names the same game.
struct EmailSeating {
    int humanCount = 0;
    int computerCount = 0;
    std::array<std::string, 4> rows;
    Seats seats;
    std::array<std::string, 4> addresses;
    bool operator==(const EmailSeating&) const = default;
};

struct EmailPlay {
    // The set-up screen.
    EmailSetupView setup;
    int addressField = 0;       // the row 1..4 being typed, 0 none
    bool promptShown = false;   // "Type the email address now!" stands in that row
    std::optional<EmailSeating> seating;
    // The game: its position, seats and scores are played in App::game; `challenge` holds the rest
    // (dealt board, history, addresses, names, chat messages). ChallengeToMail puts the two together.
    EmailChallenge challenge;
    ReplayState replay;
    bool replaying = false;          // recorded moves are being shown; clicks are ignored
    int shownSeat = 0;               // the panel's seat in its turn-over and replay forms
    bool lastHumanNoticeShown = false;
    bool caughtUp = false;           // the opened game's catch-up ran (once per run)
    ConfirmBoxState confirmBox = ConfirmBoxState::Hidden;
    // The launch file that could not be opened: the player is told why after the splash.
    std::optional<RefusalReason> refusedLaunch;
    // The Versus seats of the settings while an e-mail game holds App::game's seats; they come back
    // when the e-mail screens are left, so a later Versus game (and its saved settings) keeps them.
    std::optional<Seats> versusSeats;
};

}  // namespace kobble
