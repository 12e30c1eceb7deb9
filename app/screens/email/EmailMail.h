// SPDX-License-Identifier: GPL-3.0-or-later
// The Email Challenge's mails as this machine sends them, and the way out of the e-mail screens.
#pragma once

#include "email/MailDelivery.h"
#include "email/MailSender.h"

namespace kobble {

struct App;

// The mail of this machine: its transport and sites, its failures told in the game's message boxes.
class OutgoingMail {
public:
    explicit OutgoingMail(App& app);
    const MailContext& Context() const { return context_; }

private:
    MailSender sender_;
    MailContext context_;
};

// Writes the game file to a private work file in the data folder, mails it to seat and deletes it,
// sent or not. A file that cannot be written is reported as a move mail whose attachment is missing.
MailResult SendTurnFile(App& app, Seat seat);

// A repaint of a finished e-mail game: the standard arrow and the main menu (the repaint draws it),
// as every way out of the e-mail screens (LeaveGameScreen).
void ReturnFromEmailScreens(App& app);

}  // namespace kobble
