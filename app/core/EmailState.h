// SPDX-License-Identifier: GPL-3.0-or-later
// The Email Challenge on this machine: its set-up screen, its game and the local turn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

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
    SeatArray<std::string> addresses;
    bool operator==(const EmailSeating&) const = default;
};

struct EmailPlay {
    // The set-up screen.
    EmailSetupView setup;
    bool promptShown = false;   // "Type the email address now!" stands in the row being typed
    std::optional<EmailSeating> seating;
    // The game as it is played on this machine (its position, seats and scores) with the rest of the
    // challenge (dealt board, history, addresses, names, chat messages), as files and mails read it.
    EmailChallenge challenge;
    std::vector<ReplayStep> catchUp;  // the checked steps the catch-up shows
    bool replaying = false;          // recorded moves are being shown; clicks are ignored
    std::optional<Seat> shownSeat;   // the panel's seat in its turn-over and replay forms
    bool lastHumanNoticeShown = false;
    bool caughtUp = false;           // the opened game's catch-up ran (once per run)
    ConfirmBoxState confirmBox = ConfirmBoxState::Hidden;
    // The launch file that could not be opened: the player is told why after the splash.
    std::optional<RefusalReason> refusedLaunch;
};

}  // namespace kobble
